// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run of item or hotspot numbers, both ends included. A bare number is a run of one, so lists
// read like {11, 12, R(40, 43)}.
#include <limits>
#include <vector>

namespace content {

struct ItemRange {
    int first = 0;
    int last = 0;
    constexpr ItemRange() = default;
    constexpr ItemRange(int n) : first(n), last(n) {}  // implicit on purpose: {3, 7, R(9, 12)}
    constexpr bool contains(int n) const { return n >= first && n <= last; }
};

// R(2, 4): the numbers 2, 3 and 4.
constexpr ItemRange R(int from, int to) {
    ItemRange range;
    range.first = from;
    range.last = to;
    return range;
}

// AndAbove(70): every number from 70 up.
constexpr ItemRange AndAbove(int from) { return R(from, std::numeric_limits<int>::max()); }

using ItemRanges = std::vector<ItemRange>;

bool containsItem(const ItemRanges& ranges, int n);
// Every number of the runs, in the order listed (runs must be finite).
std::vector<int> expandItems(const ItemRanges& ranges);

}  // namespace content
