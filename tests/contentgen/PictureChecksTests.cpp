// SPDX-License-Identifier: GPL-3.0-or-later
// The builder's checks of what a scene draws, on small scenes read by the real loader: a hotspot
// must lie on what shows of its object, not on the background beside it nor on what hides it.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QtTest>

#include "DrawingTools.h"
#include "content/Catalogue.h"
#include "picturepack/PictureChecks.h"
#include "scene/SceneFile.h"

namespace {

// The Alphabet page: letters 2 to 25 as plain areas, and the given objects for letters 0 and 1.
scene::Scene alphabet(const QJsonArray& first) {
    QJsonArray objects = first;
    for (int i = 2; i < 26; ++i)
        objects.append(QJsonObject{
            {"item", i}, {"area", true}, {"box", QJsonArray{20 + (i % 9) * 100, 20 + (i / 9) * 150, 90, 140}}});
    const QByteArray text = QJsonDocument(QJsonObject{{"version", 2}, {"objects", objects}}).toJson();
    return scene::parse(text, QStringLiteral("Fixture.json"), content::topic_id::Alphabet, drawingTools().icons(),
                        drawingTools().atlas());
}

QStringList faultsOf(const scene::Scene& s) {
    QImage dummy(1, 1, QImage::Format_RGB32);
    QPainter painter(&dummy);
    DrawContext ctx = drawingTools().context(painter);
    return picturechecks::hotspotsOffTheirObjects(s, ctx);
}

}  // namespace

class PictureChecksTests : public QObject {
    Q_OBJECT
private slots:
    void hotspotOffItsObject_data();
    void hotspotOffItsObject();
};

void PictureChecksTests::hotspotOffItsObject_data() {
    QTest::addColumn<QByteArray>("objects");  // letters 0 and 1
    QTest::addColumn<QString>("fault");       // the start of the one fault, or empty for none

    // Letter 1 is a square of 40 x 40 at (200, 20) in every case.
    const char* square = R"({"item": 1, "box": [200, 20, 40, 40], "draw": {"shape": "rect", "fill": "#3060c0"}})";
    QTest::newRow("hotspots on their drawings")
        << QByteArray(R"([{"item": 0, "box": [20, 20, 80, 80], "draw": {"shape": "ellipse", "fill": "#c03030"}}, )") +
               square + "]"
        << QString();
    QTest::newRow("hotspot mostly on the background beside it")
        << QByteArray(
               R"([{"item": 0, "box": [20, 20, 40, 40], "hotspot": [20, 20, 120, 40], "draw": {"shape": "rect", "fill": "#c03030"}}, )") +
               square + "]"
        << R"(Fixture.json: objects[0]: item 0 ("A"): only 33% of its hotspot lies on its drawing, less than 50%)";
    QTest::newRow("a drawing a little smaller than its hotspot")
        << QByteArray(
               R"([{"item": 0, "box": [20, 20, 40, 40], "hotspot": [16, 16, 48, 48], "draw": {"shape": "rect", "fill": "#c03030"}}, )") +
               square + "]"
        << QString();
    // Letter 1's square is drawn after letter 0 and hides its right half, where letter 0's
    // hotspot lies.
    QTest::newRow("hotspot on the part another object hides")
        << QByteArray(
               R"([{"item": 0, "box": [180, 20, 40, 40], "hotspot": [205, 20, 35, 40], "draw": {"shape": "rect", "fill": "#c03030"}}, )") +
               square + "]"
        << R"(Fixture.json: objects[0]: item 0 ("A"): only 0% of its hotspot lies on its drawing)";
    QTest::newRow("a part's hotspot off the drawing")
        << QByteArray(
               R"([{"item": [0, 1], "box": [20, 20, 40, 40], "parts": {"1": [60, 20, 40, 40]}, "draw": {"shape": "rect", "fill": "#c03030"}}])")
        << R"(Fixture.json: objects[0]: item 1 ("B"): only 0% of its hotspot lies on its drawing)";
}

void PictureChecksTests::hotspotOffItsObject() {
    QFETCH(QByteArray, objects);
    QFETCH(QString, fault);
    const QStringList faults = faultsOf(alphabet(QJsonDocument::fromJson(objects).array()));
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    } else {
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.front().startsWith(fault), qPrintable(faults.front()));
    }
}

QTEST_MAIN(PictureChecksTests)
#include "PictureChecksTests.moc"
