// SPDX-License-Identifier: GPL-3.0-or-later
// The garments drawn flat for the clothes shop: each stays in the box it is given, each kind
// looks unlike the others, tights are two legs joined at the waist, and the hanger hangs from
// the top of its box with its bar along the bottom.
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QtTest>

#include "DrawingTools.h"
#include "drawing/DrawGarments.h"
#include "scene/SceneFile.h"

namespace {

const QStringList Kinds = {QStringLiteral("jumper"), QStringLiteral("tights"), QStringLiteral("nightdress"),
                           QStringLiteral("dressingGown"), QStringLiteral("blouse")};

// Draws `json` with `draw` on a white 300 x 300 picture in `box`.
QImage drawn(void (*draw)(DrawContext&, const QJsonObject&, const QRectF&), const QByteArray& json, const QRectF& box) {
    PictureTools& tools = drawingTools();
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawContext ctx = tools.context(p);
    draw(ctx, QJsonDocument::fromJson(json).object(), box);
    p.end();
    return image;
}

QImage garment(const QString& kind, const QRectF& box) {
    return drawn(draw::garment, QStringLiteral(R"({"kind": "%1", "color": "#2050c0"})").arg(kind).toUtf8(), box);
}

bool inked(QRgb px) { return qRed(px) < 235 || qGreen(px) < 235 || qBlue(px) < 235; }

// The runs of drawn pixels along row `y` from x0 to x1.
int runsOnRow(const QImage& image, int y, int x0, int x1) {
    int runs = 0;
    bool in = false;
    for (int x = x0; x <= x1; ++x) {
        const bool now = inked(image.pixel(x, y));
        if (now && !in) ++runs;
        in = now;
    }
    return runs;
}

}  // namespace

class GarmentTests : public QObject {
    Q_OBJECT
private slots:
    void garmentStaysInItsBox_data();
    void garmentStaysInItsBox();
    void kindsLookUnlikeEachOther();
    void tightsAreTwoLegsJoinedAtTheWaist();
    void hangerFromTopToBar_data();
    void hangerFromTopToBar();
    void unknownKindStopsTheBuild();
};

void GarmentTests::garmentStaysInItsBox_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRectF>("box");
    for (const QString& kind : Kinds) {
        QTest::addRow("%s in a tall box", qPrintable(kind)) << kind << QRectF(100, 40, 60, 200);
        QTest::addRow("%s in a wide box", qPrintable(kind)) << kind << QRectF(40, 100, 200, 80);
    }
}

void GarmentTests::garmentStaysInItsBox() {
    QFETCH(QString, kind);
    QFETCH(QRectF, box);
    const QImage image = garment(kind, box);
    const QRect allowed = box.toAlignedRect().adjusted(-1, -1, 1, 1);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!inked(image.pixel(x, y))) continue;
            QVERIFY2(allowed.contains(x, y), qPrintable(QStringLiteral("drawn at %1, %2").arg(x).arg(y)));
            ink |= QRect(x, y, 1, 1);
        }
    // Fitted: as tall or as wide as the box, its top (shoulders or waistband) on the box's top.
    QVERIFY2(ink.height() >= 0.9 * box.height() || ink.width() >= 0.9 * box.width(),
             qPrintable(QStringLiteral("%1 x %2 drawn").arg(ink.width()).arg(ink.height())));
    QVERIFY2(std::abs(ink.top() - box.top()) <= 2, qPrintable(QStringLiteral("top at %1").arg(ink.top())));
}

void GarmentTests::kindsLookUnlikeEachOther() {
    const QRectF box(100, 20, 100, 160);
    std::vector<QImage> images;
    for (const QString& kind : Kinds) images.push_back(garment(kind, box));
    for (size_t i = 0; i < images.size(); ++i)
        for (size_t j = i + 1; j < images.size(); ++j) {
            int differing = 0;
            for (int y = 20; y < 180; ++y)
                for (int x = 100; x < 200; ++x)
                    differing += inked(images[i].pixel(x, y)) != inked(images[j].pixel(x, y));
            QVERIFY2(
                differing > 0.1 * 100 * 160,
                qPrintable(QStringLiteral("%1 and %2 differ in %3 pixels").arg(Kinds[i], Kinds[j]).arg(differing)));
        }
}

void GarmentTests::tightsAreTwoLegsJoinedAtTheWaist() {
    // Tights 100 x 130, drawn 1:1: one waistband across the top, two legs apart lower down.
    const QRectF box(100, 50, 100, 130);
    const QImage image = garment(QStringLiteral("tights"), box);
    QCOMPARE(runsOnRow(image, 55, 90, 210), 1);
    QCOMPARE(runsOnRow(image, 50 + 80, 90, 210), 2);
    // The feet at the bottom point out, wider apart than the ankles above them.
    QCOMPARE(runsOnRow(image, 50 + 124, 90, 210), 2);
    int ankleLeft = 0, footLeft = 0;
    for (int x = 90; x < 210 && !ankleLeft; ++x)
        if (inked(image.pixel(x, 50 + 100))) ankleLeft = x;
    for (int x = 90; x < 210 && !footLeft; ++x)
        if (inked(image.pixel(x, 50 + 124))) footLeft = x;
    QVERIFY2(footLeft < ankleLeft - 10,
             qPrintable(QStringLiteral("foot at %1, ankle at %2").arg(footLeft).arg(ankleLeft)));
}

void GarmentTests::hangerFromTopToBar_data() {
    QTest::addColumn<bool>("clips");
    QTest::newRow("a coat hanger") << false;
    QTest::newRow("a hanger with clips") << true;
}

void GarmentTests::hangerFromTopToBar() {
    QFETCH(bool, clips);
    const QRectF box(100, 100, 60, 40);
    const QImage image = drawn(draw::hanger, clips ? QByteArray(R"({"clips": true})") : QByteArray("{}"), box);
    QRect ink;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            if (inked(image.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    // The hook reaches the rail at the box's top; the bar spans the box at its bottom.
    QVERIFY2(std::abs(ink.top() - 100) <= 2, qPrintable(QStringLiteral("top at %1").arg(ink.top())));
    QVERIFY2(ink.left() <= 101 && ink.right() >= 159,
             qPrintable(QStringLiteral("from %1 to %2").arg(ink.left()).arg(ink.right())));
    QVERIFY2(ink.bottom() >= 138 && ink.bottom() <= 143, qPrintable(QStringLiteral("bottom at %1").arg(ink.bottom())));
}

void GarmentTests::unknownKindStopsTheBuild() {
    QVERIFY_THROWS_EXCEPTION(SceneError, garment(QStringLiteral("hoodie"), QRectF(0, 0, 50, 50)));
}

QTEST_MAIN(GarmentTests)
#include "GarmentTests.moc"
