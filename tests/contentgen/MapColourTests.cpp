// SPDX-License-Identifier: GPL-3.0-or-later
// The map's countries on the real outlines: countries that share a border are neighbours, the
// colouring gives no two neighbours alike colours from a palette of clearly different ones, and a
// scene that colours two neighbours alike stops the build naming them.
#include <QtTest>

#include "DrawingTools.h"
#include "drawing/MapColours.h"
#include "scene/SceneFile.h"

namespace {

const MapAtlas& atlas() { return drawingTools().atlas(); }

size_t indexOf(const QString& name) {
    const MapCountry* c = atlas().find(name);
    return c ? size_t(c - atlas().countries().data()) : size_t(-1);
}

bool touch(const QString& a, const QString& b) {
    const std::vector<size_t>& n = atlas().countries()[indexOf(a)].neighbours;
    return std::find(n.begin(), n.end(), indexOf(b)) != n.end();
}

// Every country of the atlas, as the world map shows them.
std::vector<size_t> everyCountry() {
    std::vector<size_t> all(atlas().countries().size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;
    return all;
}

}  // namespace

class MapColourTests : public QObject {
    Q_OBJECT
private slots:
    void neighboursShareABorder();
    void noTwoNeighboursAlike();
    void paletteColoursAreClearlyDifferent();
    void givenColoursThatClashStopTheBuild();
};

void MapColourTests::neighboursShareABorder() {
    QVERIFY(touch("France", "Spain"));
    QVERIFY(touch("Spain", "France"));
    QVERIFY(touch("France", "Belgium"));
    QVERIFY(touch("Germany", "Poland"));
    QVERIFY(touch("Russia", "Finland"));
    QVERIFY(!touch("France", "United Kingdom"));  // the Channel between them
    QVERIFY(!touch("Spain", "Italy"));
    QVERIFY(!touch("France", "France"));
}

void MapColourTests::noTwoNeighboursAlike() {
    const std::vector<size_t> all = everyCountry();
    const std::map<size_t, QColor> colours = mapcolours::colour(atlas(), all, {{"France", QColor("#3060c0")}});
    QCOMPARE(colours.size(), all.size());
    QCOMPARE(colours.at(indexOf("France")), QColor("#3060c0"));
    int pairs = 0;
    for (size_t c : all)
        for (size_t n : atlas().countries()[c].neighbours) {
            ++pairs;
            QVERIFY2(mapcolours::clearlyDifferent(colours.at(c), colours.at(n)),
                     qPrintable(atlas().countries()[c].name + " / " + atlas().countries()[n].name));
        }
    QVERIFY(pairs > 500);  // the check above ran over the world's borders
    // The same map is coloured the same way each time.
    QCOMPARE(mapcolours::colour(atlas(), all, {{"France", QColor("#3060c0")}}), colours);
}

void MapColourTests::paletteColoursAreClearlyDifferent() {
    const std::vector<QColor>& p = mapcolours::palette();
    QVERIFY(p.size() >= 5);
    for (size_t i = 0; i < p.size(); ++i) {
        QVERIFY2(mapcolours::clearlyDifferent(p[i], QColor("#9fd3f0")),
                 qPrintable(p[i].name() + " looks like the sea"));
        for (size_t j = i + 1; j < p.size(); ++j)
            QVERIFY2(mapcolours::clearlyDifferent(p[i], p[j]), qPrintable(p[i].name() + " / " + p[j].name()));
    }
    QVERIFY(!mapcolours::clearlyDifferent(QColor("#e0d890"), QColor("#d8cf8a")));  // the old palette's two
}

void MapColourTests::givenColoursThatClashStopTheBuild() {
    const std::vector<size_t> shown = {indexOf("France"), indexOf("Spain"), indexOf("Portugal")};
    QString error;
    try {
        mapcolours::colour(atlas(), shown, {{"France", QColor("#c03030")}, {"Spain", QColor("#c43434")}});
    } catch (const SceneError& e) {
        error = QString::fromUtf8(e.what());
    }
    QVERIFY2(error.contains("France") && error.contains("Spain") && error.contains("alike"), qPrintable(error));
    // Apart, they may share a colour: Portugal does not touch France.
    const auto apart =
        mapcolours::colour(atlas(), shown, {{"France", QColor("#c03030")}, {"Portugal", QColor("#c03030")}});
    QVERIFY(mapcolours::clearlyDifferent(apart.at(indexOf("Spain")), QColor("#c03030")));
}

QTEST_MAIN(MapColourTests)
#include "MapColourTests.moc"
