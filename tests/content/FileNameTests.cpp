// SPDX-License-Identifier: GPL-3.0-or-later
// The names of recordings and pictures built from the catalogue.
#include "support/TestRunner.h"

#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/FileNames.h"

#include <QRegularExpression>
#include <QtTest>

using namespace content;
using namespace Qt::StringLiterals;

namespace {

enum class Kind { Welcome, Word, Sentence, SentencePicture, PagePicture };

// Dispatches on kind to the matching name builder; Welcome and PagePicture take only the topic id,
// so their rows pass 0 for n and it is ignored. The final return is reached only for a value
// outside the enumerators, and its empty QString is the same value the rows without a name expect.
QString nameOf(Kind kind, int topicId, int n) {
    switch (kind) {
        case Kind::Welcome:
            return welcomeSoundName(topicId);
        case Kind::Word:
            return wordSoundName(topicId, n);
        case Kind::Sentence:
            return sentenceSoundName(topicId, n);
        case Kind::SentencePicture:
            return sentencePictureName(topicId, n);
        case Kind::PagePicture:
            return pagePictureName(topicId);
    }
    return {};
}

}  // namespace

// Registers Kind with the meta-type system so that QTest::addColumn<Kind> and QFETCH can store and
// read it in the data table.
Q_DECLARE_METATYPE(Kind)

class FileNameTests : public QObject {
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void houseAndSchoolSentenceRecordings();
    void noRecordingCarriesAThreeDigitItemNumber();
};

// Each row names a builder, a topic id, an item, sentence or picture number, and the exact
// relative path expected with backslash separators; QString() marks cases where the builder
// returns an empty name.
void FileNameTests::names_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    // Word recordings: the stem ends in 1, items below 10 take a 0.
    QTest::newRow("House chimney") << Kind::Word << 7 << 6 << u"House\\House106.wav"_s;
    // Worked case: House is topic 7, so item 12 gives folder House, stem House, then 1, then 12,
    // making House112.wav; item 6 is padded to 06, giving House106.wav.
    QTest::newRow("House window") << Kind::Word << 7 << 12 << u"House\\House112.wav"_s;
    // Topic 0 lives in folder Bathroom but its files start with Bath, so the folder and the sound
    // prefix are separate values.
    QTest::newRow("first word") << Kind::Word << 0 << 0 << u"Bathroom\\Bath100.wav"_s;
    QTest::newRow("Town 99") << Kind::Word << 24 << 99 << u"Town\\Town199.wav"_s;
    QTest::newRow("Jobs1 item 3") << Kind::Word << 8 << 3 << u"Jobs1\\Jobs1103.wav"_s;
    // Item 27 of Family yields Family127.wav; the name depends only on the item number, not on
    // which person it belongs to.
    QTest::newRow("Family Brigitte 12") << Kind::Word << 5 << 27 << u"Family\\Family127.wav"_s;
    QTest::newRow("menu entry 26") << Kind::Word << 29 << 26 << u"FoodAndDrink\\FoodAndDrink126.wav"_s;
    // Alphabet: the character code.
    QTest::newRow("Alphabet A") << Kind::Word << 35 << 0 << u"Alphabet\\Alphabet65.wav"_s;
    // Alphabet uses 65 plus the letter index: J is 65 + 9 = 74, and Z is 65 + 25 = 90, so Alphabet
    // names have two digits and no leading 1.
    QTest::newRow("Alphabet J") << Kind::Word << 35 << 9 << u"Alphabet\\Alphabet74.wav"_s;
    QTest::newRow("Alphabet Z") << Kind::Word << 35 << 25 << u"Alphabet\\Alphabet90.wav"_s;
    // Sentence recordings: stem + s; Clothes' stem is one digit short.
    QTest::newRow("House sentence 0") << Kind::Sentence << 7 << 0 << u"House\\House200.wav"_s;
    QTest::newRow("House sentence 7") << Kind::Sentence << 7 << 7 << u"House\\House207.wav"_s;
    // Clothes' sentence names are stem, 2 and the bare number: sentence 0 gives Clothes20, not
    // Clothes200.
    QTest::newRow("Clothes sentence 0") << Kind::Sentence << 25 << 0 << u"Clothes\\Clothes20.wav"_s;
    QTest::newRow("Clothes sentence 7") << Kind::Sentence << 25 << 7 << u"Clothes\\Clothes27.wav"_s;
    QTest::newRow("Jobs3 sentence 4") << Kind::Sentence << 10 << 4 << u"Jobs3\\Jobs3204.wav"_s;
    QTest::newRow("Alphabet has no sentences") << Kind::Sentence << 35 << 0 << QString();
    // Sentence pictures of Inset topics.
    QTest::newRow("Pets picture 3") << Kind::SentencePicture << 6 << 3 << u"Pets\\pets3.gif"_s;
    QTest::newRow("Clothes picture 3") << Kind::SentencePicture << 25 << 3 << u"Clothes\\Clothes23.bmp"_s;
    // Picture names need not follow the sound prefix: Numbers uses Number and Time uses weather,
    // while Clothes reuses the two-digit sentence form with .bmp.
    QTest::newRow("Numbers picture 0") << Kind::SentencePicture << 13 << 0 << u"Numbers\\Number0.gif"_s;
    QTest::newRow("Time picture 5") << Kind::SentencePicture << 15 << 5 << u"Time\\weather5.gif"_s;
    // House (topic 7) and Family (topic 5) get an empty name, so they have no sentence pictures.
    QTest::newRow("Frames topic") << Kind::SentencePicture << 7 << 3 << QString();
    QTest::newRow("Family") << Kind::SentencePicture << 5 << 3 << QString();
    // Welcome recordings and page pictures.
    QTest::newRow("welcome Bathroom") << Kind::Welcome << 0 << 0 << u"Bathroom\\Bath001.wav"_s;
    QTest::newRow("welcome Jobs2") << Kind::Welcome << 9 << 0 << u"Jobs2\\Jobs2001.wav"_s;
    QTest::newRow("welcome Alphabet") << Kind::Welcome << 35 << 0 << u"Alphabet\\Alphabet001.wav"_s;
    QTest::newRow("page House") << Kind::PagePicture << 7 << 0 << u"House\\Background.jpg"_s;
    QTest::newRow("page FoodAndDrink") << Kind::PagePicture << 29 << 0 << u"FoodAndDrink\\Background.jpg"_s;
    // Zoo's background is a .bmp while the other pages use .jpg; Numbers and Alphabet get no page
    // picture at all.
    QTest::newRow("page Zoo") << Kind::PagePicture << 27 << 0 << u"Zoo\\Background.bmp"_s;
    QTest::newRow("page Numbers") << Kind::PagePicture << 13 << 0 << QString();
    QTest::newRow("page Alphabet") << Kind::PagePicture << 35 << 0 << QString();
}

void FileNameTests::names() {
    QFETCH(Kind, kind);
    QFETCH(int, id);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(nameOf(kind, id, n), expected);
}

// Builds sentence names in the order of each topic's sentenceSequence. House's list lacks House202
// and School's lacks School205, so the sequences skip those sentences and the names follow that
// order.
void FileNameTests::houseAndSchoolSentenceRecordings() {
    const auto recordings = [](int topicId) {
        QStringList names;
        for (int s : topic(topicId).sentenceSequence) names << sentenceSoundName(topicId, s);
        return names;
    };
    QCOMPARE(recordings(topic_id::House),
             QStringList({u"House\\House200.wav"_s, u"House\\House201.wav"_s, u"House\\House203.wav"_s,
                          u"House\\House204.wav"_s, u"House\\House205.wav"_s, u"House\\House206.wav"_s,
                          u"House\\House207.wav"_s}));
    QCOMPARE(recordings(topic_id::School),
             QStringList({u"School\\School200.wav"_s, u"School\\School201.wav"_s, u"School\\School202.wav"_s,
                          u"School\\School203.wav"_s, u"School\\School204.wav"_s, u"School\\School206.wav"_s,
                          u"School\\School207.wav"_s}));
}

void FileNameTests::noRecordingCarriesAThreeDigitItemNumber() {
    // Whatever a click can give, on every page and for every person of Family, the word recording
    // is the prefix followed by 1 and two digits (Alphabet: the two-digit character code).
    for (const TopicRecord& record : topics()) {
        // escape() makes the backslash in the path match literally inside the regular expression.
        const QString prefix = QRegularExpression::escape(record.contentFolder + u'\\' + record.soundPrefix);
        const QRegularExpression pattern(u'^' + prefix +
                                         (record.id == topic_id::Alphabet ? u"\\d\\d"_s : u"1\\d\\d"_s) + u"\\.wav$"_s);
        // Family's item depends on the person as well as the hotspot, so all three persons are
        // tried; every other topic uses person 0 only.
        const int persons = record.id == topic_id::Family ? 3 : 1;
        for (int hotspot : record.hotspotItems) {
            for (int person = 0; person < persons; ++person) {
                // itemForHotspot turns the hotspot number, which on Town goes past 99, into an
                // item. The anchored pattern then proves that every item stays below 100, so no
                // name gets a three-digit tail.
                const QString name = wordSoundName(record.id, itemForHotspot(record.id, hotspot, person));
                QVERIFY2(pattern.match(name).hasMatch(), qPrintable(name));
            }
        }
    }
    // Town, the one page with hotspots above 99, has no hotspot 100 and maps 101 to 103 to 24.
    QVERIFY(!hasHotspot(topic_id::Town, 100));
    // The two-argument call relies on itemForHotspot working without an explicit person. Hotspot
    // 103 maps to item 24, so the expected name is Town124.wav.
    QCOMPARE(wordSoundName(topic_id::Town, itemForHotspot(topic_id::Town, 103)), u"Town\\Town124.wav"_s);
}

PARLAVISTA_TEST(FileNameTests)

#include "FileNameTests.moc"
