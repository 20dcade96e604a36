// SPDX-License-Identifier: GPL-3.0-or-later
// The jointed figure dressed as a ballet dancer: a tutu stands out level from the hips, wider
// than the body, and on pointe each foot ends in a narrow tip under the shin instead of a flat
// shoe; a figure without them is drawn as before.
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QtTest>

#include "DrawingTools.h"
#include "drawing/DrawPoses.h"

namespace {

const QRectF Box(100, 20, 100, 260);

QImage dancer(const QByteArray& json) {
    PictureTools& tools = drawingTools();
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DrawContext ctx = tools.context(p);
    draw::posed(ctx, QJsonDocument::fromJson(json).object(), Box);
    p.end();
    return image;
}

bool inked(QRgb px) { return qRed(px) < 235 || qGreen(px) < 235 || qBlue(px) < 235; }

// How wide the drawing is along row y, from its leftmost to its rightmost drawn pixel.
int widthOnRow(const QImage& image, int y) {
    int left = -1, right = -1;
    for (int x = 0; x < image.width(); ++x)
        if (inked(image.pixel(x, y))) {
            if (left < 0) left = x;
            right = x;
        }
    return left < 0 ? 0 : right - left + 1;
}

int lowestInkedRow(const QImage& image) {
    for (int y = image.height() - 1; y >= 0; --y)
        if (widthOnRow(image, y) > 0) return y;
    return -1;
}

}  // namespace

class BalletPoseTests : public QObject {
    Q_OBJECT
private slots:
    void tutuStandsOutFromTheHips_data();
    void tutuStandsOutFromTheHips();
    void pointeEndsEachFootInATip();
};

void BalletPoseTests::tutuStandsOutFromTheHips_data() {
    QTest::addColumn<QByteArray>("pose");
    QTest::newRow("seen from the front") << QByteArray(R"("pose": "stretch")");
    QTest::newRow("seen from the side") << QByteArray(R"("pose": "stretch", "view": "side")");
}

void BalletPoseTests::tutuStandsOutFromTheHips() {
    QFETCH(QByteArray, pose);
    const QImage plain = dancer("{" + pose + R"(, "shirt": "#f0a0c0", "legs": "#f8d8e0"})");
    const QImage tutu = dancer("{" + pose + R"(, "shirt": "#f0a0c0", "legs": "#f8d8e0", "tutu": "#20c020"})");
    // The widest row of the tutu's colour lies about the hips, half way down the figure, and is
    // wider than the plain figure is there.
    int widest = 0, widestRow = -1;
    for (int y = 0; y < tutu.height(); ++y) {
        int green = 0;
        for (int x = 0; x < tutu.width(); ++x) {
            const QRgb px = tutu.pixel(x, y);
            green += qGreen(px) > 150 && qRed(px) < 100 && qBlue(px) < 100;
        }
        if (green > widest) widest = green, widestRow = y;
    }
    QVERIFY2(widestRow > Box.top() + 0.35 * Box.height() && widestRow < Box.top() + 0.65 * Box.height(),
             qPrintable(QStringLiteral("widest at row %1").arg(widestRow)));
    QVERIFY2(widest > 1.5 * widthOnRow(plain, widestRow),
             qPrintable(QStringLiteral("%1 wide, the plain figure %2").arg(widest).arg(widthOnRow(plain, widestRow))));
}

void BalletPoseTests::pointeEndsEachFootInATip() {
    const QImage flat = dancer(R"({"pose": "stretch"})");
    const QImage pointe = dancer(R"({"pose": "stretch", "pointe": true})");
    // Both stand on the box's bottom.
    // Both stand on the box's bottom, the tips of the toes not past it.
    QVERIFY2(lowestInkedRow(pointe) <= Box.bottom() + 1 && lowestInkedRow(pointe) >= Box.bottom() - 3,
             qPrintable(QStringLiteral("tips at row %1").arg(lowestInkedRow(pointe))));
    // Just above the lowest point the flat shoes spread sideways; the two tips are far narrower.
    int flatInk = 0, pointeInk = 0;
    for (int x = 0; x < flat.width(); ++x) {
        flatInk += inked(flat.pixel(x, lowestInkedRow(flat) - 3));
        pointeInk += inked(pointe.pixel(x, lowestInkedRow(pointe) - 3));
    }
    QVERIFY2(pointeInk > 0 && pointeInk < flatInk / 2,
             qPrintable(QStringLiteral("%1 pixels on pointe, %2 flat").arg(pointeInk).arg(flatInk)));
}

QTEST_MAIN(BalletPoseTests)
#include "BalletPoseTests.moc"
