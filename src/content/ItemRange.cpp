// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ItemRange.h"

#include <algorithm>

namespace content {

// True when any run holds n, checked run by run; an empty list holds no number.
bool containsItem(const ItemRanges& ranges, int n) {
    return std::any_of(ranges.begin(), ranges.end(), [n](const ItemRange& range) { return range.contains(n); });
}

// Runs are appended in listed order, each from first to last, so overlapping runs repeat numbers
// and a run whose last is below first adds none.
std::vector<int> expandItems(const ItemRanges& ranges) {
    std::vector<int> items;
    for (const ItemRange& range : ranges)
        for (int n = range.first; n <= range.last; ++n) items.push_back(n);
    return items;
}

}  // namespace content
