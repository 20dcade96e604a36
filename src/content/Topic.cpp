// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Topic.h"

#include <array>
#include <utility>

namespace content {

const Topic& Topic::of(int topicId) {
    // Topic's constructor is private, so all Topics are built here once, one per id from 0 upward.
    static const std::array<Topic, TopicCount> all = []<size_t... n>(std::index_sequence<n...>) {
        return std::array<Topic, TopicCount>{Topic(int(n))...};
    }
    (std::make_index_sequence<TopicCount>());
    // Any id out of range falls to topic 0.
    return all[size_t(topicId >= 0 && topicId < TopicCount ? topicId : 0)];
}

}  // namespace content
