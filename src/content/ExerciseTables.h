// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-topic data of the exercises (Quiz, Write, Test): which items each exercise may ask and
// how long the test is; how a question is worded, which recording asks it and which recordings
// answer a wrong or late answer; how Write mode splits a word into a shown part and a part to
// type, with the sentence start and the prompt recording; which further hotspots count as a right
// answer; where the exercise dialogs stand. Pure data and pure functions; the exercise modes and
// the content builder read the same tables.
#include "content/ItemRange.h"

#include <QString>

#include <optional>
#include <vector>

namespace content {

// The items an exercise may ask: a draw range and the numbers excluded from it.
struct DrawSet {
    ItemRange range;
    ItemRanges excluded{};
};

// The items of the set, ascending.
std::vector<int> drawSetItems(const DrawSet& set);
bool drawSetContains(const DrawSet& set, int item);

// QuizItems (Quiz and Test draw from the same set on every topic), WriteItems and TestLength.
struct ExerciseSets {
    DrawSet quizItems;
    std::optional<DrawSet> writeItems;  // std::nullopt: the topic has no Write mode (Alphabet)
    int testLength = 0;
};

const ExerciseSets& exerciseSets(int topicId);
const DrawSet& quizItems(int topicId);
const DrawSet& testItems(int topicId);
const std::optional<DrawSet>& writeItems(int topicId);
int testLength(int topicId);

// ---- Asking and answering in Quiz and Test ----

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

// ---- Write mode ----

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

// ---- Checking an answer ----

// The further hotspots accepted as a right answer for question item `questionItem` (secondary hotspots
// of the same object, and things standing on, in or around it); empty when only the item itself is right.
const ItemRanges& acceptedHotspots(int topicId, int questionItem);
// Whether an answer with `answerItem` (after the topic's click rules) is right for `questionItem`:
// the item itself, or one of its accepted hotspots. Any other hotspot is wrong, even one with the same word.
bool answerAccepted(int topicId, int questionItem, int answerItem);
// The hotspot shown together with item `item` when the Quiz reveals it after a third wrong answer
// (Body: hotspot 32 with item 17); -1 for none.
int hotspotShownWithAnswer(int topicId, int item);

// ---- The exercise dialogs ----

// The exercise dialogs, for their placement on the page.
enum class ExerciseDialog { QuizQuestion, QuizFinal, Writer, WriterForm, TestForm, TestNextForm };
// Where a dialog stands: its Top is the page picture's top + topOffset (twips); it is centred
// horizontally on the screen and then moved leftShift twips to the left.
struct DialogPlace {
    int topOffset = 0;
    int leftShift = 0;
};
// The place of `dialog` on topic `topicId` while item `item` is asked, revealed or reviewed (-1: no item).
DialogPlace dialogPlace(int topicId, ExerciseDialog dialog, int item);
// Europe, after a third wrong answer to item 5 or 14: the quiz dialog's Top offset for the "Suivant" screen
// that follows (std::nullopt elsewhere).
std::optional<int> revealedQuizDialogOffset(int topicId, int item);
// The test result's question when there were errors: "Veux-tu voir les erreurs?" (Jobs3: "Tu veux
// voir les erreurs?").
QString reviewOffer(int topicId);

}  // namespace content
