// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The click rules by which some topics depart from the page template: hotspots that do nothing,
// hotspots that stand for another item, Family's items by person, and the clicks a quiz ignores.

namespace content {

// A click on this hotspot does nothing in any mode (Europe, World, Farm).
bool clickIgnored(int topicId, int hotspot);
// The item a hotspot stands for by alias (Town 90, 98, 101-103 -> 24); otherwise the hotspot.
int itemAlias(int topicId, int hotspot);
// Family: the item of hotspot h with person p chosen (0 Philippe, 1 Brigitte, 2 Robert).
int familyItem(int hotspot, int selectedPerson);
// Family: a click that gives this item does nothing in Words and Quiz mode (11, 12, 26, 28, >42).
bool familyItemDead(int item);
// The ItemNumber of a click on a hotspot: the alias, and Family's renumbering by person.
int itemForHotspot(int topicId, int hotspot, int selectedPerson = 0);
// A click giving this item does nothing in Words mode and is ignored in Quiz mode (Family).
bool itemClickDead(int topicId, int item);
// Whether a Words-mode hotspot click on this item acts (FoodAndDrink: items 0-35 only).
bool wordsModeClickActs(int topicId, int item);
// Whether hotspot clicks act outside Words mode (FoodAndDrink: no, it has answer boxes).
bool hotspotClicksOutsideWordsMode(int topicId);
// Quiz mode: the click on clickedItem is ignored before the attempt is counted (Time's clock and
// weather groups, Family's dead items).
bool quizClickIgnored(int topicId, int clickedItem, int questionItem);
// The hotspot is shown in Write mode only (Body 32).
bool hotspotWriteModeOnly(int topicId, int hotspot);
// The number in the word recording's name: the item, or Alphabet's character code.
int wordRecordingNumber(int topicId, int item);

}  // namespace content
