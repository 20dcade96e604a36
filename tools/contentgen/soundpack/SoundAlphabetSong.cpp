// SPDX-License-Identifier: GPL-3.0-or-later
// The Alphabet page's song. The page frames the letters A to Z one after another, each for the
// time of its table; the song says each letter as it is framed, over a melody.
//
// The voice is built by construction: each letter's own recording (its lead-in silence cut off,
// sped up where it would not fit into 80 % of its time) is padded and cut to exactly the number
// of samples its letter is framed for, and the 26 pieces are joined end to end, so that letter n
// starts at exactly the sample where the page frames it. The melody, rendered from a score whose
// note lengths are written in from the same table, is kept below 900 Hz and quieter than the
// voice, and the two are mixed.
#include "soundpack/SoundRecipes.h"
#include "soundpack/SoundWavInfo.h"
#include "soundpack/SpeechSynthesis.h"

#include "content/AlphabetSong.h"
#include "content/Catalogue.h"
#include "content/FileNames.h"

#include <QDir>
#include <QFile>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int Rate = 22050;
constexpr double TrailingPad = 0.12;  // the silence after each letter recording's speech
constexpr double MostOfSlot = 0.8;    // a letter is said within this part of its time
constexpr qint64 TailMs = 800;        // the melody's last note dies away after Z

qint64 samplesAt(qint64 ms) { return (ms * Rate + 500) / 1000; }

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The score with every "$" outside comment lines replaced by the length of its letter, in
// 10 ms units; the k-th "$" of the score is letter k mod 26. Empty when the score has no notes
// or its "$" are not a whole number of alphabets.
QString filledScore(const QString& score) {
    QStringList lines = score.split(u'\n');
    int count = 0;
    for (QString& line : lines) {
        if (line.startsWith(u'%')) continue;
        QString filled;
        for (const QChar c : line) {
            if (c == u'$')
                filled +=
                    QString::number(content::alphabet::songLetterMs(count++ % content::alphabet::LetterCount) / 10);
            else
                filled += c;
        }
        line = filled;
    }
    if (count == 0 || count % content::alphabet::LetterCount != 0) return {};
    return lines.join(u'\n');
}

QString number(double value) { return QString::number(value, 'f', 4); }

}  // namespace

SoundRecipe alphabetSongRecipe(const QString& sourceDir, const QString& soundsDir, const QString& lettersKey) {
    using namespace content::alphabet;
    const QString scorePath = QDir(sourceDir).filePath(u"tools/contentgen/sounds/alphabet_song.abc"_s);
    const QString score = filledScore(readText(scorePath));
    QStringList timing;
    for (int letter = 0; letter < LetterCount; ++letter) timing << QString::number(songLetterMs(letter));

    SoundRecipe recipe;
    recipe.name = u"Alphabet_Song.wav"_s;
    recipe.key = soundKey(QStringList{u"alphabet-song-v2"_s, score, timing.join(u','), lettersKey, soundFontPath(),
                                      number(MostOfSlot), QString::number(TailMs)} +
                          soundFormat());
    recipe.prepare = [score, scorePath, soundsDir](const QString& workDir, std::vector<SoundCommand>& commands,
                                                   QString& made, QString* error) {
        if (score.isEmpty()) {
            *error = scorePath + u": expected 26 notes with a \"$\" length in each voice"_s;
            return false;
        }
        const QDir work(workDir);
        const QString scoreFile = work.filePath(u"song.abc"_s), midi = work.filePath(u"song.mid"_s);
        const QString rendered = work.filePath(u"song-rendered.wav"_s), melody = work.filePath(u"song-melody.wav"_s);
        const QString voice = work.filePath(u"song-voice.wav"_s);
        made = work.filePath(u"Alphabet_Song.wav"_s);
        QFile file(scoreFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(score.toUtf8()) < 0) {
            *error = u"cannot write "_s + scoreFile;
            return false;
        }
        const qint64 total = samplesAt(songLengthMs() + TailMs);
        commands.push_back({u"abc2midi"_s, {scoreFile, u"-o"_s, midi}});
        commands.push_back(
            {u"fluidsynth"_s, {u"-ni"_s, u"-F"_s, rendered, u"-r"_s, u"44100"_s, soundFontPath(), midi}});
        // Mono and resampled before the cut, which counts samples at 22050 Hz.
        commands.push_back(soxCommand(QStringList{rendered} + soundFormat() +
                                      QStringList{melody, u"remix"_s, u"-"_s, u"rate"_s, u"22050"_s, u"sinc"_s,
                                                  u"-900"_s, u"norm"_s, u"-16"_s, u"pad"_s, u"0"_s, u"3"_s, u"trim"_s,
                                                  u"0s"_s, QString::number(total) + u's'}));
        QStringList pieces;
        for (int letter = 0; letter < LetterCount; ++letter) {
            const QString recording = QDir(soundsDir).filePath(
                content::wordSoundName(content::topic_id::Alphabet, letter).replace(u'\\', u'/'));
            const qint64 frames = wavFrames(recording);
            if (frames <= 0) {
                *error = u"cannot read "_s + recording;
                return false;
            }
            const qint64 from = samplesAt(songLetterOnsetMs(letter));
            const qint64 to = letter + 1 < LetterCount ? samplesAt(songLetterOnsetMs(letter + 1)) : total;
            const double slot = double(to - from) / Rate;
            const double speech = double(frames) / Rate - SpeechLeadIn - TrailingPad;
            QStringList effects = {u"trim"_s, number(SpeechLeadIn)};
            if (speech > MostOfSlot * slot) effects << u"tempo"_s << u"-s"_s << number(speech / (MostOfSlot * slot));
            effects << u"pad"_s << u"0"_s << number(slot) << u"trim"_s << u"0s"_s << QString::number(to - from) + u's';
            const QString piece = work.filePath(u"song-letter%1.wav"_s.arg(letter, 2, 10, QChar(u'0')));
            commands.push_back(soxCommand(QStringList{recording} + soundFormat() + QStringList{piece} + effects));
            pieces << piece;
        }
        commands.push_back(soxCommand(pieces + soundFormat() + QStringList{voice}));
        commands.push_back(soxCommand(QStringList{u"-m"_s, u"-v"_s, u"0.9"_s, voice, u"-v"_s, u"1"_s, melody} +
                                      soundFormat() + QStringList{made, u"norm"_s, u"-1"_s}));
        return true;
    };
    return recipe;
}
