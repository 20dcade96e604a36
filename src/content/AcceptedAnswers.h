// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which hotspots count as a right answer to a question besides the asked item itself.
#include "content/ItemRange.h"

namespace content {

// The further hotspots accepted as a right answer for question item `questionItem` (secondary hotspots
// of the same object, and things standing on, in or around it); empty when only the item itself is right.
const ItemRanges& acceptedHotspots(int topicId, int questionItem);
// Whether an answer with `answerItem` (after the topic's click rules) is right for `questionItem`:
// the item itself, or one of its accepted hotspots. Any other hotspot is wrong, even one with the same word.
bool answerAccepted(int topicId, int questionItem, int answerItem);
// The hotspot shown together with item `item` when the Quiz reveals it after a third wrong answer
// (Body: hotspot 32 with item 17); -1 for none.
int hotspotShownWithAnswer(int topicId, int item);

}  // namespace content
