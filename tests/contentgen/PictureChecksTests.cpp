// SPDX-License-Identifier: GPL-3.0-or-later
// The builder's checks of what a scene draws, on small scenes read by the real loader: a hotspot
// must lie on what shows of its object, not on the background beside it nor on what hides it;
// lettering must stand out from what lies behind it and fit its box.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QtTest>

#include "DrawingTools.h"
#include "content/Catalogue.h"
#include "picturepack/PictureChecks.h"
#include "picturepack/SceneRenderer.h"
#include "scene/SceneFile.h"

namespace {

// The Alphabet page: letters 2 to 25 as plain areas, the given objects for letters 0 and 1 (or
// areas), and `draw` on the page.
scene::Scene alphabet(const QJsonArray& first, const QJsonArray& draw = {}) {
    QJsonArray objects = first;
    for (int i = int(first.size()) ? 2 : 0; i < 26; ++i)
        objects.append(QJsonObject{
            {"item", i}, {"area", true}, {"box", QJsonArray{20 + (i % 9) * 100, 20 + (i / 9) * 150, 90, 140}}});
    const QByteArray text =
        QJsonDocument(QJsonObject{{"version", 2}, {"objects", objects}, {"draw", draw}, {"background", "#ffffff"}})
            .toJson();
    return scene::parse(text, QStringLiteral("Fixture.json"), content::topic_id::Alphabet, drawingTools().icons(),
                        drawingTools().atlas());
}

QStringList faultsOf(const scene::Scene& s) {
    QImage dummy(1, 1, QImage::Format_RGB32);
    QPainter painter(&dummy);
    DrawContext ctx = drawingTools().context(painter);
    return picturechecks::hotspotsOffTheirObjects(s, ctx);
}

// The faults of the lettering the page of `s` writes, as the builder finds them.
QStringList letteringFaultsOf(const scene::Scene& s) {
    QImage dummy(1, 1, QImage::Format_RGB32);
    QPainter painter(&dummy);
    DrawContext ctx = drawingTools().context(painter);
    const lettering::Recorder heard;
    const QImage page = scene::renderPage(s, ctx, 1);
    return picturechecks::illegibleLettering(page, heard.all(), QStringLiteral("Fixture.json: the page"));
}

}  // namespace

class PictureChecksTests : public QObject {
    Q_OBJECT
private slots:
    void hotspotOffItsObject_data();
    void hotspotOffItsObject();
    void illegibleLettering_data();
    void illegibleLettering();
    void contrastOfColours();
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

void PictureChecksTests::illegibleLettering_data() {
    QTest::addColumn<QByteArray>("draw");  // the page's drawings
    QTest::addColumn<QString>("fault");    // the start of the one fault, or empty for none

    QTest::newRow("dark on a light label")
        << QByteArray(
               R"([{"shape": "text", "box": [100, 100, 200, 30], "fill": "#f0f0f0", "color": "#1a3a6a", "size": 16, "text": "AUTOBUS 12"}])")
        << QString();
    QTest::newRow("white on a light label")
        << QByteArray(
               R"([{"shape": "text", "box": [100, 100, 200, 30], "fill": "#f0f0f0", "color": "#ffffff", "size": 16, "text": "AUTOBUS 12"}])")
        << R"(Fixture.json: the page: "AUTOBUS 12" in #ffffff on #ffffff: a contrast of 1.0 : 1, less than 4.5 : 1)";
    QTest::newRow("white on yellow")
        << QByteArray(
               R"([{"shape": "rect", "box": [100, 100, 200, 30], "fill": "#f0c020"}, {"shape": "text", "box": [100, 100, 200, 30], "color": "#ffffff", "size": 16, "text": "MÉTRO"}])")
        << R"(Fixture.json: the page: "MÉTRO" in #ffffff on #f0c020: a contrast of 1.7 : 1)";
    // What lay behind the words when they were written is what they are read against; something
    // drawn over them later hides them.
    QTest::newRow("a figure drawn over the words later")
        << QByteArray(
               R"([{"shape": "text", "box": [100, 100, 200, 30], "fill": "#f0f0f0", "color": "#1a3a6a", "size": 16, "text": "TRAMWAY"}, {"shape": "rect", "box": [196, 95, 30, 40], "fill": "#202020"}])")
        << R"(Fixture.json: the page: "TRAMWAY" is )";
    QTest::newRow("a drawing beside the words")
        << QByteArray(
               R"([{"shape": "text", "box": [100, 100, 200, 30], "fill": "#f0f0f0", "color": "#1a3a6a", "size": 16, "text": "TRAMWAY"}, {"shape": "rect", "box": [260, 95, 30, 40], "fill": "#202020"}])")
        << QString();
    QTest::newRow("words too wide for their sign")
        << QByteArray(
               R"([{"shape": "text", "box": [100, 100, 60, 30], "fill": "#ffffff", "color": "#202020", "size": 16, "text": "SUPERMARCHÉ"}])")
        << R"(Fixture.json: the page: "SUPERMARCHÉ" does not fit its box)";
    QTest::newRow("words too tall for their band")
        << QByteArray(
               R"([{"shape": "text", "box": [100, 100, 300, 8], "fill": "#ffffff", "color": "#202020", "size": 16, "text": "AMBULANCE"}])")
        << R"(Fixture.json: the page: "AMBULANCE" does not fit its box)";
    QTest::newRow("a van's name in its band")
        << QByteArray(R"([{"shape": "vehicle", "kind": "ambulance", "box": [100, 100, 152, 62], "text": "AMBULANCE"}])")
        << QString();
}

void PictureChecksTests::illegibleLettering() {
    QFETCH(QByteArray, draw);
    QFETCH(QString, fault);
    const QStringList faults = letteringFaultsOf(alphabet({}, QJsonDocument::fromJson(draw).array()));
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    } else {
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.front().startsWith(fault), qPrintable(faults.front()));
    }
}

void PictureChecksTests::contrastOfColours() {
    QCOMPARE(picturechecks::contrast(Qt::black, Qt::white), 21.0);
    QCOMPARE(picturechecks::contrast(QColor("#777777"), QColor("#777777")), 1.0);
    // Either way round; #767676 is the lightest grey that reads on white at 4.5 : 1.
    QCOMPARE(picturechecks::contrast(Qt::white, QColor("#767676")),
             picturechecks::contrast(QColor("#767676"), Qt::white));
    QVERIFY(picturechecks::contrast(QColor("#767676"), Qt::white) >= 4.5);
    QVERIFY(picturechecks::contrast(QColor("#777777"), Qt::white) < 4.5);
}

QTEST_MAIN(PictureChecksTests)
#include "PictureChecksTests.moc"
