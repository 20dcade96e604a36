// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures as the program reads and keeps them: files cut short or too large leave the box empty,
// a picture is decoded once however many boxes show it, only the part a box shows and at the size
// it shows it, what the decoded pictures take is capped, and the double-size file beside a picture
// is read on a double-density screen only while it still draws that picture.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <memory>
#include <vector>

#include "app/Controls.h"
#include "app/DoubleSizePicture.h"
#include "app/PictureCache.h"
#include "app/PictureFile.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {

using pictures::Fit;
using pictures::PictureCache;

QImage filled(int w, int h, const QColor& colour, QImage::Format format = QImage::Format_RGB32) {
    QImage image(w, h, format);
    if (format == QImage::Format_Indexed8) {
        image.setColorTable({colour.rgb(), qRgb(0, 0, 0)});
        image.fill(0);
    } else {
        image.fill(colour);
    }
    return image;
}

// A PNG whose header says w x h, with a few bytes of pixel data: what a decoder would have to
// allocate is decided by the header alone.
QByteArray pngHeaderOnly(quint32 w, quint32 h) {
    auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray out(4, 0);
        qToBigEndian<quint32>(quint32(data.size()), out.data());
        const QByteArray body = QByteArray(type) + data;
        out += body;
        // CRC-32 of the chunk type and data.
        quint32 crc = 0xFFFFFFFFu;
        for (char c : body) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        QByteArray tail(4, 0);
        qToBigEndian<quint32>(crc ^ 0xFFFFFFFFu, tail.data());
        return out + tail;
    };
    QByteArray ihdr(13, 0);
    qToBigEndian<quint32>(w, ihdr.data());
    qToBigEndian<quint32>(h, ihdr.data() + 4);
    ihdr[8] = 8;  // bit depth
    ihdr[9] = 2;  // RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) +
           chunk("IDAT", QByteArray::fromHex("789c030000000001")) + chunk("IEND", {});
}

// A whole grey JPEG of w x h pixels (multiples of 8), made without encoding it: one grey
// component, every block coded as "no change, end of block" by one-bit Huffman codes, so the
// data is all zero bytes (1.5 MB for 20000 x 20000 pixels, 1.6 GB decoded).
QByteArray flatJpeg(quint16 w, quint16 h) {
    const auto be16 = [](int v) { return QByteArray(1, char(v >> 8)) + char(v & 0xFF); };
    const auto segment = [&be16](const char* marker, const QByteArray& body) {
        return QByteArray::fromHex(marker) + be16(int(body.size()) + 2) + body;
    };
    const QByteArray oneCodeOfOneBit = QByteArray(1, char(1)) + QByteArray(15, char(0)) + char(0);
    QByteArray jpeg = QByteArray::fromHex("ffd8");
    jpeg += segment("ffdb", QByteArray(1, char(0)) + QByteArray(64, char(1)));
    jpeg += segment("ffc0", QByteArray(1, char(8)) + be16(h) + be16(w) + QByteArray::fromHex("01011100"));
    jpeg += segment("ffc4", QByteArray(1, char(0x00)) + oneCodeOfOneBit);
    jpeg += segment("ffc4", QByteArray(1, char(0x10)) + oneCodeOfOneBit);
    jpeg += segment("ffda", QByteArray::fromHex("010100003f00"));
    jpeg += QByteArray(qsizetype(w / 8) * (h / 8) * 2 / 8, char(0));
    return jpeg + QByteArray::fromHex("ffd9");
}

// Pictures of the test, each in a file of its own.
struct PictureFolder {
    TestProgram t;
    QString write(const QString& name, const QByteArray& bytes) {
        t.writeFile(QStringLiteral("Pictures/") + name, bytes);
        return t.folder() + QStringLiteral("Pictures/") + name;
    }
};

QColor colourOf(const QPixmap& pixmap) { return pixmap.toImage().pixelColor(0, 0); }

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        PictureCache::shared().setLimitBytes(PictureCache::DefaultLimitBytes);
        PictureCache::shared().releaseUnused();
    }

    // Qt's reader gives a picture for a cut BMP (its missing rows are whatever memory held); every
    // format cut short leaves the box as empty as a missing file does.
    void picturesCutShortLeaveTheBoxEmpty_data() {
        QTest::addColumn<QByteArray>("whole");
        QTest::addColumn<int>("keep");  // bytes kept of the whole file; -1: half of it
        const QByteArray bmp24 = TestProgram::encode(filled(120, 90, Qt::red), "BMP");
        const QByteArray bmp8 = TestProgram::encode(filled(120, 90, Qt::red, QImage::Format_Indexed8), "BMP");
        QTest::newRow("BMP, half its rows") << bmp24 << -1;
        QTest::newRow("BMP, one byte short") << bmp24 << int(bmp24.size() - 1);
        QTest::newRow("BMP, header only") << bmp24 << 54;
        QTest::newRow("BMP with a palette, half") << bmp8 << -1;
        QTest::newRow("PNG, half") << TestProgram::encode(filled(120, 90, Qt::red), "PNG") << -1;
        // Its headers and 24 of its 480 rows: the decoder would fill the box's other rows with grey.
        QTest::newRow("JPEG, cut in its pixel data") << flatJpeg(640, 480) << 200;
        QTest::newRow("GIF, half") << QByteArray::fromHex(
                                          "47494638396102000100800000ff000000ff002c00000000020001000002028c0b003b")
                                   << 30;
    }
    void picturesCutShortLeaveTheBoxEmpty() {
        QFETCH(QByteArray, whole);
        QFETCH(int, keep);
        PictureFolder f;
        const QString good = f.write(QStringLiteral("Whole.bmp"), whole);
        const QString cut = f.write(QStringLiteral("Cut.bmp"), whole.left(keep < 0 ? whole.size() / 2 : keep));
        PictureBox box;
        box.resize(200, 100);
        QVERIFY(box.loadFile(good));
        QVERIFY(box.hasPicture());
        // A cut BMP is known by its header; other formats fail as they are decoded.
        const bool knownByHeader = whole.startsWith("BM");
        QCOMPARE(box.loadFile(cut), !knownByHeader);
        QVERIFY(!box.hasPicture());
        QVERIFY(box.pictureSize().isEmpty());
        box.setBackground(Qt::white);
        QCOMPARE(box.grab().toImage().pixelColor(60, 45), QColor(Qt::white));
    }

    // A picture too large to decode whole is not decoded at all, unless only its top-left part is
    // shown and its format can read just that part (JPEG).
    void hugePicturesTakeOnlyWhatIsShown() {
        PictureFolder f;
        PictureCache& cache = PictureCache::shared();
        const int before = cache.decodeCount();
        PictureBox png;
        png.resize(929, 666);
        png.loadFile(f.write(QStringLiteral("Huge.png"), pngHeaderOnly(20000, 20000)));
        QVERIFY(!png.hasPicture());
        QCOMPARE(cache.decodeCount(), before);

        const QString jpeg = f.write(QStringLiteral("Huge.jpg"), flatJpeg(20000, 20000));
        PictureBox page;
        page.resize(929, 666);
        QVERIFY(page.loadFile(jpeg));
        QCOMPARE(page.pictureSize(), QSize(20000, 20000));
        QVERIFY(page.hasPicture());
        QCOMPARE(page.picture().size(), QSize(929, 666));
        QCOMPARE(colourOf(page.picture()), QColor(128, 128, 128));
        QVERIFY(cache.heldBytes() <= qint64(929 * 666) * 4);
        // Stretched, it would have to be read to its end.
        const int decodes = cache.decodeCount();
        PictureBox image(nullptr, true);
        image.resize(90, 60);
        image.loadFile(jpeg);
        QVERIFY(!image.hasPicture());
        QCOMPARE(cache.decodeCount(), decodes);
        // A large JPEG within the limit is read at the size shown.
        QImage photo(3000, 2000, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        image.loadFile(f.write(QStringLiteral("Large.jpg"), TestProgram::encode(photo, "JPEG")));
        QCOMPARE(image.picture().size(), QSize(90, 60));
    }

    // A progressive JPEG of a photo's size, as cameras and image editors write them, shows like any
    // other; only its size in memory and its number of scans are held to a bound.
    void progressiveJpegsWithinBoundsShow() {
        PictureFolder f;
        QImage photo(1600, 1200, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "JPEG");
        writer.setProgressiveScanWrite(true);
        QVERIFY(writer.write(photo));
        const QString path = f.write(QStringLiteral("Photo.jpg"), bytes);
        const pictures::FileFacts facts = pictures::inspect(path);
        QVERIFY(facts.readable);
        QVERIFY(facts.progressive);
        PictureBox box;
        box.resize(929, 666);
        QVERIFY(box.loadFile(path));
        box.grab();
        QVERIFY(box.hasPicture());
        QCOMPARE(box.picture().size(), QSize(929, 666));
    }

    // A House layout may name one large picture for all of its arrows: it is decoded once, only as
    // much of it as an arrow shows, and every arrow shares that copy.
    void boxesShowingOneFileShareOneDecode() {
        PictureFolder f;
        const QString path =
            f.write(QStringLiteral("Arrow.png"), TestProgram::encode(filled(3500, 2500, Qt::red), "PNG"));
        PictureCache& cache = PictureCache::shared();
        const int before = cache.decodeCount();
        std::vector<std::unique_ptr<PictureBox>> arrows;
        for (int i = 0; i < 67; ++i) {
            arrows.push_back(std::make_unique<PictureBox>());
            arrows.back()->resize(20 + i % 3, 13 + i % 2);
            arrows.back()->loadFile(path);
            QVERIFY(arrows.back()->hasPicture());
        }
        // A larger box than the first asks for more of the picture once; the boxes share the
        // copies made.
        const int decodes = cache.decodeCount() - before;
        QVERIFY2(decodes <= 2, qPrintable(QString::number(decodes)));
        QSet<qint64> copies;
        for (const auto& a : arrows) {
            copies.insert(a->picture().cacheKey());
            QVERIFY(a->picture().width() >= a->width() && a->picture().height() >= a->height());
            QCOMPARE(a->pictureSize(), QSize(3500, 2500));
        }
        QCOMPARE(copies.size(), decodes);
        QVERIFY(cache.heldBytes() < 64 * 1024);
    }

    // A teacher's photograph as a page picture: the box shows its top-left corner at the
    // photograph's own size, so only that corner is decoded. Stretched, it is decoded at the
    // box's size.
    void aPictureIsDecodedAtTheSizeItIsShown() {
        PictureFolder f;
        QImage photo = filled(5000, 3500, QColor(90, 140, 200));
        QPainter(&photo).fillRect(0, 0, 10, 10, Qt::yellow);
        const QString path = f.write(QStringLiteral("Photo.jpg"), TestProgram::encode(photo, "JPEG"));
        photo = QImage();
        PictureBox page;
        page.resize(929, 666);
        page.loadFile(path);
        QCOMPARE(page.picture().size(), QSize(929, 666));
        QCOMPARE(page.pictureSize(), QSize(5000, 3500));
        const QColor corner = page.picture().toImage().pixelColor(2, 2);
        QVERIFY2(corner.red() > 200 && corner.green() > 200 && corner.blue() < 80, qPrintable(corner.name()));
        PictureBox stretched(nullptr, true);
        stretched.resize(100, 70);
        stretched.loadFile(path);
        QCOMPARE(stretched.picture().size(), QSize(100, 70));
        // A box larger than the picture never holds more than the picture.
        PictureBox wide;
        wide.resize(300, 300);
        wide.loadFile(f.write(QStringLiteral("Small.png"), TestProgram::encode(filled(40, 30, Qt::red), "PNG")));
        QCOMPARE(wide.picture().size(), QSize(40, 30));
    }

    // A page's photo larger than its box is shown whole, scaled down to fit from the top-left
    // corner and keeping its proportions; the rest of the box keeps its background. One that fits
    // is shown at its own size, as before.
    void aPictureLargerThanAShrinkingBoxIsShownWhole_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        // The box is 929 x 666, the page picture's size.
        QTest::newRow("photo 4000 x 3000: the height decides") << QSize(4000, 3000) << QSize(888, 666);
        QTest::newRow("panorama 4000 x 1000: the width decides") << QSize(4000, 1000) << QSize(929, 232);
        QTest::newRow("too tall only") << QSize(600, 1332) << QSize(300, 666);
        QTest::newRow("fits: own size") << QSize(500, 400) << QSize(500, 400);
        QTest::newRow("exactly the box") << QSize(929, 666) << QSize(929, 666);
        // The generated pack's page pictures are a few pixels wider than the page: shown at their
        // own size, sharp and with every object on its hotspot.
        QTest::newRow("a few pixels over: own size") << QSize(934, 667) << QSize(929, 666);
    }
    void aPictureLargerThanAShrinkingBoxIsShownWhole() {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        PictureFolder f;
        // Grey, with a yellow top-left corner and a blue bottom-right corner.
        QImage photo = filled(picture.width(), picture.height(), QColor(128, 128, 128));
        QPainter painter(&photo);
        const int mark = std::max(picture.width(), picture.height()) / 20;
        painter.fillRect(0, 0, mark, mark, Qt::yellow);
        painter.fillRect(picture.width() - mark, picture.height() - mark, mark, mark, Qt::blue);
        painter.end();
        const QString path = f.write(QStringLiteral("Photo.png"), TestProgram::encode(photo, "PNG"));
        PictureBox box;
        box.setBackground(Qt::white);
        box.setShrinkToFit(true);
        box.resize(929, 666);
        box.loadFile(path);
        QCOMPARE(box.shownSize(), shown);
        QCOMPARE(box.pictureSize(), picture);
        const QImage drawn = box.grab().toImage();
        const auto near = [&](QPoint p, QColor want) {
            const QColor c = drawn.pixelColor(p);
            return qAbs(c.red() - want.red()) < 40 && qAbs(c.green() - want.green()) < 40 &&
                   qAbs(c.blue() - want.blue()) < 40;
        };
        QVERIFY(near({1, 1}, Qt::yellow));
        QVERIFY2(near({shown.width() - 2, shown.height() - 2}, Qt::blue), "the bottom-right corner is shown");
        if (shown.width() < 929) QVERIFY(near({shown.width() + 2, 10}, Qt::white));
        if (shown.height() < 666) QVERIFY(near({10, shown.height() + 2}, Qt::white));
        // Decoded at the size shown, not at the photo's.
        QVERIFY(box.picture().width() <= shown.width() && box.picture().height() <= shown.height());

        // A box that does not shrink shows the top-left part at its own size, as every box does.
        PictureBox plain;
        plain.resize(929, 666);
        plain.loadFile(path);
        QCOMPARE(plain.shownSize(), picture.boundedTo(QSize(929, 666)));
    }

    // A picture too large to decode whole keeps the rule of every box: a JPEG's top-left part is
    // shown, other formats nothing.
    void aHugePictureInAShrinkingBoxIsNotDecodedWhole() {
        PictureFolder f;
        PictureBox png;
        png.setShrinkToFit(true);
        png.resize(929, 666);
        png.loadFile(f.write(QStringLiteral("Huge.png"), pngHeaderOnly(20000, 20000)));
        QVERIFY(!png.hasPicture());
        PictureBox jpeg;
        jpeg.setShrinkToFit(true);
        jpeg.resize(929, 666);
        jpeg.loadFile(f.write(QStringLiteral("Huge.jpg"), flatJpeg(20000, 20000)));
        QVERIFY(jpeg.hasPicture());
        QCOMPARE(jpeg.shownSize(), QSize(929, 666));
        QCOMPARE(jpeg.picture().size(), QSize(929, 666));
    }

    // A box that lets go of its picture frees it once no other box shows it, and decodes it
    // again when it is next drawn; a file changed on disk is read again.
    void releasedPicturesComeBackWhenDrawn() {
        PictureFolder f;
        const QString path = f.write(QStringLiteral("Page.png"), TestProgram::encode(filled(400, 300, Qt::red), "PNG"));
        PictureCache& cache = PictureCache::shared();
        PictureBox box;
        box.resize(400, 300);
        box.loadFile(path);
        QVERIFY(box.hasPicture());
        QCOMPARE(cache.heldBytes(), qint64(400 * 300 * 4));
        box.releasePicture();
        cache.releaseUnused();
        QCOMPARE(cache.heldBytes(), qint64(0));
        const int before = cache.decodeCount();
        QCOMPARE(colourOf(box.grab()), QColor(Qt::red));
        QCOMPARE(cache.decodeCount(), before + 1);

        f.write(QStringLiteral("Page.png"), TestProgram::encode(filled(200, 100, Qt::blue), "PNG"));
        PictureBox other;
        other.resize(400, 300);
        other.loadFile(path);
        QCOMPARE(other.pictureSize(), QSize(200, 100));
        QCOMPARE(colourOf(other.picture()), QColor(Qt::blue));
    }

    // What the decoded pictures take together is capped: past the cap a box stays empty, and
    // room comes back as boxes let go of theirs.
    void decodedPicturesAreCapped() {
        PictureFolder f;
        PictureCache& cache = PictureCache::shared();
        const qint64 onePicture = qint64(929) * 666 * 4;
        cache.setLimitBytes(onePicture * 2 + 1000);
        std::vector<std::unique_ptr<PictureBox>> boxes;
        for (int i = 0; i < 4; ++i) {
            boxes.push_back(std::make_unique<PictureBox>());
            boxes.back()->resize(929, 666);
            boxes.back()->loadFile(f.write(QStringLiteral("Big%1.png").arg(i),
                                           TestProgram::encode(filled(929, 666, QColor(i * 60, 0, 0)), "PNG")));
        }
        QVERIFY(boxes[0]->hasPicture());
        QVERIFY(boxes[1]->hasPicture());
        QVERIFY(!boxes[2]->hasPicture());
        QVERIFY(cache.heldBytes() <= cache.limitBytes());
        boxes[0]->releasePicture();
        boxes[2]->loadFile(boxes[2]->file());
        QVERIFY(boxes[2]->hasPicture());
        QVERIFY(cache.heldBytes() <= cache.limitBytes());
    }

    void doubleSizeNames() {
        QCOMPARE(pictures::doubleSizeName(QStringLiteral("Background.jpg")), QStringLiteral("Background@2x.jpg"));
        QCOMPARE(pictures::doubleSizeName(QStringLiteral("House\\Picture2.gif")),
                 QStringLiteral("House\\Picture2@2x.gif"));
        QCOMPARE(pictures::doubleSizeName(QStringLiteral("/a.b/Picture")), QStringLiteral("/a.b/Picture@2x"));
    }

    // Which file a box of 20 x 10 shows: the picture "Flag.png" is red, its double-size file blue.
    void doubleSizeFileOnlyWhileItFits_data() {
        QTest::addColumn<double>("dpr");
        QTest::addColumn<QString>("twiceName");  // "" for none
        QTest::addColumn<QSize>("twiceSize");
        QTest::addColumn<int>("twiceAgeSeconds");  // how much older than the picture
        QTest::addColumn<bool>("twiceCut");        // a BMP cut short
        QTest::addColumn<bool>("twiceShown");
        const QString name = QStringLiteral("Flag@2x.png");
        const QSize twice(40, 20);
        QTest::newRow("double density") << 2.0 << name << twice << 0 << false << true;
        QTest::newRow("written later than the picture") << 2.0 << name << twice << -60 << false << true;
        QTest::newRow("named in other letters") << 2.0 << QStringLiteral("FLAG@2X.PNG") << twice << 0 << false << true;
        QTest::newRow("one and a half density") << 1.5 << name << twice << 0 << false << true;
        QTest::newRow("single density") << 1.0 << name << twice << 0 << false << false;
        QTest::newRow("no double-size file") << 2.0 << QString() << twice << 0 << false << false;
        QTest::newRow("picture replaced since") << 2.0 << name << twice << 3600 << false << false;
        QTest::newRow("picture replaced by one of another size") << 2.0 << name << QSize(60, 20) << 0 << false << false;
        QTest::newRow("double-size file cut short") << 2.0 << name << twice << 0 << true << false;
    }
    void doubleSizeFileOnlyWhileItFits() {
        QFETCH(double, dpr);
        QFETCH(QString, twiceName);
        QFETCH(QSize, twiceSize);
        QFETCH(int, twiceAgeSeconds);
        QFETCH(bool, twiceCut);
        QFETCH(bool, twiceShown);
        PictureFolder f;
        const QString picture =
            f.write(QStringLiteral("Flags/Flag.png"), TestProgram::encode(filled(20, 10, Qt::red), "PNG"));
        if (!twiceName.isEmpty()) {
            QByteArray bytes =
                TestProgram::encode(filled(twiceSize.width(), twiceSize.height(), Qt::blue), twiceCut ? "BMP" : "PNG");
            if (twiceCut) bytes.chop(bytes.size() / 3);
            QFile file(f.write(QStringLiteral("Flags/") + twiceName, bytes));
            QVERIFY(file.open(QIODevice::ReadWrite));
            const QDateTime pictureTime = QFileInfo(picture).lastModified();
            QVERIFY(file.setFileTime(pictureTime.addSecs(-twiceAgeSeconds), QFileDevice::FileModificationTime));
        }
        PictureCache& cache = PictureCache::shared();
        const QPixmap shown = cache.picture(picture, Fit::TopLeft, QSize(20, 10), dpr);
        QVERIFY(!shown.isNull());
        QCOMPARE(colourOf(shown), QColor(twiceShown ? Qt::blue : Qt::red));
        QCOMPARE(shown.devicePixelRatio(), twiceShown ? 2.0 : 1.0);
        // Either way it takes the same room on the screen.
        QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(20, 10));
        QCOMPARE(cache.facts(picture, dpr).logicalSize, QSize(20, 10));
    }

    // The double-size file is found beside its picture whatever the letters' case; alone, without
    // the picture the program asks for, it shows nothing.
    void aDoubleSizeFileNeedsItsPicture() {
        PictureFolder f;
        const QString twice =
            f.write(QStringLiteral("Flags/flag@2X.png"), TestProgram::encode(filled(40, 20, Qt::blue), "PNG"));
        const QString picture = f.t.folder() + QStringLiteral("Pictures/Flags/Flag.png");
        QCOMPARE(pictures::findDoubleSize(picture), twice);
        QVERIFY(PictureCache::shared().picture(picture, Fit::TopLeft, QSize(20, 10), 2).isNull());
        QVERIFY(!PictureCache::shared().facts(picture, 2).readable);
    }
};

// Run with a double-density screen (QT_SCALE_FACTOR=2) as well as a plain one: a picture box
// draws the file for its screen, and as sharp as the file allows.
class DoubleDensityTest : public QObject {
    Q_OBJECT
private slots:
    void boxDrawsTheFileForItsScreen() {
        PictureFolder f;
        const QString picture =
            f.write(QStringLiteral("Zoo/Background.png"), TestProgram::encode(filled(30, 20, Qt::red), "PNG"));
        // The double-size file: blue, with a one-pixel white line only it can show.
        QImage twice = filled(60, 40, Qt::blue);
        for (int y = 0; y < 40; ++y) twice.setPixelColor(1, y, Qt::white);
        f.write(QStringLiteral("Zoo/Background@2x.png"), TestProgram::encode(twice, "PNG"));
        QWidget window;
        window.resize(60, 40);
        auto* box = new PictureBox(&window);
        box->setGeometry(0, 0, 40, 30);
        box->loadFile(picture);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qreal dpr = box->devicePixelRatioF();
        const QImage drawn = box->grab().toImage();
        QCOMPARE(drawn.devicePixelRatio(), dpr);
        QCOMPARE(drawn.pixelColor(int(5 * dpr), int(5 * dpr)), QColor(dpr > 1 ? Qt::blue : Qt::red));
        if (dpr == 2) {
            QCOMPARE(drawn.pixelColor(1, 5), QColor(Qt::white));
            QCOMPARE(drawn.pixelColor(2, 5), QColor(Qt::blue));
        }
        QCOMPARE(box->pictureSize(), QSize(30, 20));
    }
};

PARLAVISTA_TEST(PicturesTest)
PARLAVISTA_TEST(DoubleDensityTest)
#include "PicturesTest.moc"
