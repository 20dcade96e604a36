// SPDX-License-Identifier: GPL-3.0-or-later
// Drawings of the content builder rendered alone on a transparent canvas: the garden drawings
// fill the box a scene gives them and paint nothing outside it (a scene sizes a tree, a bush or
// a shed by its box, and its hotspot is that box), a road sign's symbol stays on the sign's white
// face, off its red rim, a dentist's tool stands upright, traffic lights show one lamp lit, the
// sea's waves cover their box, a person's face is turned the way the scene turns the head, and
// the jointed figure's eyes look the way the scene says.
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "DrawingTools.h"
#include "drawing/DrawShapes.h"
#include "picturepack/PictureFiles.h"
#include "scene/SceneFile.h"

namespace {

const QSize Canvas(320, 320);

PictureTools& tools() { return drawingTools(); }

QImage render(const QJsonObject& op, const QRectF& box) {
    QImage image(Canvas, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawContext ctx = tools().context(painter);
    draw::shape(ctx, op, box);
    painter.end();
    return image;
}

QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }

// The smallest rectangle holding every pixel painted more than faintly.
QRect paintedBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 40) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
               std::abs(qAlpha(a) - qAlpha(b)) >
           90;
}

bool rimRed(QRgb c) { return qAlpha(c) == 255 && qRed(c) > 180 && qGreen(c) < 70 && qBlue(c) < 70; }

}  // namespace

class DrawingTests : public QObject {
    Q_OBJECT
private slots:
    void gardenDrawingFillsItsBoxOnly_data();
    void gardenDrawingFillsItsBoxOnly();
    void signSymbolStaysOnTheFace_data();
    void signSymbolStaysOnTheFace();
    void unknownSignSymbolIsRefused();
    void handToolStandsUprightInItsBox_data();
    void handToolStandsUprightInItsBox();
    void wavesCoverTheSeaInRows();
    void trafficLightShowsOneLampLit_data();
    void trafficLightShowsOneLampLit();
    void personFaceTurnsWithTheHead_data();
    void personFaceTurnsWithTheHead();
    void jointedFigureLooksWhereItIsTold_data();
    void jointedFigureLooksWhereItIsTold();
    void gifKeepsTheColourOfItsLargeAreas();
};

void DrawingTests::gardenDrawingFillsItsBoxOnly_data() {
    QTest::addColumn<QByteArray>("op");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("tall thin tree") << QByteArray(R"({"shape": "tree"})") << QRectF(100, 40, 60, 240);
    QTest::newRow("small wide bush") << QByteArray(R"({"shape": "bush"})") << QRectF(60, 200, 150, 50);
    QTest::newRow("hedge") << QByteArray(R"({"shape": "hedge"})") << QRectF(20, 100, 280, 40);
    QTest::newRow("shed") << QByteArray(R"({"shape": "shed"})") << QRectF(60, 60, 110, 100);
    QTest::newRow("shed, window on the left")
        << QByteArray(R"({"shape": "shed", "flip": true})") << QRectF(60, 60, 110, 100);
    QTest::newRow("fence") << QByteArray(R"({"shape": "fence"})") << QRectF(30, 150, 200, 40);
    QTest::newRow("gate") << QByteArray(R"({"shape": "gate"})") << QRectF(120, 150, 64, 40);
    QTest::newRow("gate hung on the right")
        << QByteArray(R"({"shape": "gate", "flip": true})") << QRectF(120, 150, 64, 40);
    QTest::newRow("balcony railing") << QByteArray(R"({"shape": "railing"})") << QRectF(80, 100, 120, 30);
    QTest::newRow("parasol") << QByteArray(R"({"shape": "parasol"})") << QRectF(100, 60, 90, 100);
    QTest::newRow("aerial") << QByteArray(R"({"shape": "aerial"})") << QRectF(130, 50, 50, 62);
}

void DrawingTests::gardenDrawingFillsItsBoxOnly() {
    QFETCH(QByteArray, op);
    QFETCH(QRectF, box);
    const QRect painted = paintedBounds(render(QJsonDocument::fromJson(op).object(), box));
    const QRect allowed = box.toAlignedRect().adjusted(-2, -2, 2, 2);
    QVERIFY2(allowed.contains(painted), qPrintable(QStringLiteral("painted %1,%2 %3x%4 outside its box")
                                                       .arg(painted.x())
                                                       .arg(painted.y())
                                                       .arg(painted.width())
                                                       .arg(painted.height())));
    QVERIFY2(painted.width() >= box.width() * 0.85 && painted.height() >= box.height() * 0.85,
             qPrintable(QStringLiteral("painted only %1x%2 of its %3x%4 box")
                            .arg(painted.width())
                            .arg(painted.height())
                            .arg(box.width())
                            .arg(box.height())));
}

void DrawingTests::signSymbolStaysOnTheFace_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("symbol");
    for (const char* s :
         {"bends", "rocks", "deer", "children", "lights", "narrows", "crossroads", "levelcrossing", "roundabout"})
        QTest::newRow(s) << "triangle" << QString::fromLatin1(s);
    QTest::newRow("deadend") << "square"
                             << "deadend";
    QTest::newRow("width") << "circle"
                           << "width";
    QTest::newRow("height") << "circle"
                            << "height";
}

// The symbol is what the sign with it adds to the bare sign: enough of it to be seen, and none
// of it on the red rim or outside the sign.
void DrawingTests::signSymbolStaysOnTheFace() {
    QFETCH(QString, base);
    QFETCH(QString, symbol);
    const QRectF box(40, 40, 240, 240);
    QJsonObject op = json(R"({"shape": "sign"})");
    op.insert(QStringLiteral("base"), base);
    const QImage bare = render(op, box);
    op.insert(QStringLiteral("symbol"), symbol);
    const QImage signed_ = render(op, box);
    int added = 0, offTheFace = 0;
    for (int y = 0; y < Canvas.height(); ++y)
        for (int x = 0; x < Canvas.width(); ++x) {
            const QRgb before = bare.pixel(x, y), after = signed_.pixel(x, y);
            if (!differs(before, after)) continue;
            ++added;
            if (rimRed(before) || qAlpha(before) < 10) ++offTheFace;
        }
    QVERIFY2(added > box.width() * box.height() * 0.03, qPrintable(QStringLiteral("only %1 pixels drawn").arg(added)));
    QVERIFY2(offTheFace <= 12, qPrintable(QStringLiteral("%1 pixels on the rim or off the sign").arg(offTheFace)));
}

void DrawingTests::unknownSignSymbolIsRefused() {
    try {
        render(json(R"({"shape": "sign", "base": "triangle", "symbol": "moose"})"), QRectF(40, 40, 100, 100));
        QFAIL("an unknown symbol was drawn as nothing");
    } catch (const SceneError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(QLatin1String("moose")), e.what());
    }
}

void DrawingTests::handToolStandsUprightInItsBox_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("mouth mirror") << "mirror";
    QTest::newRow("probe") << "probe";
}

// A dentist's tool stands in its box as tall as the box, the working end at the top, so a hand
// holding it at three quarters of its height holds the handle.
void DrawingTests::handToolStandsUprightInItsBox() {
    QFETCH(QString, kind);
    QJsonObject op = json(R"({"shape": "handtool"})");
    op.insert(QStringLiteral("kind"), kind);
    const QRectF box(140, 20, 40, 200);
    const QImage image = render(op, box);
    const QRect painted = paintedBounds(image);
    QVERIFY2(box.toAlignedRect().adjusted(-2, -2, 2, 2).contains(painted), "painted outside its box");
    QVERIFY2(painted.height() >= box.height() * 0.9, "not as tall as its box");
    // The working end is wider than the handle's neck: the top fifth is wider than the middle.
    const auto widthAt = [&](double from, double to) {
        QRect r;
        for (int y = int(box.top() + box.height() * from); y < int(box.top() + box.height() * to); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 40) r |= QRect(x, y, 1, 1);
        return r.width();
    };
    QVERIFY2(widthAt(0, 0.15) > widthAt(0.2, 0.3), "no head at the top");
    op.insert(QStringLiteral("kind"), QStringLiteral("drill"));
    QVERIFY_THROWS_EXCEPTION(SceneError, render(op, box));
}

// The waves lie on their box only, in every row of it and along its whole width.
void DrawingTests::wavesCoverTheSeaInRows() {
    const QRectF box(20, 100, 280, 60);
    const QImage image = render(json(R"({"shape": "waves", "rows": 3, "size": 24})"), box);
    QVERIFY(box.toAlignedRect().contains(paintedBounds(image)));
    for (int row = 0; row < 3; ++row) {
        const QRect band(int(box.left()), int(box.top() + row * 20), int(box.width()), 20);
        const QRect painted = paintedBounds(image.copy(band));
        QVERIFY2(painted.width() > band.width() * 0.9, qPrintable(QStringLiteral("row %1 bare").arg(row)));
    }
}

void DrawingTests::trafficLightShowsOneLampLit_data() {
    QTest::addColumn<QString>("lit");
    QTest::addColumn<int>("lamp");  // 0 top, 1 middle, 2 bottom
    QTest::newRow("red unless told") << QString() << 0;
    QTest::newRow("red") << "red" << 0;
    QTest::newRow("amber") << "amber" << 1;
    QTest::newRow("green") << "green" << 2;
}

// A traffic light shows one lamp at a time: the lit lamp's third of the housing has bright
// pixels, the other two thirds none (their lamps are dark glass).
void DrawingTests::trafficLightShowsOneLampLit() {
    QFETCH(QString, lit);
    QFETCH(int, lamp);
    QJsonObject op = json(R"({"shape": "trafficlight"})");
    if (!lit.isEmpty()) op.insert(QStringLiteral("lit"), lit);
    const QRectF box(130, 40, 60, 180);
    const QImage image = render(op, box);
    int bright[3] = {0, 0, 0};
    for (int y = int(box.top()); y < int(box.bottom()); ++y)
        for (int x = int(box.left()); x < int(box.right()); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() == 255 && c.saturation() > 150 && c.value() > 180)
                ++bright[std::min(2, int((y - box.top()) * 3 / box.height()))];
        }
    for (int i = 0; i < 3; ++i) {
        const QString counts =
            QStringLiteral("bright pixels per lamp %1, %2, %3").arg(bright[0]).arg(bright[1]).arg(bright[2]);
        if (i == lamp)
            QVERIFY2(bright[i] > 300, qPrintable(counts));
        else
            QVERIFY2(bright[i] == 0, qPrintable(counts));
    }
    op.insert(QStringLiteral("lit"), QStringLiteral("blue"));
    QVERIFY_THROWS_EXCEPTION(SceneError, render(op, box));
}

void DrawingTests::personFaceTurnsWithTheHead_data() {
    QTest::addColumn<QString>("turn");
    QTest::addColumn<QString>("mouth");
    QTest::addColumn<bool>("glasses");
    QTest::addColumn<int>("side");  // -1 the face to the left of the head's middle, 0 centred, 1 right
    QTest::newRow("facing us") << QString() << "smile" << false << 0;
    QTest::newRow("facing us, glasses") << QString() << "smile" << true << 0;
    QTest::newRow("turned left") << "left"
                                 << "smile" << false << -1;
    QTest::newRow("turned right") << "right"
                                  << "smile" << false << 1;
    QTest::newRow("turned right, laughing") << "right"
                                            << "laugh" << false << 1;
    QTest::newRow("turned left, mouth open") << "left"
                                             << "open" << false << -1;
    QTest::newRow("turned right, glasses go with the eyes") << "right"
                                                            << "smile" << true << 1;
}

// The eyes, glasses and mouth (the face's dark and red pixels) sit where the head is turned: a
// child looking at someone beside them turns their head to that person, not only the pupils.
void DrawingTests::personFaceTurnsWithTheHead() {
    QFETCH(QString, turn);
    QFETCH(QString, mouth);
    QFETCH(bool, glasses);
    QFETCH(int, side);
    // A pale person on a 300-pixel box: the head is the top 17%, its middle at the box's middle.
    QJsonObject op = json(R"({"shape": "person", "hair": "#f0e0a0", "skin": "#f5c9a0", "shirt": "#a0c0f0"})");
    op.insert(QStringLiteral("mouth"), mouth);
    if (!turn.isEmpty()) op.insert(QStringLiteral("turn"), turn);
    if (glasses) op.insert(QStringLiteral("glasses"), true);
    const QRectF box(60, 10, 200, 300);
    const QImage image = render(op, box);
    const double head = box.height() * 0.17, middle = box.center().x();
    double sum = 0;
    int count = 0;
    for (int y = int(box.top() + head * 0.4); y < int(box.top() + head); ++y)
        for (int x = int(middle - head); x < int(middle + head); ++x) {
            const QRgb c = image.pixel(x, y);
            const bool eye = qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80 && qAlpha(c) > 200;
            const bool lips = qRed(c) > 120 && qGreen(c) < 80 && qBlue(c) < 90 && qAlpha(c) > 200;
            if (eye || lips) {
                sum += x;
                ++count;
            }
        }
    QVERIFY2(count > 20, qPrintable(QStringLiteral("no face found: %1 pixels").arg(count)));
    const double offset = (sum / count - middle) / head;
    if (side == 0)
        QVERIFY2(std::abs(offset) < 0.04, qPrintable(QStringLiteral("face off centre by %1 heads").arg(offset)));
    else
        QVERIFY2(offset * side > 0.11, qPrintable(QStringLiteral("face at %1 heads from the middle").arg(offset)));
}

void DrawingTests::jointedFigureLooksWhereItIsTold_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("look");
    QTest::addColumn<QPointF>("way");  // which way the pupils move from looking straight on
    QTest::newRow("facing us, up") << "front"
                                   << "up" << QPointF(0, -1);
    QTest::newRow("facing us, down") << "front"
                                     << "down" << QPointF(0, 1);
    QTest::newRow("facing us, left") << "front"
                                     << "left" << QPointF(-1, 0);
    QTest::newRow("facing us, up right") << "front"
                                         << "upRight" << QPointF(1, -1);
    QTest::newRow("from the side, up") << "side"
                                       << "up" << QPointF(0, -1);
    QTest::newRow("from the side, down") << "side"
                                         << "down" << QPointF(0, 1);
}

// The jointed figure (walking, running, riding ...) has eyes that look the way the scene says,
// like the standing person's: its dark pupils move that way on the head.
void DrawingTests::jointedFigureLooksWhereItIsTold() {
    QFETCH(QString, view);
    QFETCH(QString, look);
    QFETCH(QPointF, way);
    QJsonObject op = json(R"({"shape": "pose", "hair": "#f0e0a0", "skin": "#f5c9a0", "shirt": "#a0c0f0"})");
    op.insert(QStringLiteral("view"), view);
    const QRectF box(60, 10, 200, 300);
    const auto pupils = [&](const QImage& image, double* head) {
        const QRect figure = paintedBounds(image);
        *head = figure.height() * 0.16;
        double sx = 0, sy = 0;
        int count = 0;
        for (int y = figure.top(); y < figure.top() + *head; ++y)
            for (int x = figure.left(); x <= figure.right(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80 && qAlpha(c) > 200) sx += x, sy += y, ++count;
            }
        return count > 5 ? QPointF(sx / count, sy / count) : QPointF(-1, -1);
    };
    double head = 0;
    const QPointF straight = pupils(render(op, box), &head);
    op.insert(QStringLiteral("look"), look);
    const QPointF looking = pupils(render(op, box), &head);
    QVERIFY2(straight.x() >= 0 && looking.x() >= 0, "no eyes found");
    const QPointF moved = (looking - straight) / head;
    // Each way asked for by at least a sixtieth of the head; across it hardly at all.
    const QString why = QStringLiteral("moved %1, %2 heads").arg(moved.x()).arg(moved.y());
    QVERIFY2(way.x() == 0 ? std::abs(moved.x()) < 0.01 : moved.x() * way.x() > 0.015, qPrintable(why));
    QVERIFY2(way.y() == 0 ? std::abs(moved.y()) < 0.01 : moved.y() * way.y() > 0.015, qPrintable(why));
}

void DrawingTests::gifKeepsTheColourOfItsLargeAreas() {
    // A flat background with a figure whose edges bring hundreds of faint colours, as a
    // sentence picture drawn at double size has: the background keeps its colour in the GIF.
    const QColor background(0xc8, 0xd4, 0xe0);
    QImage image(384, 280, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 400; ++i) {
        painter.setPen(QPen(QColor::fromHsv((i * 37) % 360, 20 + i % 60, 200 + i % 56), 1.5));
        painter.drawLine(QPointF(190 + (i % 20) * 1.3, 40 + i / 3.0), QPointF(250 - (i % 17), 60 + i / 2.5));
    }
    painter.end();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.gif"));
    QString error;
    QVERIFY2(pictures::write(image, path, &error), qPrintable(error));
    const QImage written(path);
    QVERIFY(!written.isNull());
    const QColor corner = written.pixelColor(4, 4);
    const int off = std::max({std::abs(corner.red() - background.red()), std::abs(corner.green() - background.green()),
                              std::abs(corner.blue() - background.blue())});
    QVERIFY2(off <= 4, qPrintable(corner.name()));
}

QTEST_MAIN(DrawingTests)
#include "DrawingTests.moc"
