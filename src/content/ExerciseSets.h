// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The items each exercise of a topic may ask (Quiz and Test draw from the same set, Write from its
// own) and how long its test is.
#include <optional>
#include <vector>

#include "content/ItemRange.h"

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

}  // namespace content
