// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/TestMode.h"

#include "app/Controls.h"
#include "app/Program.h"
#include "content/Catalogue.h"
#include "content/ExerciseDialogs.h"
#include "content/ExerciseSets.h"
#include "content/FileNames.h"
#include "exercise/QuestionDraw.h"
#include "exercise/TestForm.h"
#include "exercise/TestNextForm.h"
#include "topic/PageBehaviour.h"
#include "topic/TopicPage.h"
#include "topic/WordLabel.h"

namespace exercise {

// TimerWait2 moves to the next question NextQuestionMs after a click. TimerFlash2 toggles
// FlashItem's highlight while an error is reviewed.
TestMode::TestMode(TopicPage& page)
    : ExerciseRun(page, ModeId::Test),
      TimerWait2(NextQuestionMs, [this] { NextTestQuestion(); }),
      TimerFlash2(FlashMs, [this] { page_.toggleHighlight(FlashItem); }),
      asker_(page, *this, ModeId::Test, [this] {
          // Time and Going wait for the word before taking answers; a question already answered
          // stays answered.
          if (!answered_) AwaitingAnswer = true;
      }) {}

TestMode::~TestMode() = default;

TestForm& TestMode::form() {
    if (!form_) form_ = std::make_unique<TestForm>(&page_);
    return *form_;
}

TestNextForm& TestMode::nextForm() {
    if (!nextForm_) nextForm_ = std::make_unique<TestNextForm>(&page_);
    return *nextForm_;
}

void TestMode::start() {
    newRun();
    AppState& s = appState();
    const int id = topicId();
    clearRunState();
    // Right-answer flags are kept per question index, MaxQuestions of them. Each stays false until
    // a right click sets it.
    QuestionRight.assign(MaxQuestions, false);
    // The length is stored before the draw, so the result dialog reads the length this test was
    // started with.
    s.Progress.TestLength[size_t(id)] = int16_t(topic().testLength());
    QuestionList = DrawQuestions(page_, RunKind::Test);
    answered_ = false;
    // Answers are taken at once, before the caption and prompt. The asker's ready callback only
    // reopens them if the question is still unanswered.
    AwaitingAnswer = true;
    asker_.ask();
}

void TestMode::stop() {
    newRun();
    asker_.stop();
    TimerWait2.stop();
    TimerFlash2.stop();
    if (shownHotspot_ >= 0) page_.setHotspotVisible(shownHotspot_, false);
    shownHotspot_ = -1;
    errors_.clear();
    if (form_ && form_->isVisible()) form_->hide();
    if (nextForm_ && nextForm_->isVisible()) nextForm_->hide();
}

void TestMode::click(int item) {
    // answered_ lets each question take one click; any further click waits for the next question.
    if (!AwaitingAnswer || answered_) return;
    PlaySound(QStringLiteral("Click.wav"));
    page_.exerciseListener().answerClicked(page_, item, mode_);
    AnswerItem = int16_t(item);
    answered_ = true;
    if (CheckAnswer()) {
        // An index past the flags' size records no flag, but the question still scores.
        if (QuestionIndex >= 0 && size_t(QuestionIndex) < QuestionRight.size())
            QuestionRight[size_t(QuestionIndex)] = true;
        ++Score;
    }
    TimerWait2.start();
}

void TestMode::labelClicked() { asker_.repeat(); }

void TestMode::NextTestQuestion() {
    TimerWait2.stop();
    // With an empty QuestionList the comparison is 0 < -1, so the result shows at once.
    if (QuestionIndex < int(QuestionList.size()) - 1) {
        ++QuestionIndex;
        answered_ = false;
        AwaitingAnswer = true;
        asker_.ask();
        return;
    }
    showResult();
}

void TestMode::showResult() {
    AppState& s = appState();
    const int id = topicId();
    // A question answered before it was shown may still have its caption and prompt coming.
    asker_.stop();
    AwaitingAnswer = false;
    page_.label()->hide();
    // BestTest only rises; a lower score leaves it unchanged.
    if (Score > s.Progress.BestTest[size_t(id)]) s.Progress.BestTest[size_t(id)] = Score;
    const int length = s.Progress.TestLength[size_t(id)];
    TestForm& dialog = form();
    dialog.setResult(Score, length, topic().reviewOffer());
    showDialog(dialog, content::ExerciseDialog::TestForm, -1, [this] {
        if (appState().DialogChoice == 1) {
            ReviewErrors();
        } else {
            endRun();
        }
    });
}

void TestMode::ReviewErrors() {
    errors_.clear();
    for (size_t i = 0; i < QuestionList.size(); ++i) {
        // A question with no flag slot counts as an error, as does any question not answered
        // right.
        if (i >= QuestionRight.size() || !QuestionRight[i]) errors_.push_back(int(i));
    }
    // With no error to show, the run ends just as it would after "Non".
    if (errors_.empty()) {
        endRun();
        return;
    }
    // Body's hotspot 32, which otherwise takes part in Write mode only, is there during the review.
    shownHotspot_ = page_.record().clickRules.writeModeOnlyHotspot;
    if (shownHotspot_ >= 0) page_.setHotspotVisible(shownHotspot_, true);
    reviewError(0);
}

void TestMode::reviewError(size_t k) {
    FlashItem = QuestionList[size_t(errors_[k])];
    page_.exerciseListener().focusItem(page_, FlashItem);
    page_.showHighlight(FlashItem);
    TimerFlash2.start();
    sayReviewedWord(k);
}

void TestMode::sayReviewedWord(size_t k) {
    PlaySound(topic().wordSoundName(FlashItem));
    TestNextForm& dialog = nextForm();
    // "Suivant" only while another error follows.
    dialog.command1()->setEnabled(k + 1 < errors_.size());
    showDialog(dialog, content::ExerciseDialog::TestNextForm, FlashItem, [this, k] {
        const int choice = appState().DialogChoice;
        // Choice 2 says the word again and reopens the dialog on the same error, with the flash
        // still running.
        if (choice == 2) {
            sayReviewedWord(k);
            return;
        }
        TimerFlash2.stop();
        page_.hideHighlight(FlashItem);
        // Choice 3, or the last error, ends the review. Any other choice moves to the next error.
        // For example, with errors at indices 1 and 4, k = 0 goes on to the item of question 4.
        if (choice == 3 || k + 1 >= errors_.size()) {
            endReview();
        } else {
            reviewError(k + 1);
        }
    });
}

void TestMode::endReview() {
    // The hotspot shown for the review is hidden again before the run ends.
    if (shownHotspot_ >= 0) page_.setHotspotVisible(shownHotspot_, false);
    shownHotspot_ = -1;
    errors_.clear();
    endRun();
}

}  // namespace exercise
