// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing the questions of a run. A run asks distinct items in random order: ten in Quiz and
// Write, the topic's test length in Test.
//
// Quiz and Write draw with rotation: the page remembers which items of the set each of them has
// asked since the memory was last cleared (QuizUsed / WriteUsed with their counters), and draws
// only items not asked yet. When every item of the set has been drawn once, the memory is cleared
// and the counter goes back to 0, so a pupil meets every word once before any word comes back;
// the clearing may fall in the middle of a run, whose questions stay distinct. A test has no
// rotation: it asks its test length of distinct items of the test set.
#include <cstdint>
#include <random>
#include <vector>

#include "content/ExerciseSets.h"

class TopicPage;

namespace exercise {

enum class RunKind { Quiz, Write, Test };

// Draws `count` distinct items of `set`, skipping the items flagged in `used` (one flag per item
// number, -1 once drawn) and flagging each item drawn; `usedCount` counts the flags. Each draw is
// uniform over the items still eligible. Stops early only if no item is left (a set smaller than
// the run).
std::vector<int16_t> drawWithRotation(const content::DrawSet& set, std::vector<int16_t>& used, int16_t& usedCount,
                                      int count, std::mt19937& random);
// Draws `count` distinct items of `set` in random order, without any memory.
std::vector<int16_t> drawDistinct(const content::DrawSet& set, int count, std::mt19937& random);

// DrawQuestions: the QuestionList of a run of this kind on the page, drawn with the program's
// random generator and the page's rotation memories.
std::vector<int16_t> DrawQuestions(TopicPage& page, RunKind kind);

}  // namespace exercise
