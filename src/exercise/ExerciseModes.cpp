// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/ExerciseModes.h"

#include "content/ExerciseSets.h"
#include "exercise/QuizMode.h"
#include "exercise/TestMode.h"
#include "exercise/WriteMode.h"
#include "topic/TopicPage.h"

namespace exercise {

// Each call makes a new mode object owned by the caller; it returns nullptr for any id other than
// Quiz, Write or Test, and for Write on a topic whose writeItems() is zero.
std::unique_ptr<TopicMode> ExerciseModes::make(TopicPage& page, ModeId mode) const {
    switch (mode) {
        case ModeId::Quiz:
            return std::make_unique<QuizMode>(page);
        case ModeId::Write:
            // The alphabet has no Write mode: its button sings instead.
            if (!page.topic().writeItems()) return nullptr;
            return std::make_unique<WriteMode>(page);
        case ModeId::Test:
            return std::make_unique<TestMode>(page);
        default:
            return nullptr;
    }
}

}  // namespace exercise
