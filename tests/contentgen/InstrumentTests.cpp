// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments drawn for the music room: each stays in its box and stands on its bottom, the
// tambourine is a wooden ring round a pale skin with brass jingles, the bagpipes' pipes rise
// apart above the bag, and an unknown kind stops the build.
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QtTest>

#include "DrawingTools.h"
#include "drawing/DrawInstruments.h"
#include "scene/SceneFile.h"

namespace {

QImage instrument(const QString& kind, const QRectF& box) {
    PictureTools& tools = drawingTools();
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DrawContext ctx = tools.context(p);
    draw::instrument(ctx, QJsonDocument::fromJson(QStringLiteral(R"({"kind": "%1"})").arg(kind).toUtf8()).object(),
                     box);
    p.end();
    return image;
}

bool inked(QRgb px) { return qRed(px) < 235 || qGreen(px) < 235 || qBlue(px) < 235; }
bool dark(QRgb px) { return qRed(px) < 90 && qGreen(px) < 90 && qBlue(px) < 90; }
bool brass(QRgb px) { return qRed(px) > 200 && qGreen(px) > 160 && qBlue(px) < 110; }

QRect inkOf(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    return ink;
}

}  // namespace

class InstrumentTests : public QObject {
    Q_OBJECT
private slots:
    void standsInItsBox_data();
    void standsInItsBox();
    void tambourineIsARingOfJinglesRoundASkin();
    void bagpipesPipesRiseApartAboveTheBag();
    void unknownKindStopsTheBuild();
};

void InstrumentTests::standsInItsBox_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRectF>("box");
    for (const char* kind : {"tambourine", "bagpipes"}) {
        QTest::addRow("%s in a tall box", kind) << QString::fromLatin1(kind) << QRectF(100, 20, 80, 220);
        QTest::addRow("%s in a wide box", kind) << QString::fromLatin1(kind) << QRectF(20, 120, 240, 90);
    }
}

void InstrumentTests::standsInItsBox() {
    QFETCH(QString, kind);
    QFETCH(QRectF, box);
    const QRect ink = inkOf(instrument(kind, box));
    const QRect allowed = box.toAlignedRect().adjusted(-1, -1, 1, 1);
    QVERIFY2(
        allowed.contains(ink),
        qPrintable(
            QStringLiteral("drawn over %1,%2 %3 x %4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    const double side = std::min(box.width(), box.height());
    QVERIFY2(box.bottom() - ink.bottom() <= 0.03 * side + 1,
             qPrintable(QStringLiteral("bottom at %1").arg(ink.bottom())));
    QVERIFY2(std::abs(ink.center().x() - box.center().x()) <= 0.1 * side,
             qPrintable(QStringLiteral("centred at %1").arg(ink.center().x())));
    QVERIFY2(ink.width() >= 0.8 * side, qPrintable(QStringLiteral("%1 wide").arg(ink.width())));
}

void InstrumentTests::tambourineIsARingOfJinglesRoundASkin() {
    // 200 x 200, twice the drawing's grid: the rim is 24 px deep, the skin 144 across.
    const QImage image = instrument(QStringLiteral("tambourine"), QRectF(50, 50, 200, 200));
    const QColor middle = image.pixel(150, 150), rim = image.pixel(150 + 84, 150);
    QVERIFY2(middle.lightness() > 200, qPrintable(middle.name()));
    QVERIFY2(rim.lightness() < 170 && rim.red() > rim.blue(), qPrintable(rim.name()));
    // Brass round the rim, none on the skin.
    int rimBrass = 0, skinBrass = 0;
    for (int y = 50; y < 250; ++y)
        for (int x = 50; x < 250; ++x) {
            if (!brass(image.pixel(x, y))) continue;
            (std::hypot(x - 150, y - 150) > 72 ? rimBrass : skinBrass) += 1;
        }
    QVERIFY2(rimBrass > 300, qPrintable(QString::number(rimBrass)));
    QCOMPARE(skinBrass, 0);
}

void InstrumentTests::bagpipesPipesRiseApartAboveTheBag() {
    // 200 x 200: at the drawing's height 18 of 100 the blowpipe and two drones cross the row
    // apart; lower, at 65, the bag spans the middle in one piece.
    const QImage image = instrument(QStringLiteral("bagpipes"), QRectF(50, 50, 200, 200));
    int runs = 0;
    bool in = false;
    for (int x = 50; x < 250; ++x) {
        const bool now = dark(image.pixel(x, 50 + 36));
        runs += now && !in;
        in = now;
    }
    QCOMPARE(runs, 3);
    for (int x = 50 + 40; x < 50 + 130; ++x) QVERIFY2(inked(image.pixel(x, 50 + 130)), qPrintable(QString::number(x)));
}

void InstrumentTests::unknownKindStopsTheBuild() {
    QVERIFY_THROWS_EXCEPTION(SceneError, instrument(QStringLiteral("kazoo"), QRectF(0, 0, 50, 50)));
}

QTEST_MAIN(InstrumentTests)
#include "InstrumentTests.moc"
