// SPDX-License-Identifier: GPL-3.0-or-later
// The jointed figure doing a sport, each pose painted alone: where its hands and feet end up in
// the painted figure (the climber's hands high on the wall, the swimmer's arm over the water, the
// fencer's sword arm straight ahead ...), the cyclist's hands and feet on the racing bicycle's
// bars and pedals, and the sport headgear drawn on the head and nowhere else.
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QtTest>

#include "DrawingTools.h"
#include "drawing/DrawBicycle.h"
#include "drawing/DrawPoses.h"

namespace {

// Colours found nowhere else in a figure: a marker held in each hand (the hand closes over its
// middle, the marker's edge shows round it) and the shoes.
const QColor RightMark(0, 255, 255), LeftMark(255, 255, 0), Shoes(0, 200, 0);

// A drawing alone on a transparent canvas.
template <typename Draw>
QImage paint(Draw draw, const QJsonObject& op, const QRectF& box) {
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    DrawContext ctx = drawingTools().context(p);
    draw(ctx, op, box);
    p.end();
    return image;
}

QImage paint(const QJsonObject& op, const QRectF& box) { return paint(draw::posed, op, box); }

QJsonObject marker(const QColor& c) {
    return QJsonObject{{QStringLiteral("shape"), QStringLiteral("rect")},
                       {QStringLiteral("fill"), c.name()},
                       {QStringLiteral("size"), 0.09},
                       {QStringLiteral("grip"), QJsonArray{0.5, 0.5}}};
}

// A figure in the pose with a marker in each hand, plain colours elsewhere.
QJsonObject marked(const QString& pose) {
    return QJsonObject{{QStringLiteral("pose"), pose},
                       {QStringLiteral("shirt"), QStringLiteral("#806060")},
                       {QStringLiteral("legs"), QStringLiteral("#606080")},
                       {QStringLiteral("shoes"), Shoes.name()},
                       {QStringLiteral("hold"), QJsonObject{{QStringLiteral("right"), marker(RightMark)},
                                                            {QStringLiteral("left"), marker(LeftMark)}}}};
}

bool near(QRgb px, const QColor& c) {
    return qAlpha(px) > 200 && std::abs(qRed(px) - c.red()) < 20 && std::abs(qGreen(px) - c.green()) < 20 &&
           std::abs(qBlue(px) - c.blue()) < 20;
}

// The pixels of one colour: their bounding box and centre.
struct Found {
    QRectF bounds;
    QPointF centre;
    int count = 0;
};

Found find(const QImage& image, const QColor& c) {
    Found f;
    QPointF sum;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixel(x, y), c)) {
                f.bounds |= QRectF(x, y, 1, 1);
                sum += QPointF(x, y);
                ++f.count;
            }
    if (f.count) f.centre = sum / f.count;
    return f;
}

QRectF painted(const QImage& image) {
    QRectF r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 40) r |= QRectF(x, y, 1, 1);
    return r;
}

// A point or rectangle in fractions of the painted figure (0 left/top, 1 right/bottom).
QPointF within(const QRectF& figure, const QPointF& p) {
    return {(p.x() - figure.left()) / figure.width(), (p.y() - figure.top()) / figure.height()};
}

QString where(const QPointF& p) { return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2); }

}  // namespace

class SportPoseTests : public QObject {
    Q_OBJECT
private slots:
    void handsAndFeetWhereTheSportPutsThem_data();
    void handsAndFeetWhereTheSportPutsThem();
    void cyclistSitsOnTheRacingBicycle();
    void headgearSitsOnTheHead_data();
    void headgearSitsOnTheHead();
};

// Each region is in fractions of the painted figure, facing right: the hand's marker centre must
// lie in its region and every shoe pixel in the feet's region.
void SportPoseTests::handsAndFeetWhereTheSportPutsThem_data() {
    QTest::addColumn<QString>("pose");
    QTest::addColumn<QRectF>("rightHand");  // the screen-right hand of a back view, the near hand of a side view
    QTest::addColumn<QRectF>("leftHand");
    QTest::addColumn<QRectF>("feet");
    QTest::addColumn<double>("minAspect");  // the figure's width over its height
    QTest::addColumn<double>("maxAspect");
    // Seen from behind on the wall: one hand the highest point, the other out at the side a
    // little lower, one foot stepped up well above the other.
    QTest::newRow("climbing a wall") << "climbWall" << QRectF(0.5, 0, 0.5, 0.08) << QRectF(0, 0.08, 0.25, 0.25)
                                     << QRectF(0, 0.6, 1, 0.4) << 0.5 << 0.9;
    // Astride the top of a wall: both hands down at the hips' height at the sides, one thigh out
    // along the top, the other leg hanging straight down to the bottom.
    QTest::newRow("climbing over a wall") << "climbOver" << QRectF(0.55, 0.4, 0.3, 0.3) << QRectF(0, 0.4, 0.3, 0.3)
                                          << QRectF(0, 0.5, 1, 0.5) << 0.45 << 0.85;
    // Lying along the water: the near arm swung up over the surface, the far hand reaching
    // ahead, the feet trailing at the back, toes pointed.
    QTest::newRow("swimming") << "swim" << QRectF(0.6, 0, 0.3, 0.35) << QRectF(0.85, 0.5, 0.15, 0.5)
                              << QRectF(0, 0.4, 0.2, 0.6) << 2.5 << 5.0;
    // A lunge: the sword hand straight ahead at the shoulder's height, the other raised behind,
    // the feet far apart.
    QTest::newRow("fencing") << "lunge" << QRectF(0.85, 0.2, 0.15, 0.3) << QRectF(0.2, 0, 0.3, 0.2)
                             << QRectF(0, 0.8, 1, 0.2) << 0.8 << 1.4;
    // Bent low over the bars: the hands forward at the front, the feet below under the hips.
    QTest::newRow("cycling") << "cycle" << QRectF(0.8, 0.3, 0.2, 0.3) << QRectF(0.8, 0.3, 0.2, 0.3)
                             << QRectF(0, 0.45, 0.45, 0.55) << 0.65 << 1.0;
    // Crouched over the horse's neck: the back flat, the hands forward and low on the reins, the
    // feet in short stirrups under the knees.
    QTest::newRow("riding a racehorse") << "jockey" << QRectF(0.65, 0.55, 0.35, 0.45) << QRectF(0.6, 0.55, 0.4, 0.45)
                                        << QRectF(0.2, 0.6, 0.5, 0.4) << 1.1 << 2.0;
}

void SportPoseTests::handsAndFeetWhereTheSportPutsThem() {
    QFETCH(QString, pose);
    QFETCH(QRectF, rightHand);
    QFETCH(QRectF, leftHand);
    QFETCH(QRectF, feet);
    QFETCH(double, minAspect);
    QFETCH(double, maxAspect);
    const QRectF box(20, 20, 360, 360);
    const QImage plain = paint(QJsonObject{{QStringLiteral("pose"), pose}}, box);
    QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(painted(plain)), "the figure spills out of its box");
    const QImage image = paint(marked(pose), box);
    const QRectF figure = painted(plain);
    const double aspect = figure.width() / figure.height();
    QVERIFY2(aspect >= minAspect && aspect <= maxAspect, qPrintable(QStringLiteral("aspect %1").arg(aspect)));
    const Found right = find(image, RightMark), left = find(image, LeftMark), shoes = find(image, Shoes);
    QVERIFY2(right.count > 10 && left.count > 10 && shoes.count > 10, "a hand or the shoes are not drawn");
    QVERIFY2(rightHand.contains(within(figure, right.centre)),
             qPrintable(QStringLiteral("right hand at %1").arg(where(within(figure, right.centre)))));
    QVERIFY2(leftHand.contains(within(figure, left.centre)),
             qPrintable(QStringLiteral("left hand at %1").arg(where(within(figure, left.centre)))));
    const QPointF feetTopLeft = within(figure, shoes.bounds.topLeft()),
                  feetBottomRight = within(figure, shoes.bounds.bottomRight());
    QVERIFY2(feet.adjusted(-0.01, -0.01, 0.01, 0.01).contains(QRectF(feetTopLeft, feetBottomRight)),
             qPrintable(QStringLiteral("feet from %1 to %2").arg(where(feetTopLeft), where(feetBottomRight))));
}

// The bicycle's header gives the rider's box on its grid: on it, the hands are on the bars and
// the feet on the two pedals, one down in front and one up behind.
void SportPoseTests::cyclistSitsOnTheRacingBicycle() {
    const QRectF bikeBox(20, 100, 350, 210);
    const double unit = 3.5;  // page pixels per grid unit: the box is 100 x 60 grid units
    const auto grid = [&](double x, double y) { return QPointF(bikeBox.left() + x * unit, bikeBox.top() + y * unit); };
    const QImage bike = paint(draw::bicycle, QJsonObject{{QStringLiteral("fill"), QStringLiteral("#d0d0d0")}}, bikeBox);
    QVERIFY2(painted(bike).width() > 300, "the bicycle is not drawn across its box");
    const QImage rider = paint(marked(QStringLiteral("cycle")), QRectF(grid(29, -13), QSizeF(56 * unit, 67 * unit)));
    const Found right = find(rider, RightMark), left = find(rider, LeftMark);
    // Both markers, the far one mostly behind the near one, lie round the bars' grip.
    const QPointF bars = grid(82, 19);
    for (const Found& hand : {right, left}) {
        QVERIFY(hand.count > 0);
        for (const QPointF& corner : {hand.bounds.topLeft(), hand.bounds.bottomRight()})
            QVERIFY2(
                QLineF(corner, bars).length() < 7 * unit,
                qPrintable(QStringLiteral("a hand reaches %1, the bars are at %2").arg(where(corner), where(bars))));
    }
    // Each shoe sits on its pedal: shoe pixels lie just above each pedal.
    for (const QPointF& pedal : {grid(50, 51), grid(40, 37)}) {
        int shoe = 0;
        for (int y = int(pedal.y() - 5 * unit); y < int(pedal.y() + unit); ++y)
            for (int x = int(pedal.x() - 4 * unit); x < int(pedal.x() + 4 * unit); ++x)
                shoe += near(rider.pixel(x, y), Shoes);
        QVERIFY2(shoe > 20, qPrintable(QStringLiteral("no shoe on the pedal at %1").arg(where(pedal))));
    }
}

void SportPoseTests::headgearSitsOnTheHead_data() {
    QTest::addColumn<QString>("hat");
    QTest::addColumn<QString>("view");
    for (const char* hat : {"swim", "fencing", "jockey", "cycling"})
        for (const char* view : {"front", "side", "back"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(hat), QLatin1String(view))))
                << QString::fromLatin1(hat) << QString::fromLatin1(view);
}

// The hat changes a good part of the head and nothing further than half a head from it.
void SportPoseTests::headgearSitsOnTheHead() {
    QFETCH(QString, hat);
    QFETCH(QString, view);
    QJsonObject op{{QStringLiteral("pose"), QStringLiteral("stand")}, {QStringLiteral("view"), view}};
    const QRectF box(100, 20, 200, 360);
    const QImage bare = paint(op, box);
    op.insert(QStringLiteral("hat"), hat);
    const QImage dressed = paint(op, box);
    // The standing figure's head is its top, about a sixth of its height, over its middle.
    const QRectF figure = painted(bare);
    const double head = figure.height() * 0.155;
    const QRectF around(figure.center().x() - head, figure.top() - head * 0.5, 2 * head, head * 1.9);
    int changed = 0, outside = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            if (bare.pixel(x, y) != dressed.pixel(x, y)) {
                ++changed;
                outside += !around.contains(x, y);
            }
    QVERIFY2(changed > head * head * 0.2, qPrintable(QStringLiteral("%1 pixels changed").arg(changed)));
    QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1 pixels changed away from the head").arg(outside)));
}

QTEST_MAIN(SportPoseTests)
#include "SportPoseTests.moc"
