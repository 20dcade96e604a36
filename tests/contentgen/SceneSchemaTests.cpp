// SPDX-License-Identifier: GPL-3.0-or-later
// Every value of a scene file is checked against its key's type as the scene is read: a small
// scene with one wrong value stops the real loader with a message naming the file, the place and
// the key, and a scene of good values of every type is read.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "DrawingTools.h"
#include "content/Catalogue.h"
#include "scene/SceneFile.h"

namespace {

// The Alphabet page: its 26 letters as plain areas, `first` replacing the first letter's object,
// and `draw` drawn on the page.
QByteArray alphabetScene(const QJsonObject& first, const QJsonArray& draw = {}, const QJsonObject& extra = {}) {
    // Each plain letter is an area object numbered by its item, so every letter of the page has a
    // place to be found.
    QJsonArray objects;
    // Letters go nine to a row, 100 apart across and 150 down. For example, i = 10 lands in column
    // 1 and row 1, giving the box [120, 170, 90, 140], so 26 letters fill rows of 9, 9 and 8.
    for (int i = 0; i < 26; ++i)
        objects.append(QJsonObject{
            {"item", i}, {"area", true}, {"box", QJsonArray{20 + (i % 9) * 100, 20 + (i / 9) * 150, 90, 140}}});
    // An empty `first` leaves all 26 plain letters. Otherwise only the object at index 0 is
    // replaced, so any error in it is reported under objects[0].
    if (!first.isEmpty()) objects[0] = first;
    QJsonObject root{{"version", 2}, {"objects", objects}, {"draw", draw}};
    // Extra keys are inserted after the defaults, so a key here named "objects" or "draw" would
    // overwrite them. The rows use this only for top-level keys such as "map" and "background".
    for (auto it = extra.begin(); it != extra.end(); ++it) root.insert(it.key(), it.value());
    // The loader gets serialized bytes, just as it would read them from a file, not the object
    // tree.
    return QJsonDocument(root).toJson();
}

// Letter A drawn with `drawing`.
QJsonObject letterA(const QJsonObject& drawing) {
    // Letter A has the same box as plain letter 0 but no "area". Its single drawing sits at
    // draw[0], so errors are reported at objects[0].draw[0].
    return QJsonObject{{"item", 0}, {"box", QJsonArray{20, 20, 90, 140}}, {"draw", QJsonArray{drawing}}};
}

// Turns a literal JSON object text into an object so the rows can write drawings the way a scene
// file does.
QJsonObject json(const char* text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }

// Every expected message begins with the file name passed here. The topic and the icons and atlas
// come from the shared drawing tools, so names such as fe:umbrella can resolve.
scene::Scene read(const QByteArray& text) {
    return scene::parse(text, QStringLiteral("Fixture.json"), content::topic_id::Alphabet, drawingTools().icons(),
                        drawingTools().atlas());
}

}  // namespace

class SceneSchemaTests : public QObject {
    Q_OBJECT
private slots:
    void wrongValueStopsTheBuild_data();
    void wrongValueStopsTheBuild();
    void goodValuesOfEveryTypeAreRead();
};

void SceneSchemaTests::wrongValueStopsTheBuild_data() {
    // Each row gives a whole scene as bytes, built from the small Alphabet page with one value
    // spoiled.
    QTest::addColumn<QByteArray>("scene");
    QTest::addColumn<QString>("message");  // the whole message up to the reason's end, or its start

    // onPage puts the drawing in the scene's own draw list, reported as "top level.draw[0]". onA
    // puts it inside letter A, reported as "objects[0].draw[0]".
    const auto onPage = [](const char* drawing) { return alphabetScene({}, QJsonArray{json(drawing)}); };
    const auto onA = [](const char* drawing) { return alphabetScene(letterA(json(drawing))); };

    // A short code fails as a colour even though it starts with #.
    QTest::newRow("colour not a colour")
        << onPage(R"({"shape": "rect", "box": [0, 0, 10, 10], "fill": "#12"})")
        << R"(Fixture.json: top level.draw[0]: "fill" of a "rect" drawing: "#12" is not a colour)";
    // A colour key given a number reports the number as it stands.
    QTest::newRow("colour given as a number")
        << onA(R"({"shape": "ellipse", "line": 3})")
        << R"(Fixture.json: objects[0].draw[0]: "line" of a "ellipse" drawing: 3 is not a colour)";
    QTest::newRow("number given as text")
        << onA(R"({"shape": "rect", "lineWidth": "2"})")
        << R"(Fixture.json: objects[0].draw[0]: "lineWidth" of a "rect" drawing: "2" is not a number)";
    QTest::newRow("number out of range")
        << onA(R"({"shape": "rect", "opacity": 1.5})")
        << R"(Fixture.json: objects[0].draw[0]: "opacity" of a "rect" drawing: 1.5 is out of range (from 0 to 1))";
    // Only the start of the message is fixed here, so the range the loader names after it is not
    // checked.
    QTest::newRow("negative line width")
        << onA(R"({"shape": "line", "points": [0, 0, 5, 5], "lineWidth": -1})")
        << R"(Fixture.json: objects[0].draw[0]: "lineWidth" of a "line" drawing: -1 is out of range)";
    QTest::newRow("count not whole")
        << onPage(R"({"shape": "hills", "box": [0, 0, 100, 50], "count": 2.5})")
        << R"(Fixture.json: top level.draw[0]: "count" of a "hills" drawing: 2.5 is not a whole number)";
    QTest::newRow("unknown hat")
        << onA(R"({"shape": "person", "hat": "crown"})")
        << R"(Fixture.json: objects[0].draw[0]: "hat" of a "person" drawing: "crown" is not one of army, beret)";
    // Messages that stop at "is not one of" match only that prefix, whatever list of names
    // follows.
    QTest::newRow("unknown animal")
        << onA(R"({"shape": "beast", "kind": "unicorn"})")
        << R"(Fixture.json: objects[0].draw[0]: "kind" of a "beast" drawing: "unicorn" is not one of)";
    QTest::newRow("unknown pose")
        << onA(R"({"shape": "pose", "pose": "dance"})")
        << R"(Fixture.json: objects[0].draw[0]: "pose" of a "pose" drawing: "dance" is not one of)";
    // An arm takes either a name or an angle in degrees, so text that is neither fails as not one
    // of the names.
    QTest::newRow("a person's arm neither named nor an angle")
        << onA(R"({"shape": "person", "armLeft": "wave"})")
        << R"(Fixture.json: objects[0].draw[0]: "armLeft" of a "person" drawing: "wave" is not one of)";
    QTest::newRow("flag given as text")
        << onA(R"({"shape": "window", "blind": "yes"})")
        << R"(Fixture.json: objects[0].draw[0]: "blind" of a "window" drawing: "yes" is not true or false)";
    QTest::newRow("box of three numbers")
        << onPage(R"({"shape": "rect", "box": [1, 2, 3]})")
        << R"(Fixture.json: top level.draw[0]: "box" of a "rect" drawing: [1,2,3] is not a box [left, top, width, height])";
    QTest::newRow("box of negative width")
        << onPage(R"({"shape": "rect", "box": [1, 2, -3, 4]})")
        << R"(Fixture.json: top level.draw[0]: "box" of a "rect" drawing: [1,2,-3,4] has a negative width or height)";
    // Five numbers cannot form x, y pairs. The message counts them and names the multiple.
    QTest::newRow("points not in pairs")
        << onA(R"({"shape": "poly", "points": [0, 0, 10, 0, 5]})")
        << R"(Fixture.json: objects[0].draw[0]: "points" of a "poly" drawing: [0,0,10,0,5] has 5 numbers, not a multiple of 2)";
    QTest::newRow("clock time not h:mm")
        << onA(R"({"shape": "clock", "time": "25:00"})")
        << R"(Fixture.json: objects[0].draw[0]: "time" of a "clock" drawing: "25:00" is not a time h:mm)";
    QTest::newRow("cupboard cell unknown")
        << onA(R"({"shape": "cabinet", "cellRows": [["door", "oven"]]})")
        << R"(Fixture.json: objects[0].draw[0]: "cellRows" of a "cabinet" drawing: "oven" is not one of door)";
    // "width" is not a key of a line drawing, so it is refused as unknown rather than read as a
    // width.
    QTest::newRow("the old name of a line's width")
        << onA(R"({"shape": "line", "points": [0, 0, 5, 5], "width": 2})")
        << R"(Fixture.json: objects[0].draw[0]: unknown key "width" in a "line" drawing)";
    // The path goes into the hold object and then the hand, so the message names hold.right.
    QTest::newRow("held thing too large")
        << onA(R"({"shape": "person", "hold": {"right": {"icon": "fe:umbrella", "size": 9}}})")
        << R"(Fixture.json: objects[0].draw[0].hold.right: "size" of a thing held: 9 is out of range (from 0.01 to 3))";
    // A hold with a "shape" is read as a drawing, so its keys are checked as that shape's keys.
    QTest::newRow("held drawing with a bad colour")
        << onA(R"({"shape": "person", "hold": {"shape": "rect", "fill": "nope"}})")
        << R"(Fixture.json: objects[0].draw[0].hold: "fill" of a "rect" held: "nope" is not a colour)";
    QTest::newRow("held in a third hand")
        << onA(R"({"shape": "person", "hold": {"middle": "fe:umbrella"}})")
        << R"(Fixture.json: objects[0].draw[0].hold: unknown key "middle" in what the hands hold)";
    // The map's marks are checked one by one, and the path ends at the mark's index.
    QTest::newRow("place on a map without its latitude")
        << onPage(
               R"({"shape": "regionmap", "box": [0, 0, 100, 100], "lonlat": [-5, 40, 10, 52], "marks": [{"lonlat": [2], "text": "Paris"}]})")
        << R"(Fixture.json: top level.draw[0].marks[0]: "lonlat" of a place on the map: [2] has 1 numbers, not 2)";
    QTest::newRow("drawing that is a number")
        << alphabetScene({}, QJsonArray{5})
        << R"(Fixture.json: top level.draw[0]: a drawing is an object with a "shape")";
    QTest::newRow("object's hotspot not a box")
        << alphabetScene(json(R"({"item": 0, "area": true, "box": [20, 20, 90, 140], "hotspot": [20, 20]})"))
        << R"(Fixture.json: objects[0]: "hotspot" of an object: [20,20] is not a box)";
    QTest::newRow("object's item a word")
        << alphabetScene(json(R"({"item": "A", "area": true, "box": [20, 20, 90, 140]})"))
        << R"(Fixture.json: objects[0]: "item" of an object: "A" is not an item number or a list of them)";
    // A grid object carries its own objects list, and its error path ends at ".grid".
    QTest::newRow("grid of no columns")
        << alphabetScene(
               json(R"({"grid": {"box": [0, 0, 100, 100], "cols": 0}, "objects": [{"item": 0, "area": true}]})"))
        << R"(Fixture.json: objects[0].grid: "cols" of a grid: 0 is out of range (from 1 to 100))";
    // The map is a top-level key, so its path is just "map", with no "top level" before it.
    QTest::newRow("unknown map kind")
        << alphabetScene({}, {}, json(R"({"map": {"kind": "moon", "view": [0, 0, 10, 10], "lonlat": [0, 0, 1, 1]}})"))
        << R"(Fixture.json: map: "kind" of the map: "moon" is not one of europe, world)";
    QTest::newRow("background not a colour")
        << alphabetScene({}, {}, json(R"({"background": "paper"})"))
        << R"(Fixture.json: top level: "background" of a scene: "paper" is not a colour)";
}

// Passes only if parsing throws SceneError and the message starts with the row's text.
void SceneSchemaTests::wrongValueStopsTheBuild() {
    QFETCH(QByteArray, scene);
    QFETCH(QString, message);
    QString error;
    try {
        read(scene);
    } catch (const SceneError& e) {
        error = QString::fromUtf8(e.what());
    }
    // No throw leaves the error empty, so this check tells a quiet read apart from a wrong
    // message.
    QVERIFY2(!error.isEmpty(), "the scene was read without an error");
    // startsWith lets a row give the message only up to a point. On failure, the whole message
    // received is shown.
    QVERIFY2(error.startsWith(message), qPrintable(QStringLiteral("got: ") + error));
}

// Each value here sits at an edge of what the rows above reject, such as a width of 0, an opacity
// of 1, time 12:59 and a rotation of -360.
void SceneSchemaTests::goodValuesOfEveryTypeAreRead() {
    // Numbers at the ends of their ranges, colours by name and by code, named sets, boxes, lists,
    // held things of both kinds, places on a map and items in ranges.
    const QJsonArray page{
        json(
            R"({"shape": "rect", "box": [0, 0, 0, 10], "fill": "white", "line": "#102030", "lineWidth": 0, "opacity": 1})"),
        json(R"({"shape": "line", "points": [0, 0, 5, 5, 9, 1], "line": "#aabbcc", "lineWidth": 2.5})"),
        json(R"({"shape": "clock", "box": [0, 0, 40, 40], "time": "12:59"})"),
        json(
            R"({"shape": "cabinet", "box": [0, 0, 40, 40], "cellRows": [["door", "drawer"], ["shelf"]], "heights": [1, 2], "thickness": 6})"),
        json(
            R"({"shape": "regionmap", "box": [0, 0, 100, 100], "lonlat": [-5, 40, 10, 52], "kind": "europe", "marks": [{"lonlat": [2.35, 48.85], "text": "Paris"}], "colors": {"France": "#3060c0"}})"),
        json(
            R"({"shape": "person", "box": [0, 0, 40, 100], "hat": "beret", "arms": 45, "armLeft": "hold", "skirt": true, "hold": {"left": "fe:umbrella", "right": {"shape": "ellipse", "fill": "#ff0000", "size": 0.2, "grip": [0.5, 0.5]}}})"),
        json(
            R"({"shape": "pose", "box": [0, 0, 40, 100], "pose": "walk", "arms": [[10, 20], [-10, -20]], "rotate": -360})"),
    };
    // Item 0 plus the range "1-2" makes one object of three letters. Its box spans all three, 20
    // to 310 across, and each of the parts "1" and "2" has its own box.
    const QJsonObject first = json(
        R"({"item": [0, "1-2"], "box": [20, 20, 290, 140], "parts": {"1": [120, 20, 90, 140], "2": [220, 20, 90, 140]}})");
    QByteArray text = alphabetScene(first, page);
    // The letters 1 and 2 are parts of the first object now: leave out their own areas.
    QJsonObject root = QJsonDocument::fromJson(text).object();
    QJsonArray objects = root.value("objects").toArray();
    // Index 2 is removed before index 1 so that index 1 still points at letter 1. Removing index 1
    // first would shift letter 2 down and drop letter 3 instead.
    objects.removeAt(2);
    objects.removeAt(1);
    root.insert("objects", objects);
    text = QJsonDocument(root).toJson();
    try {
        const scene::Scene s = read(text);
        // 26 objects minus the two removed letters leaves 24.
        QCOMPARE(s.objects.size(), size_t(24));
        // Item 2 gets its place from the first object's part "2", since its own area was removed.
        QCOMPARE(s.hotspotOf(2), QRectF(220, 20, 90, 140));
    } catch (const SceneError& e) {
        QFAIL(e.what());
    }
}

// Builds the test executable's main, which runs every private slot, each _data row included.
QTEST_MAIN(SceneSchemaTests)
#include "SceneSchemaTests.moc"
