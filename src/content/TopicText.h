// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The row types in which the word and sentence tables of Words*.cpp are written. Texts are
// UTF-16 literals (u"..."); the lookups in Vocabulary.cpp turn them into QStrings once.
#include "content/Catalogue.h"
#include "content/ItemRange.h"

#include <array>
#include <vector>

namespace content::tables {

// An item listed with no word: WordList gives "".
inline constexpr const char16_t* NoWord = u"";
// A captioned-hotspot row whose hotspot has no caption.
inline constexpr const char16_t* NoCaption = nullptr;
// A captioned-hotspot row whose item is outside the word table.
inline constexpr const char16_t* OutsideTable = nullptr;

// Items that share one word.
struct WordRow {
    ItemRanges items;
    const char16_t* word = nullptr;
};

// Pages whose hotspots are labels: the label's caption beside the item's word.
struct CaptionRow {
    int item = 0;
    const char16_t* caption = nullptr;  // NoCaption: the label shows no text
    const char16_t* word = nullptr;     // OutsideTable: no word entry
};

// Shops: each shop's word and the caption of its sign.
struct SignRow {
    int item = 0;
    const char16_t* word = nullptr;
    const char16_t* sign = nullptr;
};

// Family: each hotspot's word when Philippe, Brigitte or Robert is the chosen person; the item
// number is hotspot + 15 x person.
struct FamilyRow {
    int hotspot = 0;
    std::array<const char16_t*, 3> byPerson{};
};

struct SentenceRow {
    int index = 0;
    const char16_t* text = nullptr;
};

// Shops: the sign shown with a sentence.
struct SentenceSign {
    int sentenceIndex = 0;
    int shop = 0;
};

// One topic's tables; a topic fills the one word-table form that matches its page.
struct TopicText {
    std::vector<WordRow> words;
    std::vector<CaptionRow> captioned;
    std::vector<SignRow> signs;
    std::vector<FamilyRow> family;
    std::vector<SentenceRow> sentences;
    std::vector<SentenceSign> sentenceSigns;
};

using TopicTexts = std::array<TopicText, TopicCount>;

// Filled by WordsHome.cpp (index column 0), WordsEducation.cpp (column 1) and WordsOut.cpp
// (column 2).
void addHomeTopics(TopicTexts& texts);
void addEducationTopics(TopicTexts& texts);
void addOutTopics(TopicTexts& texts);

// All tables, assembled once.
const TopicTexts& topicTexts();

}  // namespace content::tables
