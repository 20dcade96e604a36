// SPDX-License-Identifier: GPL-3.0-or-later
// The items each exercise may ask on each topic, and the test length. Quiz and Test draw from the
// same set on every topic; the count of items in a set is also the length of its rotation.
#include "content/ExerciseSets.h"

#include "content/Catalogue.h"

#include <array>

namespace content {

namespace {

// One row per TopicId: {QuizItems and TestItems, WriteItems, TestLength}. The comment gives the
// number of items in each set.
const std::array<ExerciseSets, TopicCount> sets = {{
    /* 0 Bathroom     32/32 */ {{R(0, 42), {3, 4, 12, 16, 18, 25, 26, 30, R(34, 36)}},
                                DrawSet{R(0, 42), {3, 4, 12, 16, 18, 24, 25, 29, R(33, 35)}},
                                32},
    /* 1 LivingRoom   31/31 */ {{R(0, 30)}, DrawSet{R(0, 30)}, 31},
    /* 2 Kitchen      35/33 */ {{R(0, 36), {30, 32}}, DrawSet{R(2, 36), {30, 32}}, 34},
    /* 3 Bedroom      29/31 */ {{R(2, 31), {28}}, DrawSet{R(0, 31), {28}}, 29},
    /* 4 DiningRoom   31/30 */ {{R(2, 32)}, DrawSet{R(2, 32), {7}}, 31},
    /* 5 Family       31/31 */
    {{R(1, 41), {11, 12, 17, 23, 26, 28, R(32, 34), 39}},
     DrawSet{R(1, 41), {11, 12, 17, 23, 26, 28, R(32, 34), 39}},
     31},
    /* 6 Pets         21/21 */ {{R(0, 20)}, DrawSet{R(0, 20)}, 21},
    /* 7 House        33/33 */ {{R(0, 36), {5, 9, 11, 23}}, DrawSet{R(0, 36), {5, 9, 11, 23}}, 33},
    /* 8 Jobs1        19/19 */ {{R(0, 19), {10}}, DrawSet{R(0, 19), {10}}, 19},
    /* 9 Jobs2        18/18 */ {{R(0, 18), {15}}, DrawSet{R(0, 18), {15}}, 18},
    /* 10 Jobs3       18/18 */ {{R(0, 18), {7}}, DrawSet{R(0, 18), {7}}, 18},
    /* 11 School      27/26 */ {{R(0, 31), {1, R(10, 12), 20}}, DrawSet{R(0, 30), {1, R(10, 12), 20}}, 27},
    /* 12 Subjects    19/19 */ {{R(0, 18)}, DrawSet{R(0, 18)}, 19},
    /* 13 Numbers     54/54 */ {{R(0, 53)}, DrawSet{R(0, 53)}, 54},
    /* 14 Shape       24/24 */ {{R(0, 23)}, DrawSet{R(0, 23)}, 24},
    /* 15 Time        20/20 */ {{R(0, 19)}, DrawSet{R(0, 19)}, 20},
    /* 16 Seasons     33/33 */ {{R(0, 32)}, DrawSet{R(0, 32)}, 33},
    /* 17 Body        32/32 */ {{R(0, 31)}, DrawSet{R(0, 31)}, 32},
    /* 18 Europe      34/27 */ {{R(0, 33)}, DrawSet{R(0, 26)}, 34},
    /* 19 World       31/31 */ {{R(4, 34)}, DrawSet{R(4, 34)}, 31},
    /* 20 Musical     24/24 */ {{R(0, 23)}, DrawSet{R(0, 23)}, 24},
    /* 21 Leisure     25/25 */ {{R(0, 24)}, DrawSet{R(0, 24)}, 25},
    /* 22 Sport       29/29 */ {{R(0, 29), {6}}, DrawSet{R(0, 29), {6}}, 29},
    /* 23 Shops       18/18 */ {{R(0, 22), {4, 11, 14, 16, 17}}, DrawSet{R(0, 22), {4, 11, 14, 16, 17}}, 18},
    /* 24 Town        27/26 */ {{R(0, 26)}, DrawSet{R(1, 26)}, 26},
    /* 25 Clothes     40/40 */ {{R(0, 40), {11}}, DrawSet{R(0, 40), {11}}, 40},
    /* 26 Transport   21/21 */ {{R(0, 22), {12, 14}}, DrawSet{R(0, 22), {12, 14}}, 21},
    /* 27 Zoo         26/26 */ {{R(0, 25)}, DrawSet{R(0, 25)}, 26},
    /* 28 FruitAndVeg 31/31 */ {{R(0, 30)}, DrawSet{R(0, 30)}, 31},
    /* 29 FoodAndDrink 36/36 */ {{R(0, 35)}, DrawSet{R(0, 35)}, 36},
    /* 30 Road        37/37 */ {{R(0, 36)}, DrawSet{R(0, 36)}, 37},
    /* 31 Farm        30/30 */ {{R(0, 29)}, DrawSet{R(0, 29)}, 30},
    /* 32 DepStore    24/24 */ {{R(0, 23)}, DrawSet{R(0, 23)}, 24},
    /* 33 Station     23/23 */ {{R(0, 22)}, DrawSet{R(0, 22)}, 23},
    /* 34 Going       17/17 */ {{R(0, 16)}, DrawSet{R(0, 16)}, 17},
    /* 35 Alphabet    26/-  */ {{R(0, 25)}, std::nullopt, 26},
}};

}  // namespace

std::vector<int> drawSetItems(const DrawSet& set) {
    std::vector<int> items;
    for (int n = set.range.first; n <= set.range.last; ++n)
        if (!containsItem(set.excluded, n)) items.push_back(n);
    return items;
}

bool drawSetContains(const DrawSet& set, int item) {
    return set.range.contains(item) && !containsItem(set.excluded, item);
}

const ExerciseSets& exerciseSets(int topicId) { return sets.at(static_cast<std::size_t>(topicId)); }
const DrawSet& quizItems(int topicId) { return exerciseSets(topicId).quizItems; }
const DrawSet& testItems(int topicId) { return exerciseSets(topicId).quizItems; }
const std::optional<DrawSet>& writeItems(int topicId) { return exerciseSets(topicId).writeItems; }
int testLength(int topicId) { return exerciseSets(topicId).testLength; }

}  // namespace content
