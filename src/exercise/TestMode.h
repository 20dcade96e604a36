// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test mode: every item of the topic's test set (on two topics all but one), once each in random
// order, asked as the quiz asks. The pupil gets one click per question and hears only a click;
// 400 ms later the next question follows. At the end TestForm gives the score out of the number
// of questions and, when there were errors, offers to show them: the review flashes each wrongly
// answered object in turn and says its word, with TestNextForm to go on ("Suivant"), hear it
// again ("Répéter") or stop ("Finir"). The best score and the test length of the topic are kept
// for the work record; a test left by another mode button keeps the old best score.
#include <memory>
#include <vector>

#include "app/Timer.h"
#include "exercise/ExerciseRun.h"
#include "exercise/QuestionAsker.h"

class TestForm;
class TestNextForm;

namespace exercise {

class TestMode final : public ExerciseRun {
public:
    static constexpr int NextQuestionMs = 400;
    static constexpr int FlashMs = 500;
    // QuestionRight entries a test may use (the longest test has 54 questions).
    static constexpr int MaxQuestions = 54;

    // Which questions of the run were answered right, by their place in QuestionList.
    std::vector<bool> QuestionRight;
    int16_t FlashItem = 0;  // the item under review, whose highlight TimerFlash2 toggles

    explicit TestMode(TopicPage& page);
    ~TestMode() override;

    // StartTest(): a new test; the first question is asked 500 ms later, and a click answers it
    // from now on.
    void start() override;
    void stop() override;
    void click(int item) override;
    void labelClicked() override;

    TestForm& form();
    TestNextForm& nextForm();
    QuestionAsker& asker() { return asker_; }

    Timer TimerWait2;   // from an answer to the next question
    Timer TimerFlash2;  // flashes the object under review

private:
    void NextTestQuestion();
    void showResult();
    void ReviewErrors();
    void reviewError(size_t k);
    void sayReviewedWord(size_t k);
    void endReview();

    QuestionAsker asker_;
    std::unique_ptr<TestForm> form_;
    std::unique_ptr<TestNextForm> nextForm_;
    bool answered_ = false;    // the current question has had its click
    std::vector<int> errors_;  // question indices answered wrong, for the review
    int shownHotspot_ = -1;    // a hotspot shown during the review (Body)
};

}  // namespace exercise
