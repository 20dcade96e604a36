// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How Write mode asks for a word on each topic: the part of the word shown before the answer
// box, the part to type, the prompt recording and the recordings that follow an answer.
#include <QString>

#include <optional>

namespace content {

// How Write mode asks for item n: LeadIn (sentence start + ArticleText) is shown before the
// answer box, TargetWord is typed, promptSound is played as the word is asked ("" for none).
struct WriteQuestion {
    QString sentenceStart;
    QString articleText;
    QString targetWord;
    QString promptSound;
    QString leadIn() const { return sentenceStart + articleText; }
};

// std::nullopt for a topic without Write mode or an item without a word.
std::optional<WriteQuestion> writeQuestion(int topicId, int item);
// The general split: the first of "le ", "la ", "un ", "du ", "l'", "les ", "une ", "des ",
// "de l'", "de la " that starts the word is shown, the rest typed.
WriteQuestion generalSplit(const QString& word);
// The praise after a right Write answer ("gen002.wav"; Numbers "gen005.wav") and the delay
// before the word recording follows it (500 ms; Numbers 850 ms).
QString writeRightSound(int topicId);
int writeRightWordDelayMs(int topicId);
// After the third wrong check: the recording played as the answer is shown ("" for none;
// Numbers and Road "gen007.wav") and the delay before the word follows (500 ms; 550 ms after
// "gen007.wav").
QString writeRevealSound(int topicId);
int writeRevealWordDelayMs(int topicId);
// The recording of a wrong check.
QString writeWrongCheckSound();
// The stem of the word recording played after a Write answer: the word-sound stem, Leisure
// "Leisure\Leisure4".
QString writeSoundStem(int topicId);
// That recording for item n: stem + two-digit n + ".wav".
QString writeAnswerSoundName(int topicId, int item);

}  // namespace content
