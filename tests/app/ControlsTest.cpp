// SPDX-License-Identifier: GPL-3.0-or-later
// The controls the windows are built from: mouse reports, frames that let the pointer through,
// pictures in every format the content uses, and empty boxes for bad files.
#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "app/Controls.h"
#include "app/Fonts.h"
#include "app/Twips.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

// Each slot is one QtTest case; a slot ending in _data fills a table whose rows rerun the slot of
// the same name, read back with QFETCH.
class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    // Each Qt mouse button is paired with the code the mouseDown signal must carry: 1 for left, 2
    // for right, 4 for middle.
    void hotspotReportsButtonCodeAndTwips_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("code");
        QTest::newRow("left") << int(Qt::LeftButton) << 1;
        QTest::newRow("right") << int(Qt::RightButton) << 2;
        QTest::newRow("middle") << int(Qt::MiddleButton) << 4;
    }
    void hotspotReportsButtonCodeAndTwips() {
        QFETCH(int, button);
        QFETCH(int, code);
        QWidget window;
        Hotspot spot(&window);
        // The geometry is given in twips. At 15 twips to a pixel this places the hotspot at pixel
        // (20, 30) with a size of 100 by 100, so the click point lies well inside it.
        twips::setGeometry(&spot, 300, 450, 1500, 1500);
        window.show();
        QSignalSpy down(&spot, &CaptionLabel::mouseDown);
        QSignalSpy clicked(&spot, &CaptionLabel::clicked);
        // The click lands at pixel (10, 20) of the hotspot. The signal must report it in twips
        // relative to the hotspot, 10 × 15 = 150 and 20 × 15 = 300, which the second argument
        // checks.
        QTest::mouseClick(&spot, Qt::MouseButton(button), {}, QPoint(10, 20));
        QCOMPARE(down.count(), 1);
        QCOMPARE(down.at(0).at(0).toInt(), code);
        QCOMPARE(down.at(0).at(1).toPoint(), QPoint(150, 300));
        QCOMPARE(clicked.count(), 1);
    }

    void releaseOutsideIsNoClick() {
        QWidget window;
        Hotspot spot(&window);
        // The hotspot is 50 pixels square inside a 200 pixel window, so the release at (120, 120)
        // falls outside it while still on the window.
        spot.resize(50, 50);
        window.resize(200, 200);
        window.show();
        QSignalSpy clicked(&spot, &CaptionLabel::clicked);
        QTest::mousePress(&spot, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(&spot, Qt::LeftButton, {}, QPoint(120, 120));
        QCOMPARE(clicked.count(), 0);
    }

    void framesLetThePointerThroughToTheHotspotBelow() {
        QWidget window;
        window.resize(200, 200);
        Hotspot spot(&window);
        spot.setGeometry(0, 0, 100, 100);
        RoundedShape frame(&window);
        frame.setGeometry(0, 0, 100, 100);
        // Raising the frame puts it on top of the hotspot, in the same rectangle. The check below
        // passes only if hit testing skips the frame and finds the hotspot under it.
        frame.raise();
        window.show();
        QCOMPARE(window.childAt(50, 50), &spot);
    }

    void labelSizesItselfToItsCaption() {
        QWidget window;
        CaptionLabel label(&window);
        label.setAutoSize(true);
        label.setCaption(QStringLiteral("la baignoire"));
        // The short caption's width is the baseline. The longer caption must more than double it,
        // which shows that setCaption resizes the label when auto size is on.
        const int shortWidth = label.width();
        label.setCaption(QStringLiteral("l'appui de fenêtre et le radiateur"));
        QVERIFY(label.width() > shortWidth * 2);
        // The whole caption fits, with no more than a hair of margin.
        const int advance = QFontMetrics(label.font()).horizontalAdvance(label.text());
        QVERIFY(label.width() >= advance);
        // The upper bound allows at most 6 pixels beyond the text's advance, and the height must
        // equal one line of the label's font.
        QVERIFY(label.width() <= advance + 6);
        QCOMPARE(label.height(), QFontMetrics(label.font()).height());
    }

    void picturesLoadInEveryFormat_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("JPEG") << "JPG";
        QTest::newRow("BMP") << "BMP";
        QTest::newRow("PNG") << "PNG";
        QTest::newRow("GIF") << "GIF";
    }
    void picturesLoadInEveryFormat() {
        QFETCH(QString, format);
        TestProgram t;
        QByteArray bytes;
        // Only the GIF row uses fixed bytes. The other formats are made by encoding a 30 by 20 red
        // image into memory under the row's format name.
        if (format == "GIF") {
            // Qt reads GIF but cannot write it: a 2 x 1 GIF written by hand.
            bytes = QByteArray::fromHex("47494638396102000100800000ff000000ff002c00000000020001000002028c0b003b");
        } else {
            QImage image(30, 20, QImage::Format_RGB32);
            image.fill(Qt::red);
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, qPrintable(format));
        }
        // A picture named ".bmp" that holds another format still loads: the content decides.
        t.writeFile("Pictures/Zoo/Background.bmp", bytes);
        PictureBox box;
        // The lookup name differs from the file on disk in case and uses a backslash, so
        // picturePath must find Pictures/Zoo/Background.bmp despite both.
        QVERIFY(box.loadFile(t.program().picturePath(QStringLiteral("zoo\\background.BMP"))));
        QVERIFY(box.hasPicture());
    }

    void badPicturesLeaveTheBoxEmpty_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("garbage") << QByteArray("not a picture at all");
        QTest::newRow("JPEG cut short") << QByteArray::fromHex("ffd8ffe000104a46494600010100");
    }
    void badPicturesLeaveTheBoxEmpty() {
        QFETCH(QByteArray, bytes);
        TestProgram t;
        t.writeFile("Pictures/Zoo/Background.jpg", bytes);
        PictureBox box;
        // The box starts out holding a 10 by 10 pixmap, so the checks that follow prove that a
        // failed load clears an earlier picture rather than keeping it.
        box.setPicture(QPixmap(10, 10));
        QVERIFY(!box.loadFile(t.program().picturePath(QStringLiteral("Zoo\\Background.jpg"))));
        QVERIFY(!box.hasPicture());
        // A file that does not exist fails the same way.
        QVERIFY(!box.loadFile(t.program().picturePath(QStringLiteral("Zoo\\Missing.jpg"))));
    }

    void twipsRoundToPixels() {
        // Fifteen twips make one pixel, and values round to the nearest pixel with the sign kept:
        // 7 twips (0.47 px) give 0, 8 (0.53 px) give 1, -8 give -1. 14010 / 15 = 934 exactly, and
        // fromPx turns it back.
        QCOMPARE(twips::toPx(15), 1);
        QCOMPARE(twips::toPx(14010), 934);
        QCOMPARE(twips::toPx(7), 0);
        QCOMPARE(twips::toPx(8), 1);
        QCOMPARE(twips::toPx(-8), -1);
        QCOMPARE(twips::fromPx(934), 14010);
    }

    void namedFontsUseTheirLookAlikes_data() {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("installed");
        QTest::newRow("Comic Sans MS") << "Comic Sans MS"
                                       << "Comic Neue";
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("Verdana") << "Verdana"
                                 << "DejaVu Sans";
    }
    void namedFontsUseTheirLookAlikes() {
        QFETCH(QString, named);
        QFETCH(QString, installed);
        // Each requested family must resolve to the listed look-alike, as QFontInfo reports for
        // the font actually matched.
        const QFont font = fonts::named(named, 12);
        QCOMPARE(QFontInfo(font).family(), installed);
        QCOMPARE(font.pixelSize(), 16);  // 12 points at 96 dots per inch
    }

    // Read from the low byte up, the value gives red FF, green FF and blue E0 (224), which is the
    // reverse of the usual RGB order.
    void colourFromBgrHex() { QCOMPARE(toolkit::fromBgr(0x00E0FFFF), QColor(255, 255, 224)); }
};

PARLAVISTA_TEST(ControlsTest)
#include "ControlsTest.moc"
