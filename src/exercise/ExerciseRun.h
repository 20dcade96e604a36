// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Quiz, Write and Test have in common on top of the page: the question being asked, the
// answer check, the exercise dialogs shown at their place on the page, and the end of a run.
//
// Every run has a number; stopping the mode (a mode button, the page closing) or starting a new
// run changes it. A dialog's continuation acts only while the run that showed it goes on, so a
// dialog that was open when its run was cut short changes nothing when it goes.
#include <cstdint>
#include <functional>

#include "content/ExerciseDialogs.h"
#include "exercise/RunState.h"
#include "topic/TopicMode.h"

class ExerciseDialog;
class TopicPage;
namespace content {
class Topic;
}

namespace exercise {

// Each mode object keeps the state of its own run (RunState).
class ExerciseRun : public TopicMode, public RunState {
public:
    explicit ExerciseRun(TopicPage& page, ModeId mode);

protected:
    int topicId() const;
    const content::Topic& topic() const;
    // CheckAnswer: hides the word label, ends the answer wait and judges AnswerItem against the
    // current question (the item itself or a hotspot the topic accepts for it). Sets and returns
    // AnswerRight.
    bool CheckAnswer();
    // Shows `dialog` modally where `kind` stands on this topic while `item` is concerned (-1 for
    // none), or `topOffset` twips below the page picture when given; `then` runs when the pupil
    // answers, if this run still goes on.
    void showDialog(ExerciseDialog& dialog, content::ExerciseDialog kind, int item, std::function<void()> then,
                    int topOffset = -1);
    // The run is over by the pupil's choice or its last screen: no mode, no marker.
    void endRun();
    // A new run begins, or the run stops: continuations of the old one do nothing.
    void newRun() { ++run_; }

    TopicPage& page_;
    const ModeId mode_;

private:
    std::uint64_t run_ = 0;
};

// The points of a right answer at this attempt: 3, 2, then 1.
int pointsForAttempt(int attempt);

}  // namespace exercise
