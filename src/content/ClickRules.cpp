// SPDX-License-Identifier: GPL-3.0-or-later
// The click rules by which a few topics depart from the page template. The rules themselves are
// data in each topic's ClickRules (Catalogue.cpp); these functions read them.
#include "content/ClickRules.h"

#include "content/Catalogue.h"

#include <algorithm>

namespace content {

namespace {

const ClickRules& rules(int topicId) { return topic(topicId).clickRules; }

// The quiz group that holds the item; -1 when none does.
int quizGroup(const ClickRules& clickRules, int item) {
    const ItemRanges& groups = clickRules.quizGroups;
    const auto found =
        std::find_if(groups.begin(), groups.end(), [item](const ItemRange& group) { return group.contains(item); });
    // The result is the group's position in quizGroups: with groups {0-9, 10-19}, item 12 gives 1;
    // an item in no group gives -1.
    return found == groups.end() ? -1 : static_cast<int>(found - groups.begin());
}

}  // namespace

bool clickIgnored(int topicId, int hotspot) { return containsItem(rules(topicId).ignoredHotspots, hotspot); }

int itemAlias(int topicId, int hotspot) {
    for (const ItemAlias& alias : rules(topicId).aliases)
        if (alias.hotspot == hotspot) return alias.item;
    // A hotspot with no alias stands for itself; when two aliases share a hotspot, the first
    // listed wins.
    return hotspot;
}

int familyItem(int hotspot, int selectedPerson) {
    return hotspot + topic(topic_id::Family).clickRules.personStride * selectedPerson;
}

bool familyItemDead(int item) { return itemClickDead(topic_id::Family, item); }

int itemForHotspot(int topicId, int hotspot, int selectedPerson) {
    const ClickRules& clickRules = rules(topicId);
    // The alias is applied before the person renumbering; with personStride 0, selectedPerson has
    // no effect.
    return itemAlias(topicId, hotspot) + clickRules.personStride * selectedPerson;
}

bool itemClickDead(int topicId, int item) { return containsItem(rules(topicId).deadItems, item); }

bool wordsModeClickActs(int topicId, int item) {
    const std::optional<ItemRange>& only = rules(topicId).wordsModeOnlyItems;
    // An absent range means every item acts, which is the template's behaviour.
    return !only || only->contains(item);
}

bool hotspotClicksOutsideWordsMode(int topicId) { return !rules(topicId).wordsModeOnlyItems; }

bool quizClickIgnored(int topicId, int clickedItem, int questionItem) {
    const ClickRules& clickRules = rules(topicId);
    // Dead items are ignored before groups are checked, so they are ignored even on topics without
    // groups.
    if (containsItem(clickRules.deadItems, clickedItem)) return true;
    if (clickRules.quizGroups.empty()) return false;
    // Two items that both lie outside every group share -1, so such a click counts; a grouped item
    // against an ungrouped one is ignored.
    return quizGroup(clickRules, clickedItem) != quizGroup(clickRules, questionItem);
}

bool hotspotWriteModeOnly(int topicId, int hotspot) {
    const int only = rules(topicId).writeModeOnlyHotspot;
    // The >= 0 test keeps the default -1 from matching any hotspot.
    return only >= 0 && only == hotspot;
}

// With the default offset 0, the item is its own recording number.
int wordRecordingNumber(int topicId, int item) { return item + rules(topicId).wordRecordingOffset; }

}  // namespace content
