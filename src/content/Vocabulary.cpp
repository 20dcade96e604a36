// SPDX-License-Identifier: GPL-3.0-or-later
// Lookups over the word and sentence tables of Words*.cpp. The tables are turned into maps by
// item and sentence number once, on first use.
#include "content/Vocabulary.h"

#include "content/ClickRules.h"
#include "content/TopicText.h"

#include <array>
#include <map>

namespace content {

namespace tables {

const TopicTexts& topicTexts() {
    // The three fillers assign whole topics by id; a topic none of them fills keeps empty tables.
    static const TopicTexts texts = [] {
        TopicTexts all;
        addHomeTopics(all);
        addEducationTopics(all);
        addOutTopics(all);
        return all;
    }();
    return texts;
}

}  // namespace tables

namespace {

// One topic's tables as maps keyed by item or sentence number; sentenceSigns maps a sentence to a
// shop item.
struct TopicLookup {
    std::map<int, QString> words;
    std::map<int, QString> sentences;
    std::map<int, QString> captions;
    std::map<int, QString> signs;
    std::map<int, int> sentenceSigns;
};

QString text(const char16_t* s) { return QString::fromUtf16(s); }

TopicLookup buildLookup(const tables::TopicText& t) {
    TopicLookup lookup;
    // emplace never overwrites, so when two rows give one item, the first row read wins: word rows
    // are read before captioned, sign and family rows.
    for (const tables::WordRow& row : t.words)
        for (int item : expandItems(row.items)) lookup.words.emplace(item, text(row.word));
    for (const tables::CaptionRow& row : t.captioned) {
        // OutsideTable and NoCaption are both null pointers, so each half of a captioned row is
        // kept only where its text is given.
        if (row.word != tables::OutsideTable) lookup.words.emplace(row.item, text(row.word));
        if (row.caption != tables::NoCaption) lookup.captions.emplace(row.item, text(row.caption));
    }
    for (const tables::SignRow& row : t.signs) {
        lookup.words.emplace(row.item, text(row.word));
        lookup.signs.emplace(row.item, text(row.sign));
    }
    for (const tables::FamilyRow& row : t.family)
        for (int person = 0; person < static_cast<int>(row.byPerson.size()); ++person)
            lookup.words.emplace(familyItem(row.hotspot, person), text(row.byPerson[static_cast<std::size_t>(person)]));
    for (const tables::SentenceRow& row : t.sentences) lookup.sentences.emplace(row.index, text(row.text));
    for (const tables::SentenceSign& row : t.sentenceSigns) lookup.sentenceSigns.emplace(row.sentenceIndex, row.shop);
    return lookup;
}

const TopicLookup* lookup(int topicId) {
    static const std::array<TopicLookup, TopicCount> lookups = [] {
        std::array<TopicLookup, TopicCount> all;
        // Every topic is converted at once on the first lookup, after the tables have been
        // assembled.
        for (std::size_t id = 0; id < all.size(); ++id) all[id] = buildLookup(tables::topicTexts()[id]);
        return all;
    }();
    // An id out of range gives nullptr, which the public lookups turn into std::nullopt or an
    // empty list.
    if (topicId < 0 || topicId >= TopicCount) return nullptr;
    return &lookups[static_cast<std::size_t>(topicId)];
}

std::optional<QString> find(const std::map<int, QString>& map, int key) {
    const auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

// std::map iterates in key order, so the result is ascending, as wordItems and sentenceIndices
// promise.
std::vector<int> keys(const std::map<int, QString>& map) {
    std::vector<int> result;
    result.reserve(map.size());
    for (const auto& entry : map) result.push_back(entry.first);
    return result;
}

}  // namespace

std::optional<QString> word(int topicId, int item) {
    const TopicLookup* t = lookup(topicId);
    return t ? find(t->words, item) : std::nullopt;
}

std::vector<int> wordItems(int topicId) {
    const TopicLookup* t = lookup(topicId);
    return t ? keys(t->words) : std::vector<int>();
}

std::optional<QString> sentence(int topicId, int sentenceIndex) {
    const TopicLookup* t = lookup(topicId);
    return t ? find(t->sentences, sentenceIndex) : std::nullopt;
}

std::vector<int> sentenceIndices(int topicId) {
    const TopicLookup* t = lookup(topicId);
    return t ? keys(t->sentences) : std::vector<int>();
}

std::optional<QString> hotspotCaption(int topicId, int item) {
    const TopicLookup* t = lookup(topicId);
    return t ? find(t->captions, item) : std::nullopt;
}

std::optional<QString> shopSign(int item) { return find(lookup(topic_id::Shops)->signs, item); }

int shopSignForSentence(int sentenceIndex) {
    const std::map<int, int>& signs = lookup(topic_id::Shops)->sentenceSigns;
    const auto found = signs.find(sentenceIndex);
    // -1 marks a sentence that no sign row names.
    return found == signs.end() ? -1 : found->second;
}

}  // namespace content
