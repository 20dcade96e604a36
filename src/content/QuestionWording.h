// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How Quiz and Test put a question to the pupil (the caption, the recording that asks it) and
// which recordings answer a right, late or wrong answer.
#include <QString>

#include <optional>

namespace content {

// How a question is put to the pupil.
enum class QuestionPrompt {
    QuestionSound,   // the topic's question recording (prefix + "3" + two-digit item)
    TrouveThenWord,  // "gen004.wav", then after WordAfterTrouveMs the item's word recording
};

constexpr int WordAfterTrouveMs = 800;

// The QuestionCaption shown in the word label: " Trouve " + word + ".  " or the topic's own
// form; "" where the label stays hidden (Alphabet).
QString questionCaption(int topicId, int item);
// What the question recording says: the caption without its framing spaces and quotation marks.
QString spokenQuestion(int topicId, int item);
QuestionPrompt questionPrompt(int topicId);
// The question recording: ContentFolder + "\" + SoundPrefix + "3" + two-digit item + ".wav".
QString questionSoundName(int topicId, int item);
// With TrouveThenWord: whether the answer wait starts after the word in Test mode too (Time,
// Going); otherwise only in Quiz mode.
bool answerWaitAfterWordInTest(int topicId);
// The caption's Left in twips for a label of the given width: centred over the picture
// ((13980 - width) / 2); Europe centres it on 1560, not less than 30.
int questionCaptionLeft(int topicId, int labelWidth);

// The praise after a right answer at the first attempt: "gen1" + two-digit (score \ 3) + ".wav".
QString scoreSoundName(int score);
// The praise after a right answer at a later attempt ("gen207.wav"; Town "gen207a.wav").
QString laterAttemptSound(int topicId);
// The wrong-answer recording ("gen001.wav"; Numbers, Leisure, Road, Alphabet "gen003.wav").
QString wrongAnswerSound(int topicId);
// The delay from the wrong-answer recording to the clicked item's word (600 ms; Numbers,
// Leisure, Road 1100 ms; Alphabet 1200 ms).
int wrongAnswerWordDelayMs(int topicId);
// Seasons: the hint that replaces the wrong-answer recording and the clicked word when the click
// lies outside the question's group; std::nullopt where the usual feedback applies.
std::optional<QString> wrongAnswerHint(int topicId, int questionItem, int clickedItem);
// The word recording said after a wrong answer: the clicked item's word recording, except on
// FoodAndDrink, where a click on one of the two eggs when the other is asked says the "a"
// variant ("FoodAndDrink\FoodAndDrink126a.wav").
QString wrongAnswerWordSound(int topicId, int questionItem, int clickedItem);

}  // namespace content
