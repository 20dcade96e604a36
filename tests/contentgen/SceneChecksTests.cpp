// SPDX-License-Identifier: GPL-3.0-or-later
// The content builder's picture checks on small scenes made here, and the map hotspots on the
// real country outlines: two words drawn alike, a sentence's subject under the Sentences dialog,
// a hotspot too small to point at, a small country's hotspot and ring, Russia astride the date
// line.
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include "content/Catalogue.h"
#include "drawing/MapAtlas.h"
#include "scene/SceneChecks.h"

namespace id = content::topic_id;

namespace {

// A scene of `objects` (JSON: item, box, optional hotspot and drawing keys) for a topic, as the
// loader leaves it: each object's hotspot is its "hotspot" or its box.
scene::Scene sceneOf(int topicId, const QByteArray& objectsJson, const QByteArray& rootJson = "{}") {
    // Builds the scene by hand instead of through the loader, so each check sees exactly the
    // objects the row gives. The file name set here is what every fault message starts with, and
    // the topic decides which words a fault quotes for an item, such as item 9 ("un violon") in
    // Musical.
    scene::Scene s;
    s.file = QStringLiteral("Fixture.json");
    s.topicId = topicId;
    // Root text that is not a JSON object leaves root empty, because a failed
    // QJsonDocument::fromJson gives a null document whose object() is empty.
    s.root = QJsonDocument::fromJson(rootJson).object();
    // Objects text that is not a JSON array gives an empty array and so a scene with no objects.
    // wordsDrawnAlike guards against this by checking for two objects.
    const QJsonArray objects = QJsonDocument::fromJson(objectsJson).array();
    for (int i = 0; i < objects.size(); ++i) {
        const QJsonObject json = objects[i].toObject();
        scene::Object o;
        o.json = json;
        // The place named in faults counts positions in the given array, so objects[1] is the
        // row's second object.
        o.where = QStringLiteral("objects[%1]").arg(i);
        const QJsonValue item = json.value(QStringLiteral("item"));
        // An object may stand for several items, given as an array; a missing "item" reads as 0
        // through toInt.
        if (item.isArray())
            for (const QJsonValue& v : item.toArray()) o.items.push_back(v.toInt());
        else
            o.items.push_back(item.toInt());
        o.box = scene::readBox(json.value(QStringLiteral("box")), o.where);
        // Only the first item takes the "hotspot" key; when it is absent, the box serves as the
        // hotspot.
        o.hotspots[o.items.front()] = json.contains(QStringLiteral("hotspot"))
                                          ? scene::readBox(json.value(QStringLiteral("hotspot")), o.where)
                                          : o.box;
        // Every further item gets the whole box as its hotspot. For example, {"item": [9, 10],
        // "box": [10, 10, 200, 8]} gives both 9 and 10 a hotspot 200 x 8, which is why the "a part
        // too small" row expects two faults.
        for (size_t k = 1; k < o.items.size(); ++k) o.hotspots[o.items[k]] = o.box;
        // If two objects name the same item, the later object's index wins.
        for (int it : o.items) s.objectOfItem[it] = i;
        // Pushed only after the maps are filled; since every array element is pushed, index i is
        // also the object's position in s.objects.
        s.objects.push_back(o);
    }
    return s;
}

QString atlasPath() {
    // The map tests read the real 50m country outlines from the installed world-atlas package
    // under the source directory.
    return QStringLiteral(PARLAVISTA_SOURCE_DIR "/tools/contentgen/node_modules/world-atlas/countries-50m.json");
}

}  // namespace

// QtTest runs each slot once for every row its matching _data slot adds, fetching that row's
// columns by name.
class SceneChecksTests : public QObject {
    Q_OBJECT
private slots:
    void wordsDrawnAlike_data();
    void wordsDrawnAlike();
    void dialogStandsWhereThePageCentresIt();
    void subjectUnderTheDialog_data();
    void subjectUnderTheDialog();
    void hotspotTooSmall_data();
    void hotspotTooSmall();
    void countryHotspotOnItsLand_data();
    void countryHotspotOnItsLand();
    void russiaOnBothSidesOfTheDateLine();
};

void SceneChecksTests::wordsDrawnAlike_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QByteArray>("objects");
    QTest::addColumn<int>("faults");
    // Every string in a row's list must appear in the first fault; an empty list checks only the
    // count.
    QTest::addColumn<QStringList>("named");  // what the first fault must name

    // Musical: 9 un violon, 10 un alto, 11 un violoncelle, 12 une contrebasse.
    QTest::newRow("one icon from two sets, other colour and flip")
        << id::Musical << QByteArray(R"([{"item": 9, "box": [0, 0, 60, 60], "icon": "fe:violin"},
                          {"item": 10, "box": [100, 0, 80, 170], "draw": [{"shape": "icon", "icon": "tw:violin", "color": "#a06020", "flip": true}]}])")
        << 1 << QStringList{QStringLiteral("un violon"), QStringLiteral("un alto"), QStringLiteral("\"violin\"")};
    // Two different icons give no fault. By contrast, the first row counts the same icon name from
    // two sets as one drawing, even with another colour and a flip.
    QTest::newRow("different icons") << id::Musical
                                     << QByteArray(R"([{"item": 9, "box": [0, 0, 60, 60], "icon": "fe:violin"},
                          {"item": 10, "box": [100, 0, 60, 60], "icon": "gi:viola"}])")
                                     << 0 << QStringList{};
    // An icon that is only a 40 x 40 detail of a 200 x 200 object does not make the two objects
    // alike.
    QTest::newRow("the same icon as a small detail of one of them")
        << id::Musical << QByteArray(R"([{"item": 9, "box": [0, 0, 60, 60], "icon": "fe:violin"},
                          {"item": 10, "box": [100, 0, 200, 200], "draw": [{"shape": "icon", "icon": "fe:violin", "box": [100, 0, 40, 40]}]}])")
        << 0 << QStringList{};
    // "sameAs" pointing at the other item accepts the repeat.
    QTest::newRow("marked as one thing drawn twice")
        << id::Musical << QByteArray(R"([{"item": 9, "box": [0, 0, 60, 60], "icon": "fe:violin"},
                          {"item": 10, "box": [100, 0, 60, 60], "icon": "fe:violin", "sameAs": 9}])")
        << 0 << QStringList{};
    // Item 12 has no object in this scene, so the sameAs itself is the fault, and the fault names
    // the key.
    QTest::newRow("sameAs naming an item with no object")
        << id::Musical << QByteArray(R"([{"item": 9, "box": [0, 0, 60, 60], "icon": "fe:violin"},
                          {"item": 10, "box": [100, 0, 60, 60], "icon": "gi:viola", "sameAs": 12}])")
        << 1 << QStringList{QStringLiteral("sameAs")};
    // The same person recipe still counts as reuse when placed in another box and flipped.
    QTest::newRow("the same person recipe in another place")
        << id::Musical
        << QByteArray(
               R"([{"item": 9, "box": [0, 0, 60, 160], "draw": [{"shape": "person", "shirt": "#3070c0", "armLeft": "up"}]},
                          {"item": 10, "box": [300, 0, 60, 160], "draw": [{"shape": "person", "shirt": "#3070c0", "armLeft": "up", "box": [300, 10, 50, 150], "flip": true}]}])")
        << 1 << QStringList{QStringLiteral("person drawing")};
    QTest::newRow("two persons dressed differently")
        << id::Musical
        << QByteArray(R"([{"item": 9, "box": [0, 0, 60, 160], "draw": [{"shape": "person", "shirt": "#3070c0"}]},
                          {"item": 10, "box": [300, 0, 60, 160], "draw": [{"shape": "person", "shirt": "#c03030"}]}])")
        << 0 << QStringList{};
    // Item 12's box is item 11's scaled by 1.5 (80 x 190 to 120 x 285), and so is each part about
    // its box's corner. For example, the rect at x 35 of width 10 becomes 200 + 35 × 1.5 = 252.5
    // of width 15, which is why the two count as one outline.
    QTest::newRow("one outline of plain shapes drawn larger")
        << id::Musical << QByteArray(R"([{"item": 11, "box": [0, 0, 80, 190], "draw": [
                             {"shape": "rect", "box": [35, 0, 10, 80]}, {"shape": "ellipse", "box": [10, 60, 60, 60]},
                             {"shape": "ellipse", "box": [0, 100, 80, 90]}, {"shape": "line", "points": [40, 10, 40, 180]}]},
                          {"item": 12, "box": [200, 0, 120, 285], "draw": [
                             {"shape": "rect", "box": [252.5, 0, 15, 120]}, {"shape": "ellipse", "box": [215, 90, 90, 90]},
                             {"shape": "ellipse", "box": [200, 150, 120, 135]}, {"shape": "line", "points": [260, 15, 260, 270]}]}])")
        << 1
        << QStringList{QStringLiteral("un violoncelle"), QStringLiteral("une contrebasse"),
                       QStringLiteral("plain shapes")};
    // The second outline differs in proportion: its rect is 40 tall rather than 120, and a poly
    // takes the place of the first ellipse and the line.
    QTest::newRow("outlines of other proportions")
        << id::Musical << QByteArray(R"([{"item": 11, "box": [0, 0, 80, 190], "draw": [
                             {"shape": "rect", "box": [35, 0, 10, 80]}, {"shape": "ellipse", "box": [10, 60, 60, 60]},
                             {"shape": "ellipse", "box": [0, 100, 80, 90]}]},
                          {"item": 12, "box": [200, 0, 120, 285], "draw": [
                             {"shape": "rect", "box": [252.5, 0, 15, 40]}, {"shape": "poly", "points": [240, 40, 280, 40, 320, 150, 200, 150]},
                             {"shape": "ellipse", "box": [200, 150, 120, 135]}]}])")
        << 0 << QStringList{};
    // Station: 14 and 31 are both "une valise".
    QTest::newRow("two items of one word")
        << id::Station << QByteArray(R"([{"item": 14, "box": [0, 0, 60, 60], "icon": "fe:luggage"},
                          {"item": 31, "box": [100, 0, 60, 60], "icon": "fe:luggage"}])")
        << 0 << QStringList{};
}

void SceneChecksTests::wordsDrawnAlike() {
    QFETCH(int, topic);
    QFETCH(QByteArray, objects);
    QFETCH(int, faults);
    QFETCH(QStringList, named);
    const scene::Scene s = sceneOf(topic, objects);
    // Without this guard, a fixture that fails to parse would have no objects and would pass every
    // row that expects zero faults.
    QVERIFY2(s.objects.size() == 2, "the fixture is not JSON");
    const scenechecks::Findings f = scenechecks::reusedDrawings(s);
    QCOMPARE(f.faults.size(), faults);
    // value(0) gives an empty string when there is no fault, so a missing fault is reported
    // through the "lacks" message rather than crashing.
    for (const QString& n : named)
        QVERIFY2(f.faults.value(0).contains(n), qPrintable(f.faults.value(0) + " lacks " + n));
}

// At 15 twips to the pixel, 5310 / 15 = 354, 7800 / 15 = 520, 3375 / 15 = 225 and 1530 / 15 = 102
// give the expected rectangle.
void SceneChecksTests::dialogStandsWhereThePageCentresIt() {
    // 3375 x 1530 twips, its top 7800 twips below the picture, centred on the screen as the
    // 13995-twip page window is: (13995 - 3375) / 2 = 5310 twips from the picture's left.
    QCOMPARE(scenechecks::sentencesDialogRect(), QRectF(354, 520, 225, 102));
}

void SceneChecksTests::subjectUnderTheDialog_data() {
    QTest::addColumn<QByteArray>("objects");
    QTest::addColumn<QByteArray>("root");
    // "sentences" maps a sentence number to its items, or to a frame given as a box; the entry at
    // index i must appear in fault i.
    QTest::addColumn<QStringList>("named");  // one entry a fault; empty: none
    // LivingRoom frames its sentences; 9 une fille, 10 un chien, 17 une laisse.
    QTest::newRow("the dog wholly under the dialog")
        << QByteArray(R"([{"item": 10, "box": [414, 522, 96, 86]}, {"item": 17, "box": [30, 550, 122, 60]}])")
        << QByteArray(R"({"sentences": {"5": [10, 17]}})")
        << QStringList{QStringLiteral("sentences.5 (\"Le chien a sa laisse.\")") +
                       QStringLiteral(": the Sentences dialog covers 100% of item 10 (\"un chien\")")};
    // The dialog spans x 354 to 579. The dog ends at x 200 and the leash starts at x 600, so
    // neither is covered.
    QTest::newRow("both clear of it")
        << QByteArray(R"([{"item": 10, "box": [104, 522, 96, 86]}, {"item": 17, "box": [600, 550, 122, 60]}])")
        << QByteArray(R"({"sentences": {"5": [10, 17]}})") << QStringList{};
    // Apart, the two lie either side of the dialog: the floor between them may be hidden.
    QTest::newRow("its bottom tenth less a row under the dialog")
        << QByteArray(R"([{"item": 9, "box": [479, 429, 100, 100]}])") << QByteArray(R"({"sentences": {"2": [9]}})")
        << QStringList{};
    // The box runs y 431 to 531 and the dialog starts at y 520, so 11 of its 100 rows are covered,
    // one more than a tenth. The row above starts at 429, which leaves 9 covered rows and no
    // fault.
    QTest::newRow("its bottom tenth and a row")
        << QByteArray(R"([{"item": 9, "box": [479, 431, 100, 100]}])") << QByteArray(R"({"sentences": {"2": [9]}})")
        << QStringList{QStringLiteral("sentences.2")};
    // The frame's box spans x 474 to 624 and y 408 to 594, so the dialog covers part of it, and
    // the fault then speaks of the frame rather than of an item.
    QTest::newRow("a frame given as a box") << QByteArray(R"([{"item": 9, "box": [0, 0, 40, 40]}])")
                                            << QByteArray(R"({"sentences": {"6": {"box": [474, 408, 150, 186]}}})")
                                            << QStringList{QStringLiteral("of its frame")};
    QTest::newRow("below the button bar only") << QByteArray(R"([{"item": 9, "box": [400, 616, 100, 40]}])")
                                               << QByteArray(R"({"sentences": {"2": [9]}})") << QStringList{};
}

void SceneChecksTests::subjectUnderTheDialog() {
    QFETCH(QByteArray, objects);
    QFETCH(QByteArray, root);
    QFETCH(QStringList, named);
    const scenechecks::Findings f = scenechecks::coveredSubjects(sceneOf(id::LivingRoom, objects, root));
    // The count is compared first, so the indexing below never runs past the faults that were
    // found.
    QCOMPARE(f.faults.size(), named.size());
    for (int i = 0; i < named.size(); ++i) QVERIFY2(f.faults[i].contains(named[i]), qPrintable(f.faults[i]));
    // A topic that shows its sentences in an inset has no dialog over its picture to check.
    QVERIFY(scenechecks::coveredSubjects(sceneOf(id::Musical, objects, root)).faults.isEmpty());
}

void SceneChecksTests::hotspotTooSmall_data() {
    QTest::addColumn<QByteArray>("objects");
    QTest::addColumn<int>("faults");
    // These rows fix the boundary of scene::MinHotspot: 16 and 15.6 pass, while 15 and 14 fail on
    // either side.
    QTest::newRow("16 x 16") << QByteArray(R"([{"item": 9, "box": [10, 10, 16, 16]}])") << 0;
    QTest::newRow("thin") << QByteArray(R"([{"item": 9, "box": [10, 10, 200, 15]}])") << 1;
    QTest::newRow("narrow") << QByteArray(R"([{"item": 9, "box": [10, 10, 14, 200]}])") << 1;
    QTest::newRow("a projection's half pixel") << QByteArray(R"([{"item": 9, "box": [10, 10, 15.6, 40]}])") << 0;
    // The "hotspot" key is what is measured, not the drawing's large box.
    QTest::newRow("small hotspot of a big drawing")
        << QByteArray(R"([{"item": 9, "box": [10, 10, 200, 200], "hotspot": [10, 10, 12, 12]}])") << 1;
    QTest::newRow("a part too small") << QByteArray(R"([{"item": [9, 10], "box": [10, 10, 200, 8]}])") << 2;
}

void SceneChecksTests::hotspotTooSmall() {
    QFETCH(QByteArray, objects);
    QFETCH(int, faults);
    const scenechecks::Findings f = scenechecks::smallHotspots(sceneOf(id::Musical, objects));
    QCOMPARE(f.faults.size(), faults);
    // Every row that has faults puts item 9 first, named with its Musical word.
    if (faults > 0) QVERIFY2(f.faults[0].contains(QStringLiteral("item 9 (\"un violon\")")), qPrintable(f.faults[0]));
}

void SceneChecksTests::countryHotspotOnItsLand_data() {
    QTest::addColumn<bool>("world");
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("ringed");
    // A ringed country is expected to get a marker; a thin one is excused from the 95% land test.
    QTest::addColumn<bool>("thin");  // narrower than the minimum: the hotspot overhangs its coast
    QTest::newRow("Bulgaria") << false << QStringLiteral("Bulgaria") << false << false;
    QTest::newRow("France") << false << QStringLiteral("France") << false << false;
    QTest::newRow("Norway") << false << QStringLiteral("Norway") << false << false;
    QTest::newRow("Albania, narrow") << false << QStringLiteral("Albania") << false << true;
    QTest::newRow("Luxembourg") << false << QStringLiteral("Luxembourg") << true << true;
    QTest::newRow("Cyprus") << false << QStringLiteral("Cyprus") << true << true;
    QTest::newRow("Malta") << false << QStringLiteral("Malta") << true << true;
    QTest::newRow("Chile, thin") << true << QStringLiteral("Chile") << false << true;
    QTest::newRow("New Zealand") << true << QStringLiteral("New Zealand") << true << true;
}

void SceneChecksTests::countryHotspotOnItsLand() {
    QFETCH(bool, world);
    QFETCH(QString, country);
    QFETCH(bool, ringed);
    QFETCH(bool, thin);
    // Static, so the atlas file is read only once for all rows of this test.
    static const MapAtlas atlas(atlasPath());
    // The projections and limits of the Europe and World pages.
    const MapProjection projection =
        world ? MapProjection(MapProjection::World, QRectF(0, 0, 934, 616), -180, -58, 180, 84)
              : MapProjection(MapProjection::Europe, QRectF(0, 0, 784, 625), -22, 34, 36, 70);
    // The hotspot must fit this limit, which on the World page is 929 wide, narrower than the 934
    // of the projection.
    const QRectF limit(0, 0, world ? 929 : 784, 616);
    const MapCountry* c = atlas.find(country);
    QVERIFY(c);
    // The returned marker is empty unless the country needs a ring.
    const CountryHotspot place = countryHotspot(projection, *c, limit, scene::MinHotspot);
    const QPainterPath land = projection.path(*c);
    QVERIFY2(place.hotspot.width() >= scene::MinHotspot && place.hotspot.height() >= scene::MinHotspot,
             qPrintable(QStringLiteral("%1 x %2").arg(place.hotspot.width()).arg(place.hotspot.height())));
    QVERIFY(limit.contains(place.hotspot));
    // A marker is present exactly when the row expects a ring.
    QCOMPARE(!place.marker.isEmpty(), ringed);
    if (ringed) {
        // Too small to see: the ring and the hotspot are both about the country.
        QVERIFY(place.marker.intersects(land.boundingRect()));
        QVERIFY(place.hotspot.intersects(land.boundingRect()));
        // The ring is a square exactly MinHotspot on a side.
        QCOMPARE(place.marker.size(), QSizeF(scene::MinHotspot, scene::MinHotspot));
    } else {
        // The middle of the hotspot is on the country's land; a country wide enough holds all
        // of it (a point on a border may fall either side).
        QVERIFY2(land.contains(place.hotspot.center()), "the hotspot's middle is off the country");
        // Samples every second pixel starting one inside the edge. For a hotspot 20 wide at x 0,
        // the samples are x 1, 3, …, 19, so a 20 x 20 hotspot gives 100 points and needs 95 on
        // land.
        int inside = 0, all = 0;
        for (double x = place.hotspot.left() + 1; x < place.hotspot.right(); x += 2)
            for (double y = place.hotspot.top() + 1; y < place.hotspot.bottom(); y += 2, ++all)
                inside += land.contains(QPointF(x, y));
        // Integer arithmetic avoids a division; with no samples at all, the test passes.
        if (!thin)
            QVERIFY2(inside * 100 >= all * 95,
                     qPrintable(QStringLiteral("%1 of %2 points on land").arg(inside).arg(all)));
    }
}

// Russia's land lies on both sides of the 180° meridian.
void SceneChecksTests::russiaOnBothSidesOfTheDateLine() {
    const MapAtlas atlas(atlasPath());
    const MapProjection world(MapProjection::World, QRectF(0, 0, 934, 616), -180, -58, 180, 84);
    const MapCountry* russia = atlas.find(QStringLiteral("Russia"));
    QVERIFY(russia);
    const QPainterPath path = world.path(*russia);
    // Siberia, and the tip of Chukotka east of the date line at the map's left edge.
    QVERIFY(path.contains(world.project(100, 62)));
    // The tip of Chukotka at 173° W is on the path, and so is 175° E on the right edge.
    QVERIFY(path.contains(world.project(-173, 66)));
    QVERIFY(path.contains(world.project(175, 67)));
    // Nothing drawn across the world between the two ends.
    QVERIFY(!path.contains(world.project(-100, 62)));
    QVERIFY(!path.contains(world.project(0, 66)));
    // A country that keeps to one side is drawn as before.
    const QPainterPath germany = world.path(*atlas.find(QStringLiteral("Germany")));
    QVERIFY(germany.contains(world.project(10, 51)));
    // At 934 pixels for 360°, 40 pixels is about 15° of longitude, which Germany's outline stays
    // within.
    QVERIFY(germany.boundingRect().width() < 40);
}

// QTEST_MAIN supplies main, which runs every private slot of the class in order.
QTEST_MAIN(SceneChecksTests)
#include "SceneChecksTests.moc"
