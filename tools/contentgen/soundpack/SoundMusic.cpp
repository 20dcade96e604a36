// SPDX-License-Identifier: GPL-3.0-or-later
// The background music, rendered from its score: abc2midi turns the ABC score into MIDI,
// fluidsynth plays it with a General MIDI sound bank, sox makes it mono at 22050 Hz and exactly
// 36 s long (the index restarts it every 35.6 s).
#include "soundpack/SoundRecipes.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Seconds, as sox arguments: the length that trim cuts to and where the fade ends, plus the
// fade-out length.
constexpr const char16_t* MusicLength = u"36";
constexpr const char16_t* FadeOut = u"0.6";

// An unreadable score gives an empty text, which only feeds the key.
QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

QString soundFontPath() { return u"/usr/share/sounds/sf2/TimGM6mb.sf2"_s; }

SoundRecipe musicRecipe(const QString& sourceDir) {
    const QString score = QDir(sourceDir).filePath(u"tools/contentgen/sounds/music.abc"_s);
    // remix - folds every channel into one, and norm -3 sets the peak at -3 dB. pad 0 5 adds 5 s
    // of silence so that a shorter rendering still reaches 36 s, trim 0 36 cuts it there, and fade
    // t 0 36 0.6 fades out the last 0.6 s.
    const QStringList finish = QStringList{u"remix"_s,
                                           u"-"_s,
                                           u"norm"_s,
                                           u"-3"_s,
                                           u"pad"_s,
                                           u"0"_s,
                                           u"5"_s,
                                           u"trim"_s,
                                           u"0"_s,
                                           QString::fromUtf16(MusicLength),
                                           u"fade"_s,
                                           u"t"_s,
                                           u"0"_s,
                                           QString::fromUtf16(MusicLength),
                                           QString::fromUtf16(FadeOut)};
    SoundRecipe recipe;
    recipe.name = u"Music.wav"_s;
    // The key covers the score's text, the sound bank's path, the render rate, the format and the
    // finishing effects, so a change to any of them remakes the file.
    recipe.key =
        soundKey(QStringList{u"music"_s, readText(score), soundFontPath(), u"44100"_s} + soundFormat() + finish);
    recipe.prepare = [score, finish](const QString& workDir, std::vector<SoundCommand>& commands, QString& made,
                                     QString* error) {
        // A missing score is caught here rather than hashed as empty text, so it stops the build.
        if (!QFile::exists(score)) {
            *error = u"cannot read "_s + score;
            return false;
        }
        const QDir work(workDir);
        const QString midi = work.filePath(u"music.mid"_s), rendered = work.filePath(u"music-rendered.wav"_s);
        made = work.filePath(u"Music.wav"_s);
        // Each command reads the file the one before it wrote: the MIDI, then the 44100 Hz
        // rendering.
        commands.push_back({u"abc2midi"_s, {score, u"-o"_s, midi}});
        commands.push_back(
            {u"fluidsynth"_s, {u"-ni"_s, u"-F"_s, rendered, u"-r"_s, u"44100"_s, soundFontPath(), midi}});
        commands.push_back(soxCommand(QStringList{rendered} + soundFormat() + QStringList{made} + finish));
        return true;
    };
    return recipe;
}
