// SPDX-License-Identifier: GPL-3.0-or-later
// The globe and the flat world map of the sentences about the whole Earth, on the real country
// outlines: which continent a country is counted on (and where one on two continents is cut),
// and that each map is drawn the right way round (north up, east to the right), with its
// parallels where their latitudes are.
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QtTest>

#include "DrawingTools.h"
#include "drawing/DrawGlobe.h"
#include "scene/SceneFile.h"

namespace {

const QColor Land("#00ff00"), Sea("#0000ff"), Highlight("#ff0000"), Parallel("#ffff00");

PictureTools& tools() { return drawingTools(); }

// Draws `op` (JSON) with `draw` on a 400 x 400 white picture, box [0, 0, 400, 400]; no outlines.
QImage drawn(void (*draw)(DrawContext&, const QJsonObject&, const QRectF&), const QByteArray& json) {
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DrawContext ctx = tools().context(p);
    draw(ctx, QJsonDocument::fromJson(json).object(), QRectF(0, 0, 400, 400));
    p.end();
    return image;
}

// How far a pixel is from a colour (the largest difference of the three channels).
int distance(QRgb pixel, const QColor& c) {
    return std::max(
        {std::abs(qRed(pixel) - c.red()), std::abs(qGreen(pixel) - c.green()), std::abs(qBlue(pixel) - c.blue())});
}

// Orthographic position of (lon, lat) on the globe of the fixtures: centred on (20 E, 0), radius
// 200, in the 400 x 400 picture.
QPoint onGlobe(double lon, double lat) {
    const double d = M_PI / 180, l = (lon - 20) * d, p = lat * d;
    return QPoint(int(200 + 200 * std::cos(p) * std::sin(l)), int(200 - 200 * std::sin(p)));
}

}  // namespace

class GlobeTests : public QObject {
    Q_OBJECT
private slots:
    void continentOfCountry_data();
    void continentOfCountry();
    void globeNorthUpEastRight_data();
    void globeNorthUpEastRight();
    void countriesOnTwoContinentsAreCut_data();
    void countriesOnTwoContinentsAreCut();
    void worldMapParallelsAtTheirLatitudes();
    void globePolesAtTopAndBottom();
    void regionMapShowsDenmarkJoinedToGermany();
    void badOptionsStopTheBuild();
};

void GlobeTests::continentOfCountry_data() {
    QTest::addColumn<QString>("country");
    QTest::addColumn<int>("continent");
    using C = draw::Continent;
    const std::pair<const char*, C> cases[] = {
        {"France", C::Europe},  // overseas land in South America does not move it
        {"Iceland", C::Europe},
        {"Malta", C::Europe},
        {"Egypt", C::Africa},
        {"Eritrea", C::Africa},  // on the African shore of the Red Sea
        {"Madagascar", C::Africa},
        {"Tunisia", C::Africa},
        {"Saudi Arabia", C::Asia},
        {"Israel", C::Asia},
        {"Indonesia", C::Asia},
        {"Japan", C::Asia},
        {"Russia", C::Asia},
        {"Panama", C::NorthAmerica},
        {"Greenland", C::NorthAmerica},
        {"Mexico", C::NorthAmerica},
        {"Colombia", C::SouthAmerica},
        {"Ecuador", C::SouthAmerica},
        {"Australia", C::Oceania},
        {"Papua New Guinea", C::Oceania},
        {"Fiji", C::Oceania},  // astride the date line
        {"Antarctica", C::Antarctica},
    };
    for (const auto& [country, continent] : cases)
        QTest::newRow(country) << QString::fromUtf8(country) << int(continent);
}

void GlobeTests::continentOfCountry() {
    QFETCH(QString, country);
    QFETCH(int, continent);
    const MapCountry* c = tools().atlas().find(country);
    QVERIFY2(c, qPrintable(country));
    QCOMPARE(int(draw::continentOf(*c)), continent);
}

void GlobeTests::globeNorthUpEastRight_data() {
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("lat");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("Chad, in Africa") << 18.0 << 15.0 << Highlight;
    QTest::newRow("Congo, on the equator") << 24.0 << 0.0 << Highlight;
    QTest::newRow("Arabia, east of the Red Sea") << 45.0 << 23.0 << Land;
    QTest::newRow("Ukraine, north of the Black Sea") << 32.0 << 49.0 << Land;
    QTest::newRow("the Atlantic, west of Africa") << -20.0 << 0.0 << Sea;
    QTest::newRow("the Indian Ocean") << 70.0 << -10.0 << Sea;
}

void GlobeTests::globeNorthUpEastRight() {
    QFETCH(double, lon);
    QFETCH(double, lat);
    QFETCH(QColor, expected);
    const QImage image = drawn(draw::globe, R"({"center": [20, 0], "continent": "africa",
        "land": "#00ff00", "sea": "#0000ff", "continentColor": "#ff0000"})");
    const QRgb pixel = image.pixel(onGlobe(lon, lat));
    QVERIFY2(distance(pixel, expected) < 60,
             qPrintable(QStringLiteral("%1 instead of %2").arg(QColor(pixel).name(), expected.name())));
}

void GlobeTests::countriesOnTwoContinentsAreCut_data() {
    QTest::addColumn<QString>("continent");
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("lat");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("Asia: not Moscow") << "asia" << 37.6 << 55.75 << Land;
    QTest::newRow("Asia: not the Volga at Samara") << "asia" << 50.0 << 53.2 << Land;
    QTest::newRow("Asia: Siberia beyond the Urals") << "asia" << 75.0 << 60.0 << Highlight;
    QTest::newRow("Asia: Kazakhstan east of the Ural river") << "asia" << 68.0 << 48.0 << Highlight;
    QTest::newRow("Asia: Anatolia") << "asia" << 33.0 << 39.0 << Highlight;
    QTest::newRow("Asia: not Thrace") << "asia" << 27.0 << 41.5 << Land;
    QTest::newRow("Europe: Moscow") << "europe" << 37.6 << 55.75 << Highlight;
    QTest::newRow("Europe: the northern Caucasus") << "europe" << 44.0 << 44.5 << Highlight;
    QTest::newRow("Europe: not Siberia") << "europe" << 75.0 << 60.0 << Land;
    QTest::newRow("Europe: Thrace") << "europe" << 27.0 << 41.5 << Highlight;
}

// Russia, Kazakhstan and Turkey are coloured part by part, cut where Europe meets Asia.
void GlobeTests::countriesOnTwoContinentsAreCut() {
    QFETCH(QString, continent);
    QFETCH(double, lon);
    QFETCH(double, lat);
    QFETCH(QColor, expected);
    const QImage image =
        drawn(draw::globe, R"({"center": [20, 0], "continent": ")" + continent.toUtf8() +
                               R"(", "land": "#00ff00", "sea": "#0000ff", "continentColor": "#ff0000"})");
    const QRgb pixel = image.pixel(onGlobe(lon, lat));
    QVERIFY2(distance(pixel, expected) < 60,
             qPrintable(QStringLiteral("%1 instead of %2").arg(QColor(pixel).name(), expected.name())));
}

void GlobeTests::worldMapParallelsAtTheirLatitudes() {
    // The world map of 360 degrees fills the 400-pixel width; Miller's projection puts the
    // equator where y = 0, so its line lies at the height of the map's 0 degrees.
    const QImage plain = drawn(draw::worldMap, R"({"land": "#00ff00", "sea": "#0000ff"})");
    const QImage lined = drawn(draw::worldMap, R"({"land": "#00ff00", "sea": "#0000ff",
        "parallels": [0], "parallelColor": "#ffff00", "parallelWidth": 2})");
    std::vector<int> changedRows;
    for (int y = 0; y < 400; ++y)
        if (distance(lined.pixel(200, y), Parallel) < 40 && distance(plain.pixel(200, y), Parallel) >= 40)
            changedRows.push_back(y);
    QVERIFY(!changedRows.empty());
    // Miller's y of latitude 0 within a map from 58 S to 84 N, fitted 400 wide.
    const auto miller = [](double lat) { return 1.25 * std::log(std::tan(M_PI / 4 + 0.4 * lat * M_PI / 180)); };
    const double scale = 400 / (2 * M_PI), top = 200 - (miller(84) - miller(-58)) / 2 * scale;
    const double equator = top + miller(84) * scale;
    QVERIFY2(std::abs(changedRows.front() - equator) < 4 && std::abs(changedRows.back() - equator) < 4,
             qPrintable(QStringLiteral("line on rows %1..%2, equator at %3")
                            .arg(changedRows.front())
                            .arg(changedRows.back())
                            .arg(equator)));
    // The line crosses Africa (Gabon's coast to Somalia) as well as the sea.
    QVERIFY(distance(lined.pixel(200 + int(20 * 400 / 360.0), int(equator)), Parallel) < 40);
    QVERIFY(distance(plain.pixel(200 + int(20 * 400 / 360.0), int(equator)), Land) < 60);
}

void GlobeTests::globePolesAtTopAndBottom() {
    const QImage image = drawn(draw::globe, R"({"center": [20, 0], "poles": true, "ice": 70,
        "land": "#00ff00", "sea": "#0000ff"})");
    // The pole marks are red dots on the top and bottom of the disc; the caps white under them.
    const QColor mark("#e02020");
    QVERIFY(distance(image.pixel(200, 1), mark) < 60);
    QVERIFY(distance(image.pixel(200, 398), mark) < 60);
    QVERIFY(distance(image.pixel(160, 200 - int(200 * std::sin(80 * M_PI / 180))), QColor("#f4f8ff")) < 30);
    QVERIFY(distance(image.pixel(160, 200 + int(200 * std::sin(80 * M_PI / 180))), QColor("#f4f8ff")) < 30);
}

void GlobeTests::regionMapShowsDenmarkJoinedToGermany() {
    // Jutland and Schleswig meet on land: walking south from the middle of Jutland (9.3 E) the
    // picture goes from Denmark's colour straight to Germany's, with no sea between.
    const QImage image = drawn(draw::regionMap, R"({"lonlat": [7.5, 53.3, 13.5, 58],
        "colors": {"Denmark": "#ff0000", "Germany": "#00ff00"}, "sea": "#0000ff"})");
    const QColor denmark("#ff0000"), germany("#00ff00");
    // The map keeps its shape inside the square: find Jutland's column by its colour.
    int column = -1;
    for (int x = 0; x < 400 && column < 0; ++x)
        if (distance(image.pixel(x, 200), denmark) < 40) column = x + 20;
    QVERIFY(column >= 0);
    int lastDenmark = -1, firstGermany = -1;
    for (int y = 0; y < 400; ++y) {
        const QRgb px = image.pixel(column, y);
        if (distance(px, denmark) < 40 && firstGermany < 0) lastDenmark = y;
        if (distance(px, germany) < 40 && firstGermany < 0) firstGermany = y;
    }
    QVERIFY2(lastDenmark >= 0 && firstGermany > lastDenmark, "Germany should lie south of Denmark");
    QVERIFY2(firstGermany - lastDenmark <= 3,
             qPrintable(QStringLiteral("a gap of %1 pixels between the two").arg(firstGermany - lastDenmark)));
}

void GlobeTests::badOptionsStopTheBuild() {
    QVERIFY_THROWS_EXCEPTION(SceneError, drawn(draw::globe, R"({"continent": "atlantis"})"));
    QVERIFY_THROWS_EXCEPTION(SceneError, drawn(draw::regionMap, R"({"lonlat": [7.5, 53.3]})"));
    QVERIFY_THROWS_EXCEPTION(SceneError,
                             drawn(draw::regionMap, R"({"lonlat": [7.5, 53.3, 13.5, 58], "kind": "moon"})"));
}

QTEST_MAIN(GlobeTests)
#include "GlobeTests.moc"
