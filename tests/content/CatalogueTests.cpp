// SPDX-License-Identifier: GPL-3.0-or-later
// The topic catalogue: placement and captions on the index, tooltip titles, hotspots, sentence
// styles and sequences, and the consistency of each topic's folder and file stems.
#include "support/TestRunner.h"

#include "content/Catalogue.h"
#include "content/Vocabulary.h"

#include <QtTest>

#include <algorithm>
#include <set>

using namespace content;
using namespace Qt::StringLiterals;

// Qt Test fixture for the topic catalogue. Each private slot runs as one test. A slot that has a
// _data twin runs once for every row the twin adds, and reads that row's values with QFETCH.
class CatalogueTests : public QObject {
    Q_OBJECT

private slots:
    void recordsAreInTopicOrder();
    void indexColumnsAreNumberedWithoutGaps();
    void windowCaptionNamesTheTopic();
    void seasonsCaptionsKeepTheirSpaces();
    void titles_data();
    void titles();
    void polishHintsAreTheEightPictureTitles();
    void tooltipTitlesHaveOneSpaceEachSide();
    void hotspotCounts_data();
    void hotspotCounts();
    void filesFollowFolderAndPrefix();
    void sentenceStyleMatchesPicturePattern();
    void sentenceSequences();
    void everySequencedSentenceExists();
    void delays_data();
    void delays();
};

// The catalogue must be indexable by id. Entry id sits at position id, holds that same id and has
// a non-empty form name. The last three checks tie named ids to their form names, so a reordered
// table fails here first.
void CatalogueTests::recordsAreInTopicOrder() {
    QCOMPARE(int(topics().size()), TopicCount);
    for (int id = 0; id < TopicCount; ++id) {
        QCOMPARE(topic(id).id, id);
        QVERIFY2(!topic(id).formName.isEmpty(), qPrintable(QString::number(id)));
    }
    QCOMPARE(topic(topic_id::House).formName, u"House"_s);
    QCOMPARE(topic(topic_id::Alphabet).formName, u"Alphabet"_s);
    QCOMPARE(topic(topic_id::FoodAndDrink).formName, u"FoodAndDrink"_s);
}

void CatalogueTests::indexColumnsAreNumberedWithoutGaps() {
    // Each heading lists its topics in rows 1, 2, 3 ... with no row taken twice.
    const int topicsPerColumn[3] = {11, 13, 12};
    // The expected counts are 11 + 13 + 12 = 36, one per topic 0 to 35. A topic put in no column,
    // or in a fourth one, therefore makes at least one column come out short.
    for (int column = 0; column < 3; ++column) {
        std::vector<int> rows;
        for (const TopicRecord& record : topics())
            if (record.indexColumn == column) rows.push_back(record.indexRow);
        // Sorting first lets the loop below compare position i with row i + 1. A gap such as 1, 2,
        // 4 fails at the third place, and so does a repeat such as 1, 2, 2.
        std::sort(rows.begin(), rows.end());
        QCOMPARE(int(rows.size()), topicsPerColumn[column]);
        for (int i = 0; i < int(rows.size()); ++i) QCOMPARE(rows[std::size_t(i)], i + 1);
    }
    // These spot checks pin placements that the gap check can't see. House is first in its column
    // and Alphabet is fourth in the middle column. Zoo is twelfth in the third column, which holds
    // twelve topics, so it is also last there.
    QCOMPARE(topic(topic_id::House).indexRow, 1);
    QCOMPARE(topic(topic_id::Alphabet).indexColumn, 1);
    QCOMPARE(topic(topic_id::Alphabet).indexRow, 4);
    QCOMPARE(topic(topic_id::Zoo).indexColumn, 2);
    QCOMPARE(topic(topic_id::Zoo).indexRow, 12);
}

// The window caption is the fixed "Parlavista - " prefix followed by the index caption, character
// for character, for every topic except Seasons.
void CatalogueTests::windowCaptionNamesTheTopic() {
    for (const TopicRecord& record : topics()) {
        if (record.id == topic_id::Seasons) continue;  // its window caption is spaced differently from its index label
        QCOMPARE(record.windowCaption, u"Parlavista - "_s + record.indexCaption);
    }
    // Checking two captions by value shows that accents and the question mark are kept in the
    // index caption, and the loop above carries them into the window caption.
    QCOMPARE(topic(topic_id::Going).indexCaption, u"Où aller?"_s);
    QCOMPARE(topic(topic_id::LivingRoom).indexCaption, u"La salle de séjour"_s);
}

// Seasons is compared exactly because of its spacing. The index caption has four leading spaces
// and three after "mois,". The window caption has five spaces after the dash, and its inner run
// shrinks to one. The smaller checks after the two full comparisons point at which run changed.
// The English title's inner double space is allowed, because the tooltip check only looks at the
// ends.
void CatalogueTests::seasonsCaptionsKeepTheirSpaces() {
    const TopicRecord& seasons = topic(topic_id::Seasons);
    QCOMPARE(seasons.indexCaption, u"    Les saisons, les mois,   les jours et les dates"_s);
    QCOMPARE(seasons.windowCaption, u"Parlavista -     Les saisons, les mois, les jours et les dates"_s);
    QVERIFY(seasons.indexCaption.startsWith(u"    L"_s));
    QVERIFY(seasons.indexCaption.contains(u"mois,   les"_s));
    QVERIFY(seasons.windowCaption.contains(u"-     Les"_s));
    QCOMPARE(seasons.titleEnglish, u" Seasons, Months,  Days and Dates "_s);
}

// Each row gives an id and the expected title in each language. An empty Polish title marks a
// topic that shows the Polish hint instead, and titles() checks that through polishHint.
void CatalogueTests::titles_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("spanish");
    QTest::addColumn<QString>("polish");

    QTest::newRow("Bathroom") << 0 << u" The Bathroom "_s << u" Das Badezimmer "_s << u" El baño "_s << QString();
    // Jobs 1 to 3 differ in English, German and Spanish but share one Polish title.
    QTest::newRow("Jobs1") << 8 << u" Jobs 1 "_s << u" Berufe 1 "_s << u" Ocupaciones 1 "_s << u" Zawody "_s;
    QTest::newRow("Jobs2") << 9 << u" Jobs 2 "_s << u" Berufe 2 "_s << u" Ocupaciones 2 "_s << u" Zawody "_s;
    QTest::newRow("Jobs3") << 10 << u" Jobs 3 "_s << u" Berufe 3 "_s << u" Ocupaciones 3 "_s << u" Zawody "_s;
    QTest::newRow("Time") << 15 << u" Time and Weather "_s << u" Die Uhrzeit und das Wetter "_s
                          << u" La hora y el tiempo "_s << u" Czas i pogoda "_s;
    QTest::newRow("Going") << 34 << u" Which way? "_s << u" Wohin? "_s << u" ¿A donde? "_s << u" Przyimki "_s;
    QTest::newRow("Alphabet") << 35 << u" The Alphabet "_s << u" Das Alphabet "_s << u" El alfabeto "_s
                              << u" Alfabet "_s;
}

void CatalogueTests::titles() {
    QFETCH(int, id);
    QFETCH(QString, english);
    QFETCH(QString, german);
    QFETCH(QString, spanish);
    QFETCH(QString, polish);
    const TopicRecord& record = topic(id);
    QCOMPARE(record.titleEnglish, english);
    QCOMPARE(record.titleGerman, german);
    QCOMPARE(record.titleSpanish, spanish);
    QCOMPARE(record.titlePolish, polish);
    // polishHint must be set exactly when the expected Polish title is empty. So Bathroom's row
    // expects true and every other row expects false.
    QCOMPARE(record.polishHint, polish.isEmpty());
}

// The loop checks the pairing both ways: a hint goes with an empty title, and no hint goes with a
// title. The hinted ids must then equal the eight listed ones. Because std::set sorts its
// contents, the comparison does not depend on the order of the list.
void CatalogueTests::polishHintsAreTheEightPictureTitles() {
    std::set<int> hinted;
    for (const TopicRecord& record : topics()) {
        if (record.polishHint) {
            hinted.insert(record.id);
            QVERIFY(record.titlePolish.isEmpty());
        } else {
            QVERIFY2(!record.titlePolish.isEmpty(), qPrintable(record.formName));
        }
    }
    const std::set<int> expected = {topic_id::Bathroom, topic_id::Pets,  topic_id::Shape, topic_id::Seasons,
                                    topic_id::Body,     topic_id::World, topic_id::Town,  topic_id::Clothes};
    QCOMPARE(hinted, expected);
}

void CatalogueTests::tooltipTitlesHaveOneSpaceEachSide() {
    // A title passes only with exactly one leading and one trailing space and something in
    // between. " Zawody " passes. "  Zawody " and "Zawody " fail. A title of just " " or "  "
    // fails the length test.
    const auto spaced = [](const QString& title) {
        return title.size() > 2 && title.startsWith(u' ') && title.endsWith(u' ') && !title.startsWith(u"  "_s) &&
               !title.endsWith(u"  "_s);
    };
    for (const TopicRecord& record : topics()) {
        QVERIFY2(spaced(record.titleEnglish), qPrintable(record.formName));
        QVERIFY2(spaced(record.titleGerman), qPrintable(record.formName));
        QVERIFY2(spaced(record.titleSpanish), qPrintable(record.formName));
        // The Polish title is only checked when no hint replaces it, since hinted topics carry an
        // empty one.
        QVERIFY2(record.polishHint || spaced(record.titlePolish), qPrintable(record.formName));
    }
}

void CatalogueTests::hotspotCounts_data() {
    // The number of hotspots of each topic's page, topic 0 to 35.
    const int counts[TopicCount] = {45, 53, 62, 57, 54, 15, 21,  67, 19, 18, 18, 69, 19, 54, 24, 20, 33, 54,
                                    72, 70, 33, 25, 30, 18, 103, 41, 21, 26, 34, 51, 40, 58, 27, 32, 17, 26};
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("count");
    // Row names come from each topic's form name, so a failure names the topic. counts[id] lines
    // up with id because the array lists topics 0 to 35 in order.
    for (int id = 0; id < TopicCount; ++id) QTest::newRow(qPrintable(topic(id).formName)) << id << counts[id];
}

void CatalogueTests::hotspotCounts() {
    QFETCH(int, id);
    QFETCH(int, count);
    const std::vector<int>& items = topic(id).hotspotItems;
    QCOMPARE(int(items.size()), count);
    // adjacent_find with greater_equal finds the first neighbouring pair whose earlier item is not
    // smaller than the later one. Finding none means the items strictly increase, which rules out
    // both repeats and reversals.
    QVERIFY(std::adjacent_find(items.begin(), items.end(), std::greater_equal<int>()) == items.end());
    // The smallest expected count is 15, and QCOMPARE returns on a size mismatch. So front()
    // always has an element by this point. The items must start at 0.
    QVERIFY(items.front() == 0);
}

void CatalogueTests::filesFollowFolderAndPrefix() {
    // Every recording and picture name of a topic lies in its folder and starts with its prefix.
    for (const TopicRecord& record : topics()) {
        // Bathroom shows how the stem is built. Its folder is "Bathroom" and its prefix is "Bath",
        // giving the stem "Bathroom\\Bath". So the welcome sound must be "Bathroom\\Bath001.wav"
        // and the word stem "Bathroom\\Bath1".
        const QString stem = record.contentFolder + u'\\' + record.soundPrefix;
        // QVERIFY2 takes a const char*. The UTF-8 bytes are kept in a named QByteArray so that the
        // pointer stays valid for every check in this iteration.
        const QByteArray formName = record.formName.toUtf8();
        const char* name = formName.constData();
        QVERIFY2(record.welcomeSound == stem + u"001.wav"_s, name);
        // Alphabet's word recordings use the bare stem with no "1", and Alphabet has no sentence
        // recordings at all.
        if (record.id == topic_id::Alphabet) {
            QCOMPARE(record.wordSoundStem, stem);
            QVERIFY(record.sentenceSoundStem.isEmpty());
        } else {
            QVERIFY2(record.wordSoundStem == stem + u"1"_s, name);
            // Clothes alone appends "2" instead of "20" to its sentence stem.
            const QString sentenceSuffix = record.id == topic_id::Clothes ? u"2"_s : u"20"_s;
            QVERIFY2(record.sentenceSoundStem == stem + sentenceSuffix, name);
        }
        // Numbers and Alphabet have no background picture. Every other topic's picture is named
        // Background and sits in its folder, with any extension: Kitchen uses .jpg and Bathroom
        // uses .bmp, as checked below.
        if (record.id == topic_id::Numbers || record.id == topic_id::Alphabet)
            QVERIFY(record.backgroundPicture.isEmpty());
        else
            QVERIFY2(record.backgroundPicture.startsWith(record.contentFolder + u"\\Background."_s), name);
        // Only Inset topics have a sentence picture stem, so only theirs is checked to lie inside
        // the folder.
        if (record.sentenceStyle == SentenceStyle::Inset)
            QVERIFY2(record.sentencePictureStem.startsWith(record.contentFolder + u'\\'), name);
    }
    QCOMPARE(topic(topic_id::Bathroom).soundPrefix, u"Bath"_s);
    QCOMPARE(topic(topic_id::LivingRoom).contentFolder, u"Living"_s);
    QCOMPARE(topic(topic_id::Musical).contentFolder, u"Music"_s);
    QCOMPARE(topic(topic_id::Kitchen).backgroundPicture, u"Kitchen\\Background.jpg"_s);
    QCOMPARE(topic(topic_id::Bathroom).backgroundPicture, u"Bathroom\\Background.bmp"_s);
}

// The Inset style goes with both a sentence picture stem and an extension, and every other style
// goes with neither. "inset != isEmpty()" is true exactly when the two agree. The named topics
// then pin each of the four styles. Transport's stem shows that the file part may differ in case
// from the folder name.
void CatalogueTests::sentenceStyleMatchesPicturePattern() {
    for (const TopicRecord& record : topics()) {
        const bool inset = record.sentenceStyle == SentenceStyle::Inset;
        QVERIFY2(inset != record.sentencePictureStem.isEmpty(), qPrintable(record.formName));
        QVERIFY2(inset != record.sentencePictureExt.isEmpty(), qPrintable(record.formName));
    }
    QCOMPARE(topic(topic_id::Family).sentenceStyle, SentenceStyle::Special);
    QCOMPARE(topic(topic_id::Alphabet).sentenceStyle, SentenceStyle::None);
    QCOMPARE(topic(topic_id::House).sentenceStyle, SentenceStyle::Frames);
    QCOMPARE(topic(topic_id::Going).sentenceStyle, SentenceStyle::Frames);
    QCOMPARE(topic(topic_id::Farm).sentenceStyle, SentenceStyle::Inset);
    QCOMPARE(topic(topic_id::Subjects).sentencePictureStem, u"Subjects\\Subjects2"_s);
    QCOMPARE(topic(topic_id::Transport).sentencePictureStem, u"Transport\\transport"_s);
    QCOMPARE(topic(topic_id::Leisure).sentencePictureExt, u".bmp"_s);
}

// Most topics step through sentences 0 to 7 in order. House skips 2, School skips 5, and Alphabet
// has no sentences.
void CatalogueTests::sentenceSequences() {
    const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7};
    for (const TopicRecord& record : topics()) {
        switch (record.id) {
            case topic_id::House:
                QCOMPARE(record.sentenceSequence, (std::vector<int>{0, 1, 3, 4, 5, 6, 7}));
                break;
            case topic_id::School:
                QCOMPARE(record.sentenceSequence, (std::vector<int>{0, 1, 2, 3, 4, 6, 7}));
                break;
            case topic_id::Alphabet:
                QVERIFY(record.sentenceSequence.empty());
                break;
            default:
                QVERIFY2(record.sentenceSequence == all, qPrintable(record.formName));
        }
    }
}

void CatalogueTests::everySequencedSentenceExists() {
    // Sentences mode steps through exactly the sentences the topic's table holds.
    for (const TopicRecord& record : topics()) {
        // Every step of the sequence must exist in the topic's sentence table.
        for (int s : record.sentenceSequence)
            QVERIFY2(sentence(record.id, s).has_value(), qPrintable(record.formName + u' ' + QString::number(s)));
        // The sorted copy must equal sentenceIndices, so the table holds no sentence that the
        // sequence leaves out. This also expects sentenceIndices to come back in ascending order.
        std::vector<int> sequence = record.sentenceSequence;
        std::sort(sequence.begin(), sequence.end());
        QVERIFY2(sentenceIndices(record.id) == sequence, qPrintable(record.formName));
    }
    // The skipped numbers are confirmed absent. An empty optional converts to false, so the
    // negation passes only when there is no sentence.
    QVERIFY(!sentence(topic_id::House, 2));
    QVERIFY(!sentence(topic_id::School, 5));
    QVERIFY(!sentence(topic_id::Alphabet, 0));
}

// The delays are in milliseconds. House's sound delay is 20 where the other rows have 500.
// Alphabet has 0 for both delays.
void CatalogueTests::delays_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("soundDelay");
    QTest::addColumn<int>("dialogDelay");
    QTest::newRow("Bathroom") << 0 << 500 << 1500;
    QTest::newRow("Family") << 5 << 500 << 2000;
    QTest::newRow("Pets") << 6 << 500 << 2500;
    QTest::newRow("House") << 7 << 20 << 3000;
    QTest::newRow("Subjects") << 12 << 500 << 3500;
    QTest::newRow("Body") << 17 << 500 << 1800;
    QTest::newRow("Shops") << 23 << 500 << 2500;
    QTest::newRow("Going") << 34 << 500 << 1500;
    QTest::newRow("Alphabet") << 35 << 0 << 0;
}

void CatalogueTests::delays() {
    QFETCH(int, id);
    QFETCH(int, soundDelay);
    QFETCH(int, dialogDelay);
    QCOMPARE(topic(id).soundDelayMs, soundDelay);
    QCOMPARE(topic(id).dialogDelayMs, dialogDelay);
}

PARLAVISTA_TEST(CatalogueTests)

#include "CatalogueTests.moc"
