// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/QuestionDraw.h"

#include <algorithm>

#include "app/Program.h"
#include "topic/TopicPage.h"

namespace exercise {

namespace {

// Picks one of the eligible items, uniformly; -1 when there is none.
int pickOne(const std::vector<int>& eligible, std::mt19937& random) {
    // An empty list gives -1, which drawWithRotation takes as the end of the draw; otherwise an
    // index from 0 to size-1 is drawn, so each eligible item is equally likely.
    if (eligible.empty()) return -1;
    std::uniform_int_distribution<size_t> pick(0, eligible.size() - 1);
    return eligible[pick(random)];
}

bool listed(const std::vector<int16_t>& list, int item) {
    // The item is narrowed to int16_t, the type the lists store, before it is compared.
    return std::find(list.begin(), list.end(), int16_t(item)) != list.end();
}

}  // namespace

std::vector<int16_t> drawWithRotation(const content::DrawSet& set, std::vector<int16_t>& used, int16_t& usedCount,
                                      int count, std::mt19937& random) {
    const std::vector<int> items = content::drawSetItems(set);
    // The flags grow with zeros so that the set's last item has a slot. Flags that are already set
    // are kept, which carries the rotation over from earlier runs.
    if (!items.empty() && used.size() <= size_t(items.back())) used.resize(size_t(items.back()) + 1, 0);
    std::vector<int16_t> list;
    std::vector<int> eligible;
    for (int i = 0; i < count; ++i) {
        eligible.clear();
        for (int item : items) {
            // Leaving out items already in this run keeps the questions distinct after a clearing
            // in the middle of the run. With 12 items, 8 of them already asked, the first 4 draws
            // take the 4 unasked items. The flags then clear, and the other 6 draws come from the
            // 8 items not yet in the list.
            if (used[size_t(item)] == 0 && !listed(list, item)) eligible.push_back(item);
        }
        const int item = pickOne(eligible, random);
        if (item < 0) break;
        list.push_back(int16_t(item));
        used[size_t(item)] = -1;
        ++usedCount;
        if (usedCount >= int(items.size())) {
            // Every item has been asked once: the rotation starts again over the whole range.
            for (int n = set.range.first; n <= set.range.last && size_t(n) < used.size(); ++n) used[size_t(n)] = 0;
            usedCount = 0;
        }
    }
    return list;
}

std::vector<int16_t> drawDistinct(const content::DrawSet& set, int count, std::mt19937& random) {
    std::vector<int> items = content::drawSetItems(set);
    std::shuffle(items.begin(), items.end(), random);
    // A negative count keeps no items. A count larger than the set keeps the whole shuffled set.
    items.resize(std::min(items.size(), size_t(std::max(count, 0))));
    return std::vector<int16_t>(items.begin(), items.end());
}

std::vector<int16_t> DrawQuestions(TopicPage& page, RunKind kind) {
    std::mt19937& random = Program::current().random();
    const content::Topic& topic = page.topic();
    switch (kind) {
        case RunKind::Quiz:
            return drawWithRotation(topic.quizItems(), page.QuizUsed, page.QuizUsedCount, 10, random);
        case RunKind::Write:
            // When writeItems() holds no set, the Write run gets an empty list.
            if (const auto& set = topic.writeItems())
                return drawWithRotation(*set, page.WriteUsed, page.WriteUsedCount, 10, random);
            return {};
        case RunKind::Test:
            return drawDistinct(topic.testItems(), topic.testLength(), random);
    }
    return {};
}

}  // namespace exercise
