// SPDX-License-Identifier: GPL-3.0-or-later
// The animals the builder draws ("beast"), each kind painted alone into a transparent picture:
// the whole animal inside its box and standing on the box's bottom, every kind unlike every
// other, a flipped animal the mirror image of the unflipped one, and an unknown kind refused.
#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QtTest>

#include "animals/DrawAnimals.h"
#include "drawing/IconLibrary.h"
#include "drawing/MapAtlas.h"
#include "scene/SceneFile.h"

namespace {

// The animal's box, with a margin round it that nothing may be painted on.
constexpr int Margin = 30;
const QRectF Box(Margin, Margin, 130, 100);

struct Fixture {
    // The animals use neither maps nor icons, but every drawing is given them.
    MapAtlas atlas{
        QStringLiteral(PARLAVISTA_SOURCE_DIR "/tools/contentgen/node_modules/world-atlas/countries-50m.json")};
    IconLibrary icons{QStringLiteral(PARLAVISTA_SOURCE_DIR "/tools/contentgen/node_modules")};

    // The drawing in `box`, on a transparent picture with a margin of Margin all round it.
    QImage paint(const QJsonObject& op, const QRectF& box = Box) {
        QImage image(QSize(int(box.right()) + Margin, int(box.bottom()) + Margin), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawContext ctx{painter, icons, atlas, std::nullopt, {}};
        draw::beast(ctx, op, box);
        return image;
    }
    QImage paint(const QString& kind, bool flip = false) {
        return paint(QJsonObject{{"shape", "beast"}, {"kind", kind}, {"flip", flip}});
    }
};

bool painted(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) > 0; }

// Whether two pixels look different: one painted and the other not, or clearly other colours.
bool differ(QRgb a, QRgb b) {
    if ((qAlpha(a) > 128) != (qAlpha(b) > 128)) return true;
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 90;
}

// The share of the pixels painted in either picture that look different in the other.
double difference(const QImage& a, const QImage& b) {
    int either = 0, different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!painted(a, x, y) && !painted(b, x, y)) continue;
            ++either;
            if (differ(a.pixel(x, y), b.pixel(x, y))) ++different;
        }
    return either ? double(different) / either : 0.0;
}

}  // namespace

class AnimalDrawingTests : public QObject {
    Q_OBJECT

    Fixture fixture;

private slots:
    void kinds_data() {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : draw::beastKinds()) QTest::newRow(qPrintable(kind)) << kind;
    }

    // Every kind in a box of the usual shape, and the kinds whose scenes give them a box of
    // their own shape in that shape too.
    void everyKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRectF>("box");
        for (const QString& kind : draw::beastKinds()) QTest::newRow(qPrintable(kind)) << kind << Box;
        const QPointF corner(Margin, Margin);
        QTest::newRow("leopard with its tail hanging") << "leopard" << QRectF(corner, QSizeF(92, 164));
        QTest::newRow("crocodile, long and low") << "crocodile" << QRectF(corner, QSizeF(138, 50));
        QTest::newRow("ostrich, tall") << "ostrich" << QRectF(corner, QSizeF(54, 116));
        QTest::newRow("kangaroo, upright") << "kangaroo" << QRectF(corner, QSizeF(84, 110));
        QTest::newRow("budgie on its perch") << "budgie" << QRectF(corner, QSizeF(38, 50));
        QTest::newRow("hen in a farmyard box") << "hen" << QRectF(corner, QSizeF(44, 48));
        QTest::newRow("hamster in a cage box") << "hamster" << QRectF(corner, QSizeF(54, 44));
        QTest::newRow("horse in a square box") << "horse" << QRectF(corner, QSizeF(114, 104));
        QTest::newRow("foal beside its mother") << "foal" << QRectF(corner, QSizeF(100, 96));
        QTest::newRow("piglet, small and wide") << "piglet" << QRectF(corner, QSizeF(72, 60));
        QTest::newRow("penguin, upright") << "penguin" << QRectF(corner, QSizeF(40, 56));
        QTest::newRow("seal on its rock") << "seal" << QRectF(corner, QSizeF(86, 64));
        QTest::newRow("rabbit in its hutch") << "rabbit" << QRectF(corner, QSizeF(66, 52));
        QTest::newRow("cat on its cushion") << "cat" << QRectF(corner, QSizeF(96, 84));
        QTest::newRow("cow in a square box") << "cow" << QRectF(corner, QSizeF(112, 100));
        QTest::newRow("sheep, small in a flock") << "sheep" << QRectF(corner, QSizeF(52, 40));
        QTest::newRow("giraffe, as high as wide") << "giraffe" << QRectF(corner, QSizeF(130, 138));
        QTest::newRow("zebra in a square box") << "zebra" << QRectF(corner, QSizeF(86, 80));
        QTest::newRow("duck on the water") << "duck" << QRectF(corner, QSizeF(62, 48));
    }

    // The whole animal lies inside its box (a pixel of smoothing aside) and stands on the box's
    // bottom: its feet (or belly, or tail) reach the last twentieth of the box.
    void everyKind() {
        QFETCH(QString, kind);
        QFETCH(QRectF, box);
        const QImage image = fixture.paint(QJsonObject{{"kind", kind}}, box);
        const QRect inside = box.toAlignedRect().adjusted(-1, -1, 1, 1);
        int outside = 0, lowest = -1, inBox = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (!painted(image, x, y)) continue;
                if (inside.contains(x, y))
                    ++inBox;
                else
                    ++outside;
                lowest = std::max(lowest, y);
            }
        QVERIFY2(inBox > box.width() * box.height() * 0.15, qPrintable(QStringLiteral("%1 pixels painted").arg(inBox)));
        QCOMPARE(outside, 0);
        QVERIFY2(lowest >= box.bottom() - box.height() * 0.05,
                 qPrintable(QStringLiteral("lowest pixel at %1, the box ends at %2").arg(lowest).arg(box.bottom())));
    }

    // No two kinds are one drawing: at least a fifth of what either paints looks different.
    void kindsUnlikeEachOther() {
        const QStringList kinds = draw::beastKinds();
        QVERIFY(kinds.size() >= 2);
        std::vector<QImage> images;
        for (const QString& kind : kinds) images.push_back(fixture.paint(kind));
        for (qsizetype i = 0; i < kinds.size(); ++i)
            for (qsizetype j = i + 1; j < kinds.size(); ++j) {
                const double d = difference(images[size_t(i)], images[size_t(j)]);
                QVERIFY2(d > 0.2, qPrintable(QStringLiteral("%1 and %2 differ in only %3% of their pixels")
                                                 .arg(kinds[i], kinds[j])
                                                 .arg(d * 100, 0, 'f', 1)));
            }
    }

    void flipMirrors_data() { kinds_data(); }

    // A flipped animal (facing right) is the unflipped one seen in a mirror, tilted parts and
    // marks included.
    void flipMirrors() {
        QFETCH(QString, kind);
        const QImage left = fixture.paint(kind);
        const QImage right = fixture.paint(kind, true);
        QVERIFY(difference(left, right) > 0.05);  // not a symmetric drawing that ignores "flip"
        const double d = difference(left.mirrored(true, false), right);
        QVERIFY2(d < 0.02, qPrintable(QStringLiteral("%1% of the pixels differ from the mirror image").arg(d * 100)));
    }

    // A young animal stands on short legs under a deep body, its grown kind on longer ones: the
    // share of the box's height under the belly (the lowest row painted in one stretch, legs
    // apart, across more than two fifths of the box) is clearly smaller for the young one than
    // for its mother, and for the young farm animals than for the horse. (A sow and her piglets
    // all stand on short legs.)
    void youngStandOnShortLegs_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("grown");
        for (const auto& [young, grown] : {std::pair{"foal", "horse"},
                                           {"calf", "cow"},
                                           {"lamb", "sheep"},
                                           {"kitten", "cat"},
                                           {"puppy", "dog"},
                                           {"calf", "horse"},
                                           {"lamb", "horse"},
                                           {"piglet", "horse"}})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(young, grown)))
                << QString::fromLatin1(young) << QString::fromLatin1(grown);
    }
    void youngStandOnShortLegs() {
        QFETCH(QString, kind);
        QFETCH(QString, grown);
        const auto legs = [this](const QString& k) {
            const QImage image = fixture.paint(k);
            int belly = -1;
            for (int y = 0; y < image.height(); ++y) {
                int run = 0, longest = 0;
                for (int x = 0; x < image.width(); ++x) {
                    run = painted(image, x, y) ? run + 1 : 0;
                    longest = std::max(longest, run);
                }
                if (longest > Box.width() * 0.4) belly = y;
            }
            return (Box.bottom() - belly) / Box.height();
        };
        const double mother = legs(grown), young = legs(kind);
        QVERIFY2(mother > 0.25,
                 qPrintable(QStringLiteral("the %1's legs are %2 of its height").arg(grown).arg(mother)));
        QVERIFY2(young < mother * 0.85,
                 qPrintable(QStringLiteral("legs %1 of the height, the %2's %3").arg(young).arg(grown).arg(mother)));
    }

    // The coat's colour and the lion's open mouth change the drawing.
    void optionsChangeTheDrawing() {
        const QImage brown = fixture.paint(QStringLiteral("hen"));
        const QImage white = fixture.paint(QJsonObject{{"kind", "hen"}, {"fill", "#f4f0e8"}});
        QVERIFY(difference(brown, white) > 0.3);
        const QImage quiet = fixture.paint(QStringLiteral("lion"));
        const QImage roaring = fixture.paint(QJsonObject{{"kind", "lion"}, {"mouth", "open"}});
        const double d = difference(quiet, roaring);
        QVERIFY2(d > 0.002 && d < 0.1, qPrintable(QString::number(d)));
    }

    // A kind the builder does not know stops the build, naming it and the kinds there are.
    void unknownKindRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("misspelt") << QStringLiteral("leoprad");
        QTest::newRow("empty") << QString();
        QTest::newRow("other case") << QStringLiteral("Lion");
    }
    void unknownKindRefused() {
        QFETCH(QString, kind);
        try {
            fixture.paint(kind);
            QFAIL("no error");
        } catch (const SceneError& e) {
            const QString message = QString::fromStdString(e.what());
            QVERIFY2(message.contains(QStringLiteral("\"%1\"").arg(kind)), qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("leopard")), qPrintable(message));
        }
    }
};

QTEST_MAIN(AnimalDrawingTests)
#include "AnimalDrawingTests.moc"
