// SPDX-License-Identifier: GPL-3.0-or-later
// The click rules by which some topics depart from the page template.
#include "support/TestRunner.h"

#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/Vocabulary.h"

#include <QtTest>

#include <set>

using namespace content;
using namespace Qt::StringLiterals;

// Qt Test fixture for the per-topic click rules. Every checker under test is a free function that
// takes a topic id; the last test reads the ClickRules stored on each catalogue record.
class ClickRuleTests : public QObject {
    Q_OBJECT

private slots:
    void ignoredHotspots_data();
    void ignoredHotspots();
    void aliases_data();
    void aliases();
    void familyRenumbering_data();
    void familyRenumbering();
    void familyDeadItemsAreTheWordlessOnes();
    void quizClicks_data();
    void quizClicks();
    void foodAndDrinkActsInWordsModeOnly();
    void bodyHotspot32IsForWriteModeOnly();
    void alphabetRecordingsByCharacterCode();
    void otherTopicsFollowTheTemplate();
};

// Each row gives a topic, a hotspot and whether clickIgnored must report it as ignored. Ignored
// numbers are interleaved with counted ones: in Europe, 58 and 62 count while 59 and 61 are
// ignored. Neighbours on both sides are listed so that a range that is off by one shows up. House
// 59 covers a topic without such rules.
void ClickRuleTests::ignoredHotspots_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("hotspot");
    QTest::addColumn<bool>("ignored");
    QTest::newRow("Europe 58 sea") << 18 << 58 << false;
    QTest::newRow("Europe 59") << 18 << 59 << true;
    QTest::newRow("Europe 61") << 18 << 61 << true;
    QTest::newRow("Europe 62 sea") << 18 << 62 << false;
    QTest::newRow("Europe 64") << 18 << 64 << true;
    QTest::newRow("Europe 65") << 18 << 65 << true;
    QTest::newRow("Europe 69 France") << 18 << 69 << false;
    QTest::newRow("Europe 70") << 18 << 70 << true;
    QTest::newRow("Europe 71") << 18 << 71 << true;
    QTest::newRow("World 34") << 19 << 34 << false;
    QTest::newRow("World 35") << 19 << 35 << true;
    QTest::newRow("World 39") << 19 << 39 << true;
    QTest::newRow("World 40") << 19 << 40 << false;
    QTest::newRow("World 54") << 19 << 54 << false;
    QTest::newRow("World 56") << 19 << 56 << true;
    QTest::newRow("World 58") << 19 << 58 << true;
    QTest::newRow("World 59") << 19 << 59 << false;
    QTest::newRow("World 60") << 19 << 60 << true;
    QTest::newRow("World 62") << 19 << 62 << false;
    QTest::newRow("World 63") << 19 << 63 << true;
    QTest::newRow("World 69") << 19 << 69 << true;
    QTest::newRow("Farm 29") << 31 << 29 << false;
    QTest::newRow("Farm 30") << 31 << 30 << true;
    // Farm 32 is ignored even though it has a word, so being ignored is not tied to being
    // wordless.
    QTest::newRow("Farm 32 has a word") << 31 << 32 << true;
    QTest::newRow("Farm 33") << 31 << 33 << true;
    QTest::newRow("Farm 40") << 31 << 40 << false;
    QTest::newRow("House 59") << 7 << 59 << false;
}

void ClickRuleTests::ignoredHotspots() {
    QFETCH(int, id);
    QFETCH(int, hotspot);
    QFETCH(bool, ignored);
    QCOMPARE(clickIgnored(id, hotspot), ignored);
}

// Town maps 90, 98 and 101 to 103 onto item 24. The neighbours 89, 91, 97 and 99 keep their own
// number. School 60 shows that a topic with no aliases hands the hotspot back unchanged.
void ClickRuleTests::aliases_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("hotspot");
    QTest::addColumn<int>("item");
    QTest::newRow("Town 24") << 24 << 24 << 24;
    QTest::newRow("Town 89") << 24 << 89 << 89;
    QTest::newRow("Town 90") << 24 << 90 << 24;
    QTest::newRow("Town 91") << 24 << 91 << 91;
    QTest::newRow("Town 97") << 24 << 97 << 97;
    QTest::newRow("Town 98") << 24 << 98 << 24;
    QTest::newRow("Town 99") << 24 << 99 << 99;
    QTest::newRow("Town 101") << 24 << 101 << 24;
    QTest::newRow("Town 102") << 24 << 102 << 24;
    QTest::newRow("Town 103") << 24 << 103 << 24;
    QTest::newRow("School 60") << 11 << 60 << 60;
}

void ClickRuleTests::aliases() {
    QFETCH(int, id);
    QFETCH(int, hotspot);
    QFETCH(int, item);
    // itemForHotspot, called without a person, must give the same item as itemAlias.
    QCOMPARE(itemAlias(id, hotspot), item);
    QCOMPARE(itemForHotspot(id, hotspot), item);
}

// Family turns a hotspot and a person into an item by adding 15 per person. Hotspot 9 gives 9, 24
// and 39 for persons 0, 1 and 2. The expected word depends on that item: hotspot 9 is "son
// grand-père" for Philippe but "son père" for Brigitte. Rows marked dead expect no word.
void ClickRuleTests::familyRenumbering_data() {
    QTest::addColumn<int>("hotspot");
    QTest::addColumn<int>("person");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("dead");
    QTest::addColumn<QString>("word");
    QTest::newRow("Philippe himself") << 0 << 0 << 0 << false << u"Philippe"_s;
    QTest::newRow("grandfather / Philippe") << 9 << 0 << 9 << false << u"son grand-père"_s;
    QTest::newRow("grandfather / Brigitte") << 9 << 1 << 24 << false << u"son père"_s;
    QTest::newRow("grandfather / Robert") << 9 << 2 << 39 << false << u"Robert"_s;
    QTest::newRow("group 11 / Philippe") << 11 << 0 << 11 << true << QString();
    QTest::newRow("group 12 / Philippe") << 12 << 0 << 12 << true << QString();
    QTest::newRow("group 11 / Brigitte") << 11 << 1 << 26 << true << QString();
    QTest::newRow("group 12 / Brigitte") << 12 << 1 << 27 << false << u"ses enfants"_s;
    QTest::newRow("group 13 / Brigitte") << 13 << 1 << 28 << true << QString();
    QTest::newRow("group 14 / Brigitte") << 14 << 1 << 29 << false << u"ses parents"_s;
    QTest::newRow("group 12 / Robert") << 12 << 2 << 42 << false << u"ses petits-enfants"_s;
    QTest::newRow("group 13 / Robert") << 13 << 2 << 43 << true << QString();
    QTest::newRow("group 14 / Robert") << 14 << 2 << 44 << true << QString();
}

void ClickRuleTests::familyRenumbering() {
    QFETCH(int, hotspot);
    QFETCH(int, person);
    QFETCH(int, item);
    QFETCH(bool, dead);
    QFETCH(QString, word);
    // familyItem and the three-argument itemForHotspot must agree. Likewise, familyItemDead must
    // agree with the general itemClickDead for the Family topic.
    QCOMPARE(familyItem(hotspot, person), item);
    QCOMPARE(itemForHotspot(topic_id::Family, hotspot, person), item);
    QCOMPARE(familyItemDead(item), dead);
    QCOMPARE(itemClickDead(topic_id::Family, item), dead);
    // A dead item still has a table entry with an empty word. So the expected optional holds an
    // empty QString rather than being nullopt.
    QCOMPARE(content::word(topic_id::Family, item), std::optional<QString>(word));
}

void ClickRuleTests::familyDeadItemsAreTheWordlessOnes() {
    // The clicks that do nothing are exactly the items listed with no word.
    for (int item = 0; item < 45; ++item) {
        const std::optional<QString> w = word(topic_id::Family, item);
        QVERIFY2(w.has_value(), qPrintable(QString::number(item)));
        QCOMPARE(familyItemDead(item), w->isEmpty());
    }
    // Item 45 lies past the table: it has no entry at all and still counts as dead.
    QVERIFY(familyItemDead(45));
    QVERIFY(!word(topic_id::Family, 45));
}

// The argument order is topic, clicked item, question item. Time's rows split its items into 0 to
// 9 and 10 onward, and a click in the other half from the question is ignored. In Family, a click
// on a dead item (26 or 44) is ignored, while 27 on question 3 counts. House has no groups, so 3
// on 12 counts.
void ClickRuleTests::quizClicks_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("question");
    QTest::addColumn<bool>("ignored");
    QTest::newRow("weather on weather") << 15 << 3 << 7 << false;
    QTest::newRow("first and last weather") << 15 << 0 << 9 << false;
    QTest::newRow("weather on clock") << 15 << 3 << 12 << true;
    QTest::newRow("clock on weather") << 15 << 12 << 3 << true;
    QTest::newRow("border 9 on 10") << 15 << 9 << 10 << true;
    QTest::newRow("border 10 on 9") << 15 << 10 << 9 << true;
    QTest::newRow("clock on clock") << 15 << 19 << 16 << false;
    QTest::newRow("Family dead item") << 5 << 26 << 3 << true;
    QTest::newRow("Family item 27") << 5 << 27 << 3 << false;
    QTest::newRow("Family item 44") << 5 << 44 << 40 << true;
    QTest::newRow("House has no groups") << 7 << 3 << 12 << false;
}

void ClickRuleTests::quizClicks() {
    QFETCH(int, id);
    QFETCH(int, clicked);
    QFETCH(int, question);
    QFETCH(bool, ignored);
    QCOMPARE(quizClickIgnored(id, clicked, question), ignored);
}

// FoodAndDrink items 0 to 35 act in Words mode and 36 onward do not. Its hotspots give no clicks
// outside Words mode at all. Town acts at 50 and also outside Words mode.
void ClickRuleTests::foodAndDrinkActsInWordsModeOnly() {
    QVERIFY(wordsModeClickActs(topic_id::FoodAndDrink, 0));
    QVERIFY(wordsModeClickActs(topic_id::FoodAndDrink, 35));
    QVERIFY(!wordsModeClickActs(topic_id::FoodAndDrink, 36));
    QVERIFY(!wordsModeClickActs(topic_id::FoodAndDrink, 50));
    QVERIFY(!hotspotClicksOutsideWordsMode(topic_id::FoodAndDrink));
    QVERIFY(wordsModeClickActs(topic_id::Town, 50));
    QVERIFY(hotspotClicksOutsideWordsMode(topic_id::Town));
}

// Body hotspot 32 exists but is for Write mode only and has no word. Body 31 and Europe 32 show
// that the rule is tied to both the topic and the number.
void ClickRuleTests::bodyHotspot32IsForWriteModeOnly() {
    QVERIFY(hasHotspot(topic_id::Body, 32));
    QVERIFY(hotspotWriteModeOnly(topic_id::Body, 32));
    QVERIFY(!hotspotWriteModeOnly(topic_id::Body, 31));
    QVERIFY(!hotspotWriteModeOnly(topic_id::Europe, 32));
    QVERIFY(!word(topic_id::Body, 32).has_value());
}

void ClickRuleTests::alphabetRecordingsByCharacterCode() {
    // Alphabet item n uses recording number 'A' + n, so 0 gives 65 and 25 gives 90. Zoo item 25
    // keeps 25.
    for (int item = 0; item < 26; ++item) QCOMPARE(wordRecordingNumber(topic_id::Alphabet, item), 'A' + item);
    QCOMPARE(wordRecordingNumber(topic_id::Zoo, 25), 25);
}

void ClickRuleTests::otherTopicsFollowTheTemplate() {
    // Only the topics with a rule of their own carry one; a rule set on the wrong topic shows here.
    const std::set<int> withRules = {topic_id::Family, topic_id::Time,    topic_id::Body, topic_id::Europe,
                                     topic_id::World,  topic_id::Shops,   topic_id::Town, topic_id::FoodAndDrink,
                                     topic_id::Farm,   topic_id::Alphabet};
    for (const TopicRecord& record : topics()) {
        const ClickRules& rules = record.clickRules;
        // A topic carries a rule when any field differs from its default: a non-empty list, a
        // non-zero stride or offset, a set flag, or a writeModeOnlyHotspot of 0 or more, since -1
        // means unset.
        const bool any = !rules.ignoredHotspots.empty() || !rules.aliases.empty() || rules.personStride != 0 ||
                         !rules.deadItems.empty() || rules.wordsModeOnlyItems || !rules.quizGroups.empty() ||
                         rules.writeModeOnlyHotspot >= 0 || rules.signsCountAsShops || rules.wordRecordingOffset != 0;
        // count() on a std::set is 0 or 1. So "any" must be true exactly for the ten listed
        // topics.
        QCOMPARE(any, withRules.count(record.id) == 1);
    }
    // "any" alone does not say which rule a topic carries, so signsCountAsShops is pinned to Shops
    // directly.
    QVERIFY(topic(topic_id::Shops).clickRules.signsCountAsShops);
}

PARLAVISTA_TEST(ClickRuleTests)

#include "ClickRuleTests.moc"
