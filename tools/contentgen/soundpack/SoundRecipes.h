// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recordings that are not made from a text: the effects, the silence, the background music
// and the Alphabet song. Each recipe has a key, a hash of everything the file is made from, and
// prepares the commands that make it when the file must be made again.
#include "soundpack/SoundProcesses.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct SoundRecipe {
    QString name;  // as the program names it ("Music.wav")
    QString key;
    // Fills the commands that write the file `made` in the work folder; false, with the reason,
    // when the inputs cannot be read.
    std::function<bool(const QString& workDir, std::vector<SoundCommand>& commands, QString& made, QString* error)>
        prepare;
};

// A hash of the parts, in order.
QString soundKey(const QStringList& parts);

// sox, quiet but for errors.
SoundCommand soxCommand(const QStringList& arguments);
// The output format of every recording: 22050 Hz, 16-bit signed PCM, mono.
QStringList soundFormat();

// "Click.wav", "Uhu.wav" and "Blank.wav".
std::vector<SoundRecipe> effectRecipes();
// "Music.wav" from the score sounds/music.abc.
SoundRecipe musicRecipe(const QString& sourceDir);
// "Alphabet_Song.wav": the letter recordings of the Alphabet page, each placed at the moment the
// page frames its letter, over the melody of sounds/alphabet_song.abc. lettersKey stands for the
// letter recordings it is made from; soundsDir is where they are.
SoundRecipe alphabetSongRecipe(const QString& sourceDir, const QString& soundsDir, const QString& lettersKey);

// The General MIDI sound bank the scores are played with.
QString soundFontPath();
