// SPDX-License-Identifier: GPL-3.0-or-later
// The layout file reader (what it keeps, what it skips and reports) and the page variant tables
// checked against the catalogue.
#include <QTest>

#include "content/Catalogue.h"
#include "content/PageVariants.h"
#include "support/TestMain.h"
#include "topic/PageLayout.h"

namespace id = content::topic_id;

namespace {

// A House layout with one entry of each kind.
layout::PageLayout houseLayout() {
    // Every section of the layout gets at least one entry, so a round trip through write and read
    // would show any section that the writer drops or the reader misreads.
    layout::PageLayout l;
    // Boxes are left, top, width and height in twips, and items 6 and 12 are hotspots the House
    // page has.
    l.hotspots[6] = {{3000, 3000, 1500, 1200}, {}};
    l.hotspots[12] = {{6000, 3000, 1500, 1200}, {}};
    // The frame of item 6 is its hotspot grown by 30 on each side: 3000 - 30 = 2970, 1500 + 60 =
    // 1560 and 1200 + 60 = 1260.
    l.frames[6] = {2970, 2970, 1560, 1260};
    l.arrows[0] = {{300, 300, 450, 450}, QStringLiteral("House\\Arrow0.gif")};
    // House accepts sentence frames 0 and 7, while the faults table shows that it refuses sentence
    // frame 2.
    l.sentenceFrames[0] = {2000, 2000, 3000, 3000};
    l.sentenceFrames[7] = {8000, 1000, 3000, 2000};
    // Overlays are keyed by control name, not by number, and they carry a picture path written
    // with a backslash as the layout files use it.
    l.overlays[QStringLiteral("Picture3")] = {{5000, 4000, 1200, 900}, QStringLiteral("House\\Overlay3.gif")};
    return l;
}

// Builds the outer object the reader expects, with a format string and a version (1 unless given),
// then splices the sections in as raw text. The sections must therefore be comma-separated members
// without braces: passing the hotspot list alone yields an object with three members, format,
// version and hotspots.
QByteArray wrap(const QByteArray& sections, int version = 1) {
    return "{\"format\": \"Parlavista page layout\", \"version\": " + QByteArray::number(version) + ", " + sections +
           "}";
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Writing for House and reading the bytes back must report no problems and give a layout
    // equal, section by section, to the one that was written.
    void writtenLayoutReadsBackWithoutProblems() {
        const layout::PageLayout written = houseLayout();
        const layout::ReadResult read = layout::read(layout::write(written, id::House), id::House);
        QCOMPARE(read.problems, QStringList());
        QVERIFY(read.layout == written);
    }

    // Each row expects exactly one problem, matched by the substring in the problem column, and
    // the number of hotspots that survive. That number is 0 when the whole file or its only entry
    // is refused, and 1 when the fault touches something other than the good entry.
    void faultsAreSkippedAndReported_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("hotspotsKept");
        QTest::addColumn<QString>("problem");  // a part of the one expected problem

        // An entry that is valid on House; rows splice it next to a fault to show that the fault
        // does not take the good entry with it.
        const QByteArray good = "{\"item\": 6, \"left\": 3000, \"top\": 3000, \"width\": 1500, \"height\": 1200}";
        QTest::newRow("not JSON") << id::House << QByteArray("{\"hotspots\": [") << 0 << "not JSON";
        // An empty file is reported like broken JSON, not read as an empty layout.
        QTest::newRow("empty file") << id::House << QByteArray() << 0 << "not JSON";
        QTest::newRow("a list, not an object") << id::House << QByteArray("[1, 2]") << 0 << "not a JSON object";
        // The length 18 is passed so that the two zero bytes and the text after them stay in the
        // array; a plain C string would end at the first zero.
        QTest::newRow("binary garbage") << id::House << QByteArray("\x89PNG\r\n\x1a\n\0\0garbage", 18) << 0
                                        << "not JSON";
        // An unknown top-level member is reported, but the rest of the file is still read, so the
        // good hotspot is kept.
        QTest::newRow("unknown section") << id::House << wrap("\"doors\": [], \"hotspots\": [" + good + "]") << 1
                                         << "unknown member \"doors\"";
        // A section that is an object instead of a list is dropped whole.
        QTest::newRow("section not a list") << id::House << wrap("\"hotspots\": {\"item\": 6}") << 0 << "not a list";
        // A non-object entry is skipped on its own, and the good entry after it is kept.
        QTest::newRow("entry not an object")
            << id::House << wrap("\"hotspots\": [5, " + good + "]") << 1 << "not an object";
        // Item 5 is not a hotspot of House, so only that entry goes and the good one stays.
        QTest::newRow("no such hotspot on the page")
            << id::House
            << wrap("\"hotspots\": [" + good +
                    ", {\"item\": 5, \"left\": 0, \"top\": 0, \"width\": 15, \"height\": 15}]")
            << 1 << "no item 5";
        QTest::newRow("item missing") << id::House
                                      << wrap(
                                             "\"hotspots\": [{\"left\": 0, \"top\": 0, \"width\": 15, \"height\": 15}]")
                                      << 0 << "\"item\" is missing";
        // Coordinates must be whole numbers; 0.5 makes the reader drop the entry, not round it.
        QTest::newRow("fractional number")
            << id::House
            << wrap("\"hotspots\": [{\"item\": 6, \"left\": 0.5, \"top\": 0, \"width\": 15, \"height\": 15}]") << 0
            << "\"left\" is missing or not a whole number";
        // A number written as text is refused, not converted.
        QTest::newRow("number as text")
            << id::House
            << wrap("\"hotspots\": [{\"item\": 6, \"left\": \"10\", \"top\": 0, \"width\": 15, \"height\": 15}]") << 0
            << "\"left\"";
        // Bounds start at zero: a box at -15 lies outside the page even though it would end at 0.
        QTest::newRow("negative position")
            << id::House
            << wrap("\"hotspots\": [{\"item\": 6, \"left\": -15, \"top\": 0, \"width\": 15, \"height\": 15}]") << 0
            << "not inside";
        // A box must have a positive size, so a width of 0 counts as not inside.
        QTest::newRow("zero width")
            << id::House << wrap("\"hotspots\": [{\"item\": 6, \"left\": 0, \"top\": 0, \"width\": 0, \"height\": 15}]")
            << 0 << "not inside";
        // Its right edge is 13000 + 936 = 13936, which is past the page width.
        QTest::newRow("past the right edge")
            << id::House
            << wrap("\"hotspots\": [{\"item\": 6, \"left\": 13000, \"top\": 0, \"width\": 936, \"height\": 15}]") << 0
            << "not inside";
        // Its bottom edge is 9000 + 1000 = 10000, which is past the page height.
        QTest::newRow("past the bottom")
            << id::House
            << wrap("\"hotspots\": [{\"item\": 6, \"left\": 0, \"top\": 9000, \"width\": 15, \"height\": 1000}]") << 0
            << "not inside";
        // 1e300 is valid JSON but not a usable whole number, and it is reported under the member's
        // name, as the text case is.
        QTest::newRow("huge number")
            << id::House
            << wrap("\"hotspots\": [{\"item\": 6, \"left\": 1e300, \"top\": 0, \"width\": 15, \"height\": 15}]") << 0
            << "\"left\"";
        // The same item listed twice keeps one copy and reports the repeat.
        QTest::newRow("listed twice") << id::House << wrap("\"hotspots\": [" + good + ", " + good + "]") << 1
                                      << "listed twice";
        // An unknown member inside an entry is only reported; the entry itself is kept.
        QTest::newRow("unknown member of an entry") << id::House
                                                    << wrap(
                                                           "\"hotspots\": [{\"item\": 6, \"colour\": 3, \"left\": 0, "
                                                           "\"top\": 0, \"width\": 15, \"height\": 15}]")
                                                    << 1 << "unknown member \"colour\" ignored";
        // Pets item 3 has a picture path that climbs out of the pictures folder. The picture is
        // refused, but the hotspot still counts, so the fault costs only the picture.
        QTest::newRow("picture outside the folder")
            << id::Pets
            << wrap(
                   "\"hotspots\": [{\"item\": 3, \"left\": 0, \"top\": 0, \"width\": 15, \"height\": 15, \"picture\": "
                   "\"..\\\\..\\\\secret.png\"}]")
            << 1 << "no picture";
        // An absolute path is refused the same way, and the hotspot is kept.
        QTest::newRow("absolute picture") << id::Pets
                                          << wrap(
                                                 "\"hotspots\": [{\"item\": 3, \"left\": 0, \"top\": 0, \"width\": 15, "
                                                 "\"height\": 15, \"picture\": \"/etc/passwd\"}]")
                                          << 1 << "no picture";
        // Sentence frames are checked against the sentence numbers the page has, and House has no
        // sentence frame 2.
        QTest::newRow("House has no sentence frame 2")
            << id::House
            << wrap("\"sentenceFrames\": [{\"sentence\": 2, \"left\": 0, \"top\": 0, \"width\": 15, \"height\": 15}]")
            << 0 << "no sentence frame 2";
        QTest::newRow("inset pages have no sentence frames")
            << id::Zoo
            << wrap("\"sentenceFrames\": [{\"sentence\": 0, \"left\": 0, \"top\": 0, \"width\": 15, \"height\": 15}]")
            << 0 << "no sentence frame 0";
        // Overlay names are checked per page, and Zoo has no overlay picture to place.
        QTest::newRow("overlay on a page without overlays")
            << id::Zoo
            << wrap("\"overlays\": [{\"name\": \"Picture2\", \"left\": 0, \"top\": 0, \"width\": 15, \"height\": 15}]")
            << 0 << "not an overlay picture";
        // A newer version is reported, yet the file is still read and its hotspot kept; the same
        // holds for the missing version, the wrong format and another topic's file below.
        QTest::newRow("newer version") << id::House << wrap("\"hotspots\": [" + good + "]", 2) << 1 << "version 2";
        QTest::newRow("no version") << id::House
                                    << QByteArray("{\"format\": \"Parlavista page layout\", \"hotspots\": [" + good +
                                                  "]}")
                                    << 1 << "\"version\" is missing";
        QTest::newRow("another kind of file")
            << id::House << QByteArray("{\"format\": \"x\", \"version\": 1, \"hotspots\": [" + good + "]}") << 1
            << "\"format\"";
        QTest::newRow("another topic's file")
            << id::House
            << QByteArray(
                   "{\"format\": \"Parlavista page layout\", \"version\": 1, \"topic\": \"Zoo\", \"hotspots\": [" +
                   good + "]}")
            << 1 << "\"topic\" is not \"House\"";
    }
    // Reads each row for its topic and checks the surviving hotspot count, that exactly one
    // problem was reported and that it contains the expected text. When the text is not found,
    // QVERIFY2 prints the actual problem.
    void faultsAreSkippedAndReported() {
        QFETCH(int, topicId);
        QFETCH(QByteArray, json);
        QFETCH(int, hotspotsKept);
        QFETCH(QString, problem);
        const layout::ReadResult read = layout::read(json, topicId);
        QCOMPARE(int(read.layout.hotspots.size()), hotspotsKept);
        QCOMPARE(read.problems.size(), 1);
        QVERIFY2(read.problems.first().contains(problem), qPrintable(read.problems.first()));
    }

    // Town keeps the overlay and arrow picture paths exactly as written, one with a backslash and
    // one with a forward slash, so the reader does not rewrite separators.
    void overlayAndArrowPicturesAreKept() {
        const layout::ReadResult read =
            layout::read(wrap("\"overlays\": [{\"name\": \"Picture2\", \"left\": 15, \"top\": 30, \"width\": 450, "
                              "\"height\": 300, \"picture\": \"Town\\\\Church.gif\"}],"
                              "\"arrows\": [{\"item\": 0, \"left\": 15, \"top\": 30, \"width\": 450, \"height\": 300, "
                              "\"picture\": \"Town/Arrow.gif\"}]"),
                         id::Town);
        QCOMPARE(read.problems, QStringList());
        QCOMPARE(read.layout.overlays.at(QStringLiteral("Picture2")).picture, QStringLiteral("Town\\Church.gif"));
        // Box fields follow the order left, top, width, height.
        QCOMPARE(read.layout.overlays.at(QStringLiteral("Picture2")).box, (layout::Box{15, 30, 450, 300}));
        QCOMPARE(read.layout.arrows.at(0).picture, QStringLiteral("Town/Arrow.gif"));
    }

    void specialPagesPlaceTheirOwnControls() {
        // Family's name tags and person pictures, a restaurant answer box: kept by name and
        // written back; a name the page does not have is skipped.
        layout::PageLayout family;
        // Controls are keyed by control name with an index in parentheses; PersonLabel(1) has no
        // picture and Image1(3) has one.
        family.controls[QStringLiteral("PersonLabel(1)")] = {{4000, 7000, 1200, 300}, {}};
        family.controls[QStringLiteral("Image1(3)")] = {{6000, 1000, 3000, 5000},
                                                        QStringLiteral("Family\\Person3.gif")};
        const layout::ReadResult read = layout::read(layout::write(family, id::Family), id::Family);
        QCOMPARE(read.problems, QStringList());
        QVERIFY(read.layout == family);

        // FoodAndDrink knows QuizFrame(35) but not QuizFrame(36) or PersonLabel(0). One control is
        // kept and two problems are reported, the first one for QuizFrame(36).
        const layout::ReadResult food = layout::read(
            wrap("\"controls\": [{\"name\": \"QuizFrame(35)\", \"left\": 15, \"top\": 30, \"width\": 450, \"height\": "
                 "300},"
                 "{\"name\": \"QuizFrame(36)\", \"left\": 15, \"top\": 30, \"width\": 450, \"height\": 300},"
                 "{\"name\": \"PersonLabel(0)\", \"left\": 15, \"top\": 30, \"width\": 450, \"height\": 300}]"),
            id::FoodAndDrink);
        // The size of controls is a size_t, hence the cast of the expected count.
        QCOMPARE(food.layout.controls.size(), size_t(1));
        QCOMPARE(food.layout.controls.at(QStringLiteral("QuizFrame(35)")).box, (layout::Box{15, 30, 450, 300}));
        QCOMPARE(food.problems.size(), 2);
        QVERIFY(food.problems.first().contains(QStringLiteral("not a control of this page")));
        // A page without machinery of its own has no controls to place.
        QVERIFY(variants::ownControlNames(id::Zoo).empty());
        // Shops owns Label1(9) but not Label1(4), so ownership is decided per index and not per
        // control name.
        QVERIFY(variants::isOwnControl(id::Shops, QStringLiteral("Label1(9)")));
        QVERIFY(!variants::isOwnControl(id::Shops, QStringLiteral("Label1(4)")));  // no sign, no shop
        QVERIFY(variants::isOwnControl(id::Seasons, QStringLiteral("Label4")));
    }

    // The padding appends MaxFileBytes spaces to a valid file, so the file is always over the
    // limit, and the size is the only problem reported.
    void oversizedFileIsNotRead() {
        QByteArray big = wrap("\"hotspots\": []");
        big.append(QByteArray(int(layout::MaxFileBytes), ' '));
        const layout::ReadResult read = layout::read(big, id::House);
        QCOMPARE(read.problems.size(), 1);
        QVERIFY(read.problems.first().contains("larger"));
    }

    // The layout file sits in the page picture's folder, whose name can differ from the topic's:
    // LivingRoom uses Living and Musical uses Music, with a backslash separator.
    void fileNameIsBesideThePagePicture() {
        QCOMPARE(layout::fileName(id::LivingRoom), QStringLiteral("Living\\Layout.json"));
        QCOMPARE(layout::fileName(id::Musical), QStringLiteral("Music\\Layout.json"));
    }

    // The variant rows agree with the catalogue for every topic.
    void variantsFitTheCatalogue() {
        // Walks every topic id from 0 to TopicCount - 1; row t of the variant table must describe
        // topic t, so the table is indexed by topic id.
        for (int t = 0; t < content::TopicCount; ++t) {
            const content::TopicRecord& record = content::topic(t);
            const variants::PageVariant& v = variants::pageVariant(t);
            QCOMPARE(v.topicId, t);
            // Items with a frame or an arrow must have a hotspot on that page. Items in the none
            // list are expanded too but are exempt; the none list is found by comparing the list's
            // address with &v.none.
            for (const content::ItemRanges* list : {&v.frames, &v.arrows, &v.none}) {
                for (int item : content::expandItems(*list)) {
                    QVERIFY2(content::hasHotspot(t, item) || list == &v.none,
                             qPrintable(QStringLiteral("%1: highlight of item %2 without a hotspot")
                                            .arg(record.formName)
                                            .arg(item)));
                }
            }
            // A page has an inset exactly when its catalogue sentence style is Inset.
            QCOMPARE(v.inset.exists(), record.sentenceStyle == content::SentenceStyle::Inset);
            // Each overlay's sentence must appear exactly once in the page's sentence sequence.
            for (const variants::Overlay& o : v.overlays) {
                QVERIFY(std::count(record.sentenceSequence.begin(), record.sentenceSequence.end(), o.sentence) == 1);
            }
        }
    }

    // Each row pairs a page and an item with the highlight kind the variant table gives it; the
    // kinds are compared as ints.
    void highlightKinds_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("kind");
        const int none = int(variants::Highlight::None), frame = int(variants::Highlight::Frame),
                  arrow = int(variants::Highlight::Arrow);
        QTest::newRow("Bathroom arrow") << id::Bathroom << 0 << arrow;
        QTest::newRow("Bathroom frame") << id::Bathroom << 10 << frame;
        QTest::newRow("Bathroom none") << id::Bathroom << 3 << none;
        QTest::newRow("Bathroom secondary hotspot") << id::Bathroom << 44 << none;
        QTest::newRow("House none") << id::House << 9 << none;
        QTest::newRow("Body arrow") << id::Body << 31 << arrow;
        QTest::newRow("Body hotspot 32") << id::Body << 32 << none;
        QTest::newRow("World below its arrows") << id::World << 3 << none;
        QTest::newRow("Farm arrow") << id::Farm << 29 << arrow;
        QTest::newRow("Town frame") << id::Town << 23 << frame;
    }
    void highlightKinds() {
        QFETCH(int, topicId);
        QFETCH(int, item);
        QFETCH(int, kind);
        // highlightOf takes the page's variant row, not the topic id, and gives the kind for one
        // item.
        QCOMPARE(int(variants::highlightOf(variants::pageVariant(topicId), item)), kind);
    }
};

PARLAVISTA_TEST(LayoutTest)
#include "LayoutTest.moc"
