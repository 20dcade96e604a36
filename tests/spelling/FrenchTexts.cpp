// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrenchTexts.h"

#include "content/Catalogue.h"
#include "content/ExerciseDialogs.h"
#include "content/ExerciseSets.h"
#include "content/FileNames.h"
#include "content/QuestionWording.h"
#include "content/Recordings.h"
#include "content/SpecialTexts.h"
#include "content/Vocabulary.h"
#include "content/WriteSplit.h"
#include "help/HelpPages.h"

#include <QHash>

#include <optional>
#include <set>

using namespace content;
using namespace Qt::StringLiterals;

namespace {

constexpr int French = 1;
// Larger than any item number of any table (Alphabet's and FoodAndDrink's run highest).
constexpr int ItemLimit = 200;

// Collects texts, dropping blank or whitespace-only ones and absent optionals, so the spelling
// checks never see an empty entry; take() hands the collected texts over by move.
class TextList {
public:
    void add(const QString& place, const QString& text, int topicId = -1, int item = -1) {
        if (!text.trimmed().isEmpty()) texts_.push_back({place, text, topicId, item});
    }
    void add(const QString& place, const std::optional<QString>& text, int topicId = -1, int item = -1) {
        if (text) add(place, *text, topicId, item);
    }
    std::vector<FrenchText> take() { return std::move(texts_); }

private:
    std::vector<FrenchText> texts_;
};

// Builds the text's place, for example "Farm word 13" from formName "Farm", "word" and item 13.
QString itemPlace(const TopicRecord& record, const char* what, int item) {
    return u"%1 %2 %3"_s.arg(record.formName, QLatin1String(what)).arg(item);
}

// Only words, hotspot captions, questions and Write answers carry their topic and item; titles,
// sentences and the review offer go in without them, so a write: allow-list entry never holds
// there.
void addTopic(TextList& list, const TopicRecord& record) {
    const int t = record.id;
    list.add(record.formName + u" index caption"_s, record.indexCaption);
    list.add(record.formName + u" window caption"_s, record.windowCaption);
    for (int item : wordItems(t)) list.add(itemPlace(record, "word", item), word(t, item), t, item);
    for (int s : sentenceIndices(t)) list.add(itemPlace(record, "sentence", s), sentence(t, s));
    // Every item number below ItemLimit is tried, since TextList drops the numbers that have no
    // caption.
    for (int item = 0; item < ItemLimit; ++item)
        list.add(itemPlace(record, "hotspot caption", item), hotspotCaption(t, item), t, item);
    for (int item : drawSetItems(quizItems(t)))
        list.add(itemPlace(record, "question", item), questionCaption(t, item), t, item);
    // Topics without a Write set add no Write answers; each answer is checked as its lead-in
    // joined to the target word.
    if (const std::optional<DrawSet>& write = writeItems(t)) {
        for (int item : drawSetItems(*write)) {
            if (const std::optional<WriteQuestion> question = writeQuestion(t, item))
                list.add(itemPlace(record, "Write answer", item), question->leadIn() + question->targetWord, t, item);
        }
    }
    list.add(record.formName + u" test review offer"_s, reviewOffer(t));
}

// The item whose word, question or Write answer a recording says, by the recording's name.
QHash<QString, std::pair<int, int>> recordingItems() {
    // Keys are lower-cased names, so the lookup ignores case; each word item maps its word,
    // question and Write-answer recordings to the same (topic, item) pair.
    QHash<QString, std::pair<int, int>> items;
    for (const TopicRecord& record : topics()) {
        for (int item : wordItems(record.id)) {
            for (const QString& name : {wordSoundName(record.id, item), questionSoundName(record.id, item),
                                        writeAnswerSoundName(record.id, item)})
                items.insert(name.toLower(), {record.id, item});
        }
    }
    return items;
}

}  // namespace

std::vector<FrenchText> contentTexts() {
    TextList list;
    for (const TopicRecord& record : topics()) addTopic(list, record);

    // As with hotspot captions, every sign number below ItemLimit is tried, and each sign is tied
    // to the Shops topic.
    for (int item = 0; item < ItemLimit; ++item)
        list.add(u"Shops sign %1"_s.arg(item), shopSign(item), topic_id::Shops, item);
    list.add(u"Family chooser heading"_s, family::chooserHeading());
    for (const QString& name : family::personNames()) list.add(u"Family person name"_s, name);
    for (const QString& tag : family::sentenceTags()) list.add(u"Family sentence tag"_s, tag);
    for (const seasons::Heading& heading : seasons::headings()) list.add(u"Seasons heading"_s, heading.caption);

    const QHash<QString, std::pair<int, int>> items = recordingItems();
    for (const Recording& recording : allRecordings()) {
        // Only recordings of speech have French text to check.
        if (!isSpeech(recording.kind)) continue;
        QString key = recording.name.toLower();
        // A variant said in place of a word ("FoodAndDrink126a.wav") names the same item.
        if (!items.contains(key) && key.endsWith(u"a.wav"_s)) key = key.chopped(5) + u".wav"_s;
        // A recording that names no item gets (-1, -1), like a sentence, so write: entries never
        // hold for it.
        const auto [topicId, item] = items.value(key, {-1, -1});
        list.add(u"recording "_s + recording.name, recording.text, topicId, item);
    }
    return list.take();
}

std::vector<FrenchText> frenchHelpTexts() {
    TextList list;
    for (int page = 0; page < help::PageCount; ++page) {
        // The pages that are the same in every language are not written in French.
        if (help::sameInEveryLanguage(page)) continue;
        // Both title and text are checked; TextList drops either one when it is blank.
        list.add(u"Help page %1 title"_s.arg(page), help::pageTitle(page, French));
        list.add(u"Help page %1 text"_s.arg(page), help::pageText(page, French));
    }
    return list.take();
}
