// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The French words and sentences of every topic, and the texts that some pages print on their
// hotspots and signs. The tables themselves are in Words*.cpp, one file per index column.
#include <QString>

#include <optional>
#include <vector>

namespace content {

// The word of item n, as WordList gives it: the text exactly as tabled; "" for an item listed
// with no word (the Words-mode label is not shown); std::nullopt for a number outside the
// topic's table (the page keeps its previous word). Family's items are numbered by person
// (see familyItem).
std::optional<QString> word(int topicId, int item);
// The items listed in the topic's word table (with or without a word), ascending.
std::vector<int> wordItems(int topicId);

// The text of sentence s, with '\n' where it is shown on two lines; std::nullopt where the topic
// has no such sentence.
std::optional<QString> sentence(int topicId, int sentenceIndex);
// The sentence indices the topic's table lists, ascending.
std::vector<int> sentenceIndices(int topicId);

// The caption printed on hotspot label n of the pages whose hotspots are labels: digits on
// Numbers, clock times on Time, month, day and date marks on Seasons, letters on Alphabet and
// the printed menu of FoodAndDrink. std::nullopt where the hotspot has no caption (it lies over
// a picture) or the topic has no captioned hotspots.
std::optional<QString> hotspotCaption(int topicId, int item);

// Shops: the sign Label1(n) of shop item n; std::nullopt for a number without a shop.
std::optional<QString> shopSign(int item);
// Shops: the shop whose sign is shown with sentence s; -1 for none.
int shopSignForSentence(int sentenceIndex);

}  // namespace content
