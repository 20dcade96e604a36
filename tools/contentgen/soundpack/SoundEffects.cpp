// SPDX-License-Identifier: GPL-3.0-or-later
// The short sounds that are not speech, made with sox from nothing: a click, an "uh-uh" and a
// silence.
#include "soundpack/SoundRecipes.h"

#include <QCryptographicHash>
#include <QDir>

using namespace Qt::StringLiterals;

QString soundKey(const QStringList& parts) {
    return QString::fromLatin1(
        QCryptographicHash::hash(parts.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha1).toHex());
}

SoundCommand soxCommand(const QStringList& arguments) { return {u"sox"_s, QStringList{u"-V1"_s} + arguments}; }

QStringList soundFormat() {
    return {u"-r"_s, u"22050"_s, u"-c"_s, u"1"_s, u"-b"_s, u"16"_s, u"-e"_s, u"signed-integer"_s};
}

namespace {

// A recording made by one sox command from nothing ("-n") with these effects; sox's dither is
// left out where the file must stay digital silence.
SoundRecipe fromNothing(const QString& name, const QStringList& effects, bool dither = true) {
    const QStringList input = dither ? QStringList{u"-n"_s} : QStringList{u"-D"_s, u"-n"_s};
    SoundRecipe recipe;
    recipe.name = name;
    recipe.key = soundKey(input + soundFormat() + effects);
    recipe.prepare = [name, input, effects](const QString& workDir, std::vector<SoundCommand>& commands, QString& made,
                                            QString*) {
        made = QDir(workDir).filePath(name);
        commands.push_back(soxCommand(input + soundFormat() + QStringList{made} + effects));
        return true;
    };
    return recipe;
}

// "Uh-uh": two short hummed vowels, the second lower and longer, shaped by the formants of the
// vowel in "uh".
SoundRecipe uhu() {
    const QStringList vowel = {u"sinc"_s, u"-2500"_s,     u"equalizer"_s, u"640"_s, u"1q"_s,
                               u"+9"_s,   u"equalizer"_s, u"1190"_s,      u"1q"_s,  u"+6"_s};
    const QStringList first =
        QStringList{u"synth"_s, u"0.17"_s, u"sawtooth"_s, u"205-190"_s} + vowel +
        QStringList{u"fade"_s, u"h"_s, u"0.025"_s, u"0.17"_s, u"0.06"_s, u"pad"_s, u"0.02"_s, u"0.09"_s};
    const QStringList second =
        QStringList{u"synth"_s, u"0.26"_s, u"sawtooth"_s, u"170-140"_s} + vowel +
        QStringList{u"fade"_s, u"h"_s, u"0.025"_s, u"0.26"_s, u"0.12"_s, u"pad"_s, u"0"_s, u"0.05"_s};
    SoundRecipe recipe;
    recipe.name = u"Uhu.wav"_s;
    recipe.key = soundKey(QStringList{u"uhu"_s} + soundFormat() + first + second);
    recipe.prepare = [first, second](const QString& workDir, std::vector<SoundCommand>& commands, QString& made,
                                     QString*) {
        const QDir work(workDir);
        const QString a = work.filePath(u"uhu1.wav"_s), b = work.filePath(u"uhu2.wav"_s);
        made = work.filePath(u"Uhu.wav"_s);
        commands.push_back(soxCommand(QStringList{u"-n"_s} + soundFormat() + QStringList{a} + first));
        commands.push_back(soxCommand(QStringList{u"-n"_s} + soundFormat() + QStringList{b} + second));
        commands.push_back(soxCommand(QStringList{a, b} + soundFormat() + QStringList{made, u"norm"_s, u"-3"_s}));
        return true;
    };
    return recipe;
}

}  // namespace

std::vector<SoundRecipe> effectRecipes() {
    return {
        // A click: 8 ms of high noise dying away at once.
        fromNothing(u"Click.wav"_s,
                    {u"synth"_s, u"0.008"_s, u"whitenoise"_s, u"sinc"_s, u"1500"_s, u"fade"_s, u"h"_s, u"0"_s,
                     u"0.008"_s, u"0.007"_s, u"pad"_s, u"0.005"_s, u"0.04"_s, u"norm"_s, u"-3"_s}),
        uhu(),
        // Played to stop a sound: a tenth of a second of silence.
        fromNothing(u"Blank.wav"_s, {u"trim"_s, u"0"_s, u"0.1"_s}, false),
    };
}
