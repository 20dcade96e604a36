// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quiz mode: ten questions drawn with the page's quiz rotation. For each the pupil hears and reads
// "Trouve ..." and clicks the object. A right answer earns 3, 2 or 1 points by the attempt and is
// praised; after a wrong answer the clicked object's word is said and QuizForm offers to try
// again ("Encore") or to end ("Finir"); after a third wrong answer the asked object flashes for
// 3 s. QuizForm then offers the next question ("Suivant"), and after the tenth shows the score out
// of 30 with the choice to play again. The best score of the topic is kept as the quiz goes, so a
// quiz ended early still counts with the points it has.
#include <memory>

#include "app/Timer.h"
#include "exercise/ExerciseRun.h"
#include "exercise/QuestionAsker.h"

class QuizForm;

namespace exercise {

class QuizMode final : public ExerciseRun {
public:
    static constexpr int FeedbackDelayMs = 100;
    static constexpr int RevealMs = 3000;
    static constexpr int FlashMs = 500;

    explicit QuizMode(TopicPage& page);
    ~QuizMode() override;

    // Quiz(): a new quiz, its first question asked 500 ms later.
    void start() override;
    void stop() override;
    // A left click answering with `item` (ignored unless an answer is awaited).
    void click(int item) override;
    void labelClicked() override;

    // The quiz dialog, made when first shown.
    QuizForm& form();
    QuestionAsker& asker() { return asker_; }

    Timer SoundTimer4;  // feedback after the check
    Timer SoundTimer5;  // the clicked object's word after a wrong answer
    Timer TimerWait;    // end of the 3 s reveal
    Timer TimerFlash;   // flashes the asked object during the reveal

private:
    // Where the quiz is in the current question.
    enum class Step { Idle, Asking, Judged, Revealing };

    void takeAnswers();
    void judge();
    void feedback();
    void reveal();
    void offerTryAgain();
    void QuizNext();
    void closeQuestion();
    void endFromQuestionScreen();

    QuestionAsker asker_;
    std::unique_ptr<QuizForm> form_;
    Step step_ = Step::Idle;
    QString result_;         // "Correct !" or "Faux !" for the question screen
    int shownHotspot_ = -1;  // a hotspot shown with a revealed answer (Body)
};

}  // namespace exercise
