// SPDX-License-Identifier: GPL-3.0-or-later
// The list of every recording the program can ask for, and the Alphabet song's timing.
#include "support/TestRunner.h"

#include "content/AlphabetSong.h"
#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/ExerciseSets.h"
#include "content/FileNames.h"
#include "content/PromptTexts.h"
#include "content/QuestionWording.h"
#include "content/Recordings.h"
#include "content/Vocabulary.h"
#include "content/WriteSplit.h"

#include <QHash>
#include <QSet>
#include <QtTest>

using namespace content;
using namespace Qt::StringLiterals;

namespace {

// Scans allRecordings() linearly, matching the name case-insensitively, and returns the first hit
// or nullptr when no recording has that name.
const Recording* find(const QString& name) {
    for (const Recording& recording : allRecordings())
        if (recording.name.compare(name, Qt::CaseInsensitive) == 0) return &recording;
    return nullptr;
}

}  // namespace

// Checks allRecordings() both ways: everything the catalogue, click rules, exercise sets and
// prompts can ask for is listed with the right text, and names that can be formed but are never
// played are absent. It also checks the Alphabet song timings.
class RecordingListTests : public QObject {
    Q_OBJECT

private slots:
    void namesAreListedOnce();
    void speechHasSomethingToSay();
    void listed_data();
    void listed();
    void notListed_data();
    void notListed();
    void everyClickableHotspotHasItsWord();
    void everyQuestionOfEveryRun();
    void everySentenceOfEverySequence();
    void promptsSayWhatTheyAreFor();
    void songTiming_data();
    void songTiming();
};

// Names are compared in lower case, so two entries differing only by case count as duplicates, in
// line with find's case-insensitive lookup. An empty name is reported by its text, since there is
// no name to print.
void RecordingListTests::namesAreListedOnce() {
    QSet<QString> names;
    for (const Recording& recording : allRecordings()) {
        QVERIFY2(!recording.name.isEmpty(), qPrintable(recording.text));
        QVERIFY2(!names.contains(recording.name.toLower()), qPrintable(recording.name));
        names.insert(recording.name.toLower());
    }
}

// Every recording must have non-blank text. When sameAs is set, it must name a listed recording
// that has no sameAs of its own, so aliases never chain past one step.
void RecordingListTests::speechHasSomethingToSay() {
    for (const Recording& recording : allRecordings()) {
        QVERIFY2(!recording.text.trimmed().isEmpty(), qPrintable(recording.name));
        if (!recording.sameAs.isEmpty())
            QVERIFY2(find(recording.sameAs) && find(recording.sameAs)->sameAs.isEmpty(), qPrintable(recording.name));
    }
}

// Expected texts are either literals or read back from word, sentence and promptText, so those
// rows follow the tables rather than fixing the wording here.
void RecordingListTests::listed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("welcome") << u"Bathroom\\Bath001.wav"_s << u"La salle de bains"_s;
    QTest::newRow("welcome, spaces simplified")
        << u"Seasons\\Seasons001.wav"_s << u"Les saisons, les mois, les jours et les dates"_s;
    QTest::newRow("word") << u"House\\House106.wav"_s << *word(topic_id::House, 6);
    QTest::newRow("secondary hotspot") << u"House\\House140.wav"_s << u"des collines"_s;
    QTest::newRow("Town alias") << u"Town\\Town124.wav"_s << u"une église"_s;
    QTest::newRow("Family Brigitte") << u"Family\\Family127.wav"_s << u"ses enfants"_s;
    QTest::newRow("Family Robert") << u"Family\\Family142.wav"_s << u"ses petits-enfants"_s;
    QTest::newRow("letter") << u"Alphabet\\Alphabet65.wav"_s << u"A"_s;
    QTest::newRow("last letter") << u"Alphabet\\Alphabet90.wav"_s << u"Z"_s;
    QTest::newRow("menu entry") << u"FoodAndDrink\\FoodAndDrink126.wav"_s << u"un oeuf à la coque"_s;
    // Variant recordings carry a letter after the number, as in 135a, and still count as listed
    // speech.
    QTest::newRow("egg variant") << u"FoodAndDrink\\FoodAndDrink135a.wav"_s << u"Ça, c'est un oeuf sur le plat."_s;
    QTest::newRow("Leisure Write answer") << u"Leisure\\Leisure401.wav"_s << u"aller au cinéma"_s;
    QTest::newRow("sentence") << u"House\\House200.wav"_s << *sentence(topic_id::House, 0);
    QTest::newRow("Clothes sentence") << u"Clothes\\Clothes27.wav"_s << *sentence(topic_id::Clothes, 7);
    QTest::newRow("two-line sentence") << u"Pets\\Pets204.wav"_s << *sentence(topic_id::Pets, 4);
    QTest::newRow("question") << u"House\\House302.wav"_s << u"Trouve des collines."_s;
    QTest::newRow("Family question") << u"Family\\Family320.wav"_s << u"Trouve le frère de Brigitte."_s;
    QTest::newRow("Seasons hint") << u"Seasons\\Seasons007.wav"_s << *promptText(u"Seasons\\Seasons007.wav"_s);
    QTest::newRow("Time prompt") << u"Time\\Time003.wav"_s << *promptText(u"Time\\Time003.wav"_s);
    QTest::newRow("DepStore prompt") << u"DepStore\\DepStore003.wav"_s << *promptText(u"DepStore\\DepStore003.wav"_s);
    QTest::newRow("Going prompt") << u"Going\\Going005.wav"_s << *promptText(u"Going\\Going005.wav"_s);
    QTest::newRow("gen004") << u"gen004.wav"_s << *promptText(u"gen004.wav"_s);
    QTest::newRow("gen110") << u"gen110.wav"_s << *promptText(u"gen110.wav"_s);
    QTest::newRow("gen207a") << u"gen207a.wav"_s << *promptText(u"gen207a.wav"_s);
    QTest::newRow("gen007") << u"gen007.wav"_s << *promptText(u"gen007.wav"_s);
    QTest::newRow("gen206") << u"gen206.wav"_s << *promptText(u"gen206.wav"_s);
}

// find matches the name case-insensitively, but the QCOMPARE on the name also demands the exact
// spelling; the entry's kind must count as speech.
void RecordingListTests::listed() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    const Recording* recording = find(name);
    QVERIFY2(recording, qPrintable(name));
    QCOMPARE(recording->name, name);
    QCOMPARE(recording->text, text);
    QVERIFY(isSpeech(recording->kind));
}

// These names can be produced by the name builders but must stay out of the list: sentences the
// sequences skip, dead, ignored or Write-only hotspots, a menu heading, and question names for
// topics that ask with gen004 or never ask.
void RecordingListTests::notListed_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("House skips sentence 2") << u"House\\House202.wav"_s;
    QTest::newRow("School skips sentence 5") << u"School\\School205.wav"_s;
    QTest::newRow("Family dead item") << u"Family\\Family126.wav"_s;
    QTest::newRow("Europe ignored hotspot") << u"Europe\\Europe159.wav"_s;
    QTest::newRow("Farm ignored hotspot") << u"Farm\\Farm132.wav"_s;
    QTest::newRow("Body 32, Write mode only") << u"Body\\Body132.wav"_s;
    QTest::newRow("menu heading") << u"FoodAndDrink\\FoodAndDrink141.wav"_s;
    QTest::newRow("Numbers asks with gen004") << u"Numbers\\Numbers306.wav"_s;
    QTest::newRow("Alphabet asks with gen004") << u"Alphabet\\Alphabet300.wav"_s;
    QTest::newRow("House not asked") << u"House\\House305.wav"_s;
    QTest::newRow("Alphabet has no sentences") << u"Alphabet\\Alphabet200.wav"_s;
}

void RecordingListTests::notListed() {
    QFETCH(QString, name);
    QVERIFY(!find(name));
}

// Hotspots that are ignored, Write-only, dead, or whose Words-mode click does nothing are skipped.
// Every remaining item must have a listed word recording.
void RecordingListTests::everyClickableHotspotHasItsWord() {
    // A Words-mode click on any hotspot whose click acts plays its item's recording, which says
    // the item's word; a hotspot without a word clicks.
    for (const TopicRecord& record : topics()) {
        const int persons = record.id == topic_id::Family ? 3 : 1;
        for (int person = 0; person < persons; ++person) {
            for (int hotspot : record.hotspotItems) {
                const int item = itemForHotspot(record.id, hotspot, person);
                if (clickIgnored(record.id, hotspot) || hotspotWriteModeOnly(record.id, hotspot) ||
                    itemClickDead(record.id, item) || !wordsModeClickActs(record.id, item))
                    continue;
                const QString name = wordSoundName(record.id, item);
                const Recording* recording = find(name);
                QVERIFY2(recording, qPrintable(name));
                // value_or(QString()) treats a missing word and an empty word alike; both require
                // the recording to be an alias of Click.wav.
                const QString said = word(record.id, item).value_or(QString());
                if (said.isEmpty())
                    QCOMPARE(recording->sameAs, u"Click.wav"_s);
                else
                    QCOMPARE(recording->text, said);
            }
        }
    }
    // A direct check on one item that has no word.
    QCOMPARE(find(u"World\\World154.wav"_s)->sameAs, u"Click.wav"_s);
}

// For each topic, every item drawSetItems can yield from the quiz set needs a word recording. When
// the topic asks with its own question sound, the question recording's text must equal
// spokenQuestion. When writeItems returns a set, every item drawn from it needs a write-answer
// recording.
void RecordingListTests::everyQuestionOfEveryRun() {
    for (const TopicRecord& record : topics()) {
        for (int item : drawSetItems(quizItems(record.id))) {
            QVERIFY2(find(wordSoundName(record.id, item)), qPrintable(wordSoundName(record.id, item)));
            if (questionPrompt(record.id) == QuestionPrompt::QuestionSound) {
                const Recording* question = find(questionSoundName(record.id, item));
                QVERIFY2(question, qPrintable(questionSoundName(record.id, item)));
                QCOMPARE(question->text, spokenQuestion(record.id, item));
            }
        }
        if (writeItems(record.id))
            for (int item : drawSetItems(*writeItems(record.id)))
                QVERIFY2(find(writeAnswerSoundName(record.id, item)),
                         qPrintable(writeAnswerSoundName(record.id, item)));
    }
}

// The "(none)" fallback makes a sequence entry with no sentence fail the comparison instead of
// quietly matching an empty text. Every such recording must also have the Sentence kind.
void RecordingListTests::everySentenceOfEverySequence() {
    for (const TopicRecord& record : topics()) {
        for (int s : record.sentenceSequence) {
            const Recording* recording = find(sentenceSoundName(record.id, s));
            QVERIFY2(recording, qPrintable(sentenceSoundName(record.id, s)));
            QCOMPARE(recording->text, sentence(record.id, s).value_or(u"(none)"_s));
            QCOMPARE(recording->kind, RecordingKind::Sentence);
        }
    }
}

void RecordingListTests::promptsSayWhatTheyAreFor() {
    // Every prompt the tables can name has its wording, and every wording is for a listed prompt.
    int prompts = 0;
    for (const Recording& recording : allRecordings()) {
        // Prompt names ending in a.wav are variants and are skipped, so only the base prompts must
        // have wording from promptText.
        if (recording.kind != RecordingKind::Prompt || recording.name.endsWith(u"a.wav"_s)) continue;
        ++prompts;
        QVERIFY2(promptText(recording.name), qPrintable(recording.name));
    }
    // Guards against the loop passing with no prompts at all.
    QVERIFY(prompts > 0);
    QVERIFY(!promptText(u"House\\House106.wav"_s));
}

// letter is the index 0 to 25, time is that letter's length in ms, and onset is the sum of all
// earlier lengths. Worked case: A to G start 680 apart, so G starts at 6 × 680 = 4080 and H at
// 4080 + 1220 = 5300. V to Z each last 1150, so Z starts at 14380 + 4 × 1150 = 18980.
void RecordingListTests::songTiming_data() {
    QTest::addColumn<int>("letter");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("onset");
    QTest::newRow("A") << 0 << 680 << 0;
    QTest::newRow("B") << 1 << 680 << 680;
    QTest::newRow("G") << 6 << 1220 << 4080;
    QTest::newRow("H") << 7 << 680 << 5300;
    QTest::newRow("L") << 11 << 300 << 8020;
    QTest::newRow("O") << 14 << 300 << 8920;
    QTest::newRow("P") << 15 << 1220 << 9220;
    QTest::newRow("S") << 18 << 1220 << 11800;
    QTest::newRow("U") << 20 << 680 << 13700;
    QTest::newRow("V") << 21 << 1150 << 14380;
    QTest::newRow("Z") << 25 << 1150 << 18980;
}

void RecordingListTests::songTiming() {
    QFETCH(int, letter);
    QFETCH(int, time);
    QFETCH(int, onset);
    QCOMPARE(alphabet::songLetterMs(letter), time);
    QCOMPARE(alphabet::songLetterOnsetMs(letter), onset);
    // The total is Z's onset plus its length: 18980 + 1150 = 20130. It is checked on every row.
    QCOMPARE(alphabet::songLengthMs(), 20130);
}

PARLAVISTA_TEST(RecordingListTests)

#include "RecordingListTests.moc"
