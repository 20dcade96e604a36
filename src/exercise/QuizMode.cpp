// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/QuizMode.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/Controls.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "content/AcceptedAnswers.h"
#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/ExerciseDialogs.h"
#include "content/QuestionWording.h"
#include "exercise/QuestionDraw.h"
#include "exercise/QuizForm.h"
#include "topic/PageBehaviour.h"
#include "topic/TopicPage.h"

namespace exercise {

namespace {
const QString Correct = QStringLiteral("Correct !");
const QString Wrong = QStringLiteral("Faux !");
constexpr int QuizLength = 10;
}  // namespace

QuizMode::QuizMode(TopicPage& page)
    : ExerciseRun(page, ModeId::Quiz),
      SoundTimer4(FeedbackDelayMs, [this] { feedback(); }),
      SoundTimer5(0,
                  [this] {
                      SoundTimer5.stop();
                      PlaySound(topic().wrongAnswerWordSound(currentQuestion(), AnswerItem));
                  }),
      TimerWait(RevealMs,
                [this] {
                    TimerWait.stop();
                    QuizNext();
                }),
      TimerFlash(FlashMs,
                 [this] {
                     if (QuestionIndex < QuizLength) page_.toggleHighlight(currentQuestion());
                 }),
      asker_(page, *this, ModeId::Quiz, [this] { takeAnswers(); }) {}

QuizMode::~QuizMode() = default;

QuizForm& QuizMode::form() {
    if (!form_) form_ = std::make_unique<QuizForm>(&page_);
    return *form_;
}

void QuizMode::start() {
    newRun();
    // A click left over from another run is never judged as this quiz's first answer.
    clearRunState();
    QuestionList = DrawQuestions(page_, RunKind::Quiz);
    step_ = Step::Asking;
    asker_.ask();
}

void QuizMode::stop() {
    newRun();
    asker_.stop();
    for (Timer* t : {&SoundTimer4, &SoundTimer5, &TimerWait, &TimerFlash}) t->stop();
    if (shownHotspot_ >= 0) page_.setHotspotVisible(shownHotspot_, false);
    shownHotspot_ = -1;
    step_ = Step::Idle;
    if (form_ && form_->isVisible()) form_->hide();
}

void QuizMode::takeAnswers() {
    // The caption may be clicked during the reveal or behind a dialog: that says the question
    // again but opens no answer.
    if (step_ == Step::Asking) AwaitingAnswer = true;
}

void QuizMode::click(int item) {
    if (!AwaitingAnswer || step_ != Step::Asking) return;
    const int q = currentQuestion();
    if (q < 0) return;
    // Time's clock and weather halves, Family's persons: some clicks are not answers at all.
    if (topic().quizClickIgnored(item, q)) return;
    page_.exerciseListener().answerClicked(page_, item, mode_);
    ++AttemptCount;
    AnswerItem = int16_t(item);
    judge();
}

void QuizMode::labelClicked() { asker_.repeat(); }

void QuizMode::judge() {
    AppState& s = appState();
    const bool right = CheckAnswer();
    step_ = Step::Judged;
    if (right) {
        Score = int16_t(Score + pointsForAttempt(AttemptCount));
        result_ = Correct;
        int16_t& best = s.Progress.BestQuiz[size_t(topicId())];
        if (Score > best) best = Score;
    } else {
        result_ = Wrong;
    }
    SoundTimer4.start();
}

void QuizMode::feedback() {
    SoundTimer4.stop();
    if (AnswerRight) {
        PlaySound(AttemptCount < 2 ? content::scoreSoundName(Score) : topic().laterAttemptSound());
        QuizNext();
        return;
    }
    if (const std::optional<QString> hint = topic().wrongAnswerHint(currentQuestion(), AnswerItem)) {
        PlaySound(*hint);
    } else {
        PlaySound(topic().wrongAnswerSound());
        SoundTimer5.setInterval(topic().wrongAnswerWordDelayMs());
        SoundTimer5.start();
    }
    if (AttemptCount > 2) {
        reveal();
    } else {
        offerTryAgain();
    }
}

void QuizMode::reveal() {
    step_ = Step::Revealing;
    const int q = currentQuestion();
    page_.exerciseListener().focusItem(page_, q);
    page_.showHighlight(q);
    TimerFlash.start();
    shownHotspot_ = topic().hotspotShownWithAnswer(q);
    if (shownHotspot_ >= 0) page_.setHotspotVisible(shownHotspot_, true);
    page_.exerciseListener().answerRevealed(page_, q);
    TimerWait.start();
}

void QuizMode::offerTryAgain() {
    QuizForm& dialog = form();
    dialog.setQuestionScreen(Wrong, true);
    showDialog(dialog, content::ExerciseDialog::QuizQuestion, currentQuestion(), [this] {
        if (appState().DialogChoice != 0) {
            // The same question again, caption and recording; the attempts count on.
            step_ = Step::Asking;
            asker_.ask();
        } else {
            // "Finir" closes the question as "Suivant" would (a shop's sign shown for the
            // clicked answer goes with it).
            closeQuestion();
            endFromQuestionScreen();
        }
    });
}

void QuizMode::QuizNext() {
    QuizForm& dialog = form();
    const int q = currentQuestion();
    if (QuestionIndex < QuizLength - 1) {
        dialog.setQuestionScreen(result_, false);
        int top = -1;
        if (step_ == Step::Revealing) {
            // On the map the dialog would cover some revealed countries: it goes higher, or as
            // high as the screen needs.
            if (const std::optional<int> offset = topic().revealedQuizDialogOffset(q)) {
                const int pictureTop =
                    twips::fromPx(page_.frameGeometry().top() + page_.picture1()->mapTo(&page_, QPoint(0, 0)).y());
                const int screenHeight = twips::screenSize().height();
                top =
                    pictureTop + topic().dialogPlace(content::ExerciseDialog::QuizQuestion, q).topOffset > screenHeight
                        ? std::max(0, screenHeight - 6750 - pictureTop)
                        : *offset;
            }
        }
        showDialog(
            dialog, content::ExerciseDialog::QuizQuestion, q,
            [this] {
                closeQuestion();
                if (appState().DialogChoice != 0) {
                    ++QuestionIndex;
                    AttemptCount = 0;
                    step_ = Step::Asking;
                    asker_.ask();
                } else {
                    endFromQuestionScreen();
                }
            },
            top);
        return;
    }
    // The tenth question is done: the score, and the choice to play again.
    dialog.setFinalScreen(Score);
    showDialog(dialog, content::ExerciseDialog::QuizFinal, -1, [this] {
        closeQuestion();
        step_ = Step::Idle;
        endRun();
        // "Encore": a new quiz at once, which goes on with the page's rotation.
        if (appState().DialogChoice != 0) page_.modeButtonClicked(ModeId::Quiz);
    });
}

void QuizMode::closeQuestion() {
    TimerFlash.stop();
    page_.hideHighlights();
    if (shownHotspot_ >= 0) page_.setHotspotVisible(shownHotspot_, false);
    shownHotspot_ = -1;
    page_.exerciseListener().questionClosed(page_);
}

void QuizMode::endFromQuestionScreen() {
    step_ = Step::Idle;
    endRun();
}

}  // namespace exercise
