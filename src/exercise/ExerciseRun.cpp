// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/ExerciseRun.h"

#include "app/Controls.h"
#include "app/Modal.h"
#include "app/Program.h"
#include "exercise/ExerciseDialog.h"
#include "topic/PageBehaviour.h"
#include "topic/TopicPage.h"
#include "topic/WordLabel.h"

namespace exercise {

ExerciseRun::ExerciseRun(TopicPage& page, ModeId mode) : page_(page), mode_(mode) {}

int ExerciseRun::topicId() const { return page_.topicId(); }

const content::Topic& ExerciseRun::topic() const { return page_.topic(); }

bool ExerciseRun::CheckAnswer() {
    page_.label()->hide();
    AwaitingAnswer = false;
    const int q = currentQuestion();
    // A negative current question means none is being asked, so the answer counts as wrong without
    // asking the topic.
    AnswerRight = q >= 0 && topic().answerAccepted(q, AnswerItem);
    return AnswerRight;
}

void ExerciseRun::showDialog(ExerciseDialog& dialog, content::ExerciseDialog kind, int item, std::function<void()> then,
                             int topOffset) {
    const content::DialogPlace place = topic().dialogPlace(kind, item);
    // A negative topOffset means none was given, so the topic's own place for this dialog kind and
    // item is used; the left shift always comes from the topic.
    dialog.placeBelow(page_.picture1(), topOffset >= 0 ? topOffset : place.topOffset, place.leftShift);
    dialog.timer1().start();
    // The run number is captured now; if newRun() is called before the pupil answers, the
    // continuation skips `then`.
    const std::uint64_t run = run_;
    showModal(&dialog, [this, run, then = std::move(then)] {
        if (run == run_ && then) then();
    });
}

void ExerciseRun::endRun() {
    AwaitingAnswer = false;
    page_.PageMode = ModeId::None;
    page_.shape3()->hide();
    page_.exerciseListener().exerciseEnded(page_, mode_);
}

// Attempt 1 or below earns 3, attempt 2 earns 2, every later attempt 1: attempt 0 gives 3, attempt
// 5 gives 1.
int pointsForAttempt(int attempt) { return attempt <= 1 ? 3 : attempt == 2 ? 2 : 1; }

}  // namespace exercise
