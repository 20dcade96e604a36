// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of one exercise run: the questions drawn, where the run is, the score and the answer
// being judged. Each exercise mode keeps its own (ExerciseRun), so no run reads or changes
// another's and nothing one run leaves behind can act in the next.
#include <cstdint>
#include <vector>

namespace exercise {

struct RunState {
    std::vector<int16_t> QuestionList;  // the items asked in this run, in order
    int16_t QuestionIndex = 0;          // the question being asked, in QuestionList
    int16_t Score = 0;
    int16_t AttemptCount = 0;     // answers (Quiz) or checks (Write) given to the question
    bool AwaitingAnswer = false;  // a click is taken as an answer
    int16_t AnswerItem = 0;       // the item clicked as an answer (Quiz, Test)
    bool AnswerRight = false;     // AnswerItem was judged right

    // QuestionList(QuestionIndex): the item being asked, or -1 outside the list.
    int currentQuestion() const {
        if (QuestionIndex < 0 || size_t(QuestionIndex) >= QuestionList.size()) return -1;
        return QuestionList[size_t(QuestionIndex)];
    }
    // A new run: no questions drawn yet, nothing scored, no answer awaited.
    void clearRunState() {
        QuestionList.clear();
        QuestionIndex = 0;
        Score = 0;
        AttemptCount = 0;
        AwaitingAnswer = false;
    }
};

}  // namespace exercise
