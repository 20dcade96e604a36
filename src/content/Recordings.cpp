// SPDX-License-Identifier: GPL-3.0-or-later
// The list of every recording the program can ask for, built from the catalogue, the word and
// sentence tables and the exercise tables: whatever name those tables can produce is listed.
#include "content/Recordings.h"

#include "content/AlphabetSong.h"
#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/ExerciseSets.h"
#include "content/FileNames.h"
#include "content/PromptTexts.h"
#include "content/QuestionWording.h"
#include "content/Vocabulary.h"
#include "content/WriteSplit.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace content {

namespace {

// The click recording: a hotspot with no word is listed under its own name with ClickName as
// sameAs, and ClickName itself is appended once with the effects.
const QString ClickName = u"Click.wav"_s;
const QString ClickText = u"effect: a short click"_s;

class RecordingList {
public:
    // Names compare without regard to case, and a repeat keeps its first entry, so the order of
    // the add calls decides which text and kind a name ends with; an empty name adds nothing.
    void add(const QString& name, const QString& text, RecordingKind kind, int topicId, const QString& sameAs = {}) {
        if (name.isEmpty()) return;
        const QString key = name.toLower();  // the program matches names without regard to case
        if (index_.contains(key)) return;
        index_.insert(key, static_cast<int>(list_.size()));
        list_.push_back({name, text, kind, topicId, sameAs});
    }
    // A name the prompt table lacks is still listed, with an empty text.
    void addPrompt(const QString& name, int topicId) {
        if (!name.isEmpty()) add(name, promptText(name).value_or(QString()), RecordingKind::Prompt, topicId);
    }
    std::vector<Recording> take() { return std::move(list_); }

private:
    std::vector<Recording> list_;
    QHash<QString, int> index_;
};

// The items whose word recording a Words-mode click can play: every hotspot whose click acts,
// after the topic's renumbering (Family: for each person).
std::vector<int> clickableItems(const TopicRecord& record) {
    std::vector<int> items;
    // Family's rules have a person stride, so its hotspots are walked for three persons; every
    // other topic is walked once, as person 0.
    const int persons = record.clickRules.personStride > 0 ? 3 : 1;
    for (int person = 0; person < persons; ++person) {
        for (int hotspot : record.hotspotItems) {
            // Hotspot rules are checked before renumbering and item rules after it; an item
            // reached from two hotspots is pushed twice and RecordingList keeps one.
            if (clickIgnored(record.id, hotspot) || hotspotWriteModeOnly(record.id, hotspot)) continue;
            const int item = itemForHotspot(record.id, hotspot, person);
            if (itemClickDead(record.id, item) || !wordsModeClickActs(record.id, item)) continue;
            items.push_back(item);
        }
    }
    return items;
}

QString wordText(int topicId, int item) { return word(topicId, item).value_or(QString()); }

// A prompt's topic: its folder's topic, or -1 for the shared ones in the Sounds folder itself.
int topicOfName(const QString& name) {
    // Only a backslash makes a folder: "gen004.wav" gives -1, and
    // "FoodAndDrink\FoodAndDrink126a.wav" gives the topic whose content folder matches
    // FoodAndDrink in any case.
    const qsizetype slash = name.indexOf(u'\\');
    if (slash < 0) return -1;
    const QString folder = name.left(slash);
    for (const TopicRecord& record : topics())
        if (record.contentFolder.compare(folder, Qt::CaseInsensitive) == 0) return record.id;
    return -1;
}

void addTopic(RecordingList& list, const TopicRecord& record, RecordingList& shared) {
    const int t = record.id;
    const auto prompt = [&](const QString& name) {
        // A prompt is filed by its own name, not by the topic asking for it, so a shared one
        // enters the shared list once for all topics.
        const int owner = topicOfName(name);
        (owner < 0 ? shared : list).addPrompt(name, owner);
    };

    list.add(welcomeSoundName(t), record.indexCaption.simplified(), RecordingKind::Welcome, t);

    // Words: what a click plays, and what the exercises say (the asked word after "Trouve",
    // the clicked word after a wrong answer, the reviewed word of a test, Write's answer).
    const std::vector<int> quiz = drawSetItems(quizItems(t));
    const std::vector<int> write = writeItems(t) ? drawSetItems(*writeItems(t)) : std::vector<int>();
    const std::vector<int> clickable = clickableItems(record);
    for (int item : clickable) {
        // Clickable items come first, so a wordless item is entered as a click copy before the
        // quiz loop could add the same name as a Word.
        if (word(t, item).value_or(QString()).isEmpty())
            list.add(wordSoundName(t, item), ClickText, RecordingKind::Effect, t, ClickName);
        else
            list.add(wordSoundName(t, item), wordText(t, item), RecordingKind::Word, t);
    }
    for (int item : quiz) list.add(wordSoundName(t, item), wordText(t, item), RecordingKind::Word, t);
    for (int item : write) list.add(writeAnswerSoundName(t, item), wordText(t, item), RecordingKind::Word, t);

    for (int s : record.sentenceSequence)
        list.add(sentenceSoundName(t, s), sentence(t, s).value_or(QString()), RecordingKind::Sentence, t);

    // Quiz and Test.
    if (questionPrompt(t) == QuestionPrompt::QuestionSound) {
        // TrouveThenWord topics have no question recordings of their own: they share "gen004.wav"
        // and then say the word recordings listed above.
        for (int item : quiz) list.add(questionSoundName(t, item), spokenQuestion(t, item), RecordingKind::Question, t);
    } else {
        prompt(u"gen004.wav"_s);
    }
    prompt(wrongAnswerSound(t));
    prompt(laterAttemptSound(t));
    // Each pair of a quiz question and another clickable item is tried, since both the hint and
    // the word said after a wrong answer depend on the two together.
    for (int question : quiz) {
        for (int clicked : clickable) {
            if (clicked == question) continue;
            if (const std::optional<QString> hint = wrongAnswerHint(t, question, clicked)) {
                prompt(*hint);
                continue;
            }
            const QString said = wrongAnswerWordSound(t, question, clicked);
            // Only a name other than the plain word recording is new, such as FoodAndDrink's egg
            // variant; it is filed under this topic.
            if (said != wordSoundName(t, clicked))
                list.add(said, u"Ça, c'est "_s + wordText(t, clicked) + u'.', RecordingKind::Prompt, t);
        }
    }

    // Write.
    if (!write.empty()) {
        for (int item : write)
            if (const std::optional<WriteQuestion> question = writeQuestion(t, item)) prompt(question->promptSound);
        prompt(writeRightSound(t));
        prompt(writeRevealSound(t));
    }
}

std::vector<Recording> buildList() {
    RecordingList list;
    RecordingList shared;
    for (const TopicRecord& record : topics()) addTopic(list, record, shared);
    for (int score = 0; score <= 30; ++score) shared.addPrompt(scoreSoundName(score), -1);
    std::vector<Recording> all = list.take();
    for (Recording& recording : shared.take()) all.push_back(std::move(recording));

    // Effects skip RecordingList: they are appended as given, with topic -1, after every topic and
    // shared entry.
    const auto effect = [&all](const QString& name, const QString& text, RecordingKind kind) {
        all.push_back({name, text, kind, -1});
    };
    effect(writeWrongCheckSound(), u"effect: a short \"uh-uh\", two falling hums (a wrong answer in Write)"_s,
           RecordingKind::Effect);
    effect(ClickName, ClickText, RecordingKind::Effect);
    effect(u"Blank.wav"_s, u"silence: stops the sound that is playing"_s, RecordingKind::Silence);
    effect(
        u"Music.wav"_s,
        u"music: \"Au clair de la lune\" and \"Sur le pont d'Avignon\", about 36 s, restarted every 35.6 s on the index"_s,
        RecordingKind::Music);
    // The song's length is shown in seconds with two decimals: 45230 ms gives "45.23".
    effect(
        u"Alphabet_Song.wav"_s,
        u"song: the 26 letters A to Z spoken in French over \"Ah ! vous dirai-je, maman\", each as the page frames it ("_s +
            QString::number(alphabet::songLengthMs() / 1000.0, 'f', 2) + u" s)"_s,
        RecordingKind::Song);
    return all;
}

}  // namespace

// Effect, Silence, Music and Song fall to the default and count as not speech.
bool isSpeech(RecordingKind kind) {
    switch (kind) {
        case RecordingKind::Welcome:
        case RecordingKind::Word:
        case RecordingKind::Sentence:
        case RecordingKind::Question:
        case RecordingKind::Prompt:
            return true;
        default:
            return false;
    }
}

const std::vector<Recording>& allRecordings() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<Recording> recordings = buildList();
    return recordings;
}

}  // namespace content
