// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures a page holds: every picture its layout names is decoded once and shared, only as
// much of it as the page shows; a closed page keeps no picture and no window buffer, and shows
// everything again when it is reopened.
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include "app/Controls.h"
#include "app/PictureCache.h"
#include "content/Catalogue.h"
#include "support/PageFixture.h"
#include "support/TestMain.h"
#include "topic/TopicPage.h"

namespace id = content::topic_id;
using fixture::box;
using pictures::PictureCache;

namespace {

QByteArray picture(int w, int h, const QColor& colour, const char* format) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return TestProgram::encode(image, format);
}

// Every hotspot item of House with an arrow beside it, all naming one picture.
layout::PageLayout houseWithArrows(const QString& arrowPicture) {
    layout::PageLayout l;
    int i = 0;
    for (int n : content::topic(id::House).hotspotItems) {
        const int left = 150 + (i % 12) * 1110, top = 150 + (i / 12) * 1000;
        l.hotspots[n] = {box(left, top, 900, 750), {}};
        l.arrows[n] = {box(left, top + 750, 300 + 15 * (i % 3), 195), arrowPicture};
        ++i;
    }
    return l;
}

}  // namespace

class PagePicturesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { PictureCache::shared().releaseUnused(); }

    void arrowsNamingOneLargePictureShareOneDecode() {
        TestProgram t;
        fixture::writePagePicture(t, id::House);
        t.writeFile(QStringLiteral("Pictures/House/Arrow.png"), picture(3500, 2500, Qt::red, "PNG"));
        const layout::PageLayout l = houseWithArrows(QStringLiteral("House\\Arrow.png"));
        QVERIFY(l.arrows.size() >= 60);
        fixture::writeLayout(t, id::House, l);
        PictureCache& cache = PictureCache::shared();
        const int before = cache.decodeCount();
        TopicPage* page = fixture::openInWordsMode(t, id::House);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QSet<qint64> copies;
        for (const auto& [n, geometry] : l.arrows) {
            PictureBox* arrow = page->arrow(n);
            arrow->show();
            QVERIFY(arrow->hasPicture());
            copies.insert(arrow->picture().cacheKey());
            QVERIFY(arrow->picture().width() <= 2 * arrow->width());
        }
        page->grab();
        // The page picture once, and the arrows' picture once, or twice as a larger arrow asked
        // for more of it; the arrows share those copies.
        QVERIFY(copies.size() <= 2);
        QVERIFY2(cache.decodeCount() - before <= 1 + int(copies.size()),
                 qPrintable(QString::number(cache.decodeCount() - before)));
        QVERIFY(cache.heldBytes() < qint64(929 * 667 * 4) + 64 * 1024);
    }

    void aClosedPageKeepsNoPictureAndShowsAllAgain() {
        TestProgram t;
        // A teacher's photograph as the page picture: far larger than the page shows.
        QImage photo(5000, 3500, QImage::Format_RGB32);
        photo.fill(QColor(40, 90, 200));
        t.writeFile(QStringLiteral("Pictures/House/Background.jpg"), TestProgram::encode(photo, "JPEG"));
        photo = QImage();
        layout::PageLayout l;
        l.hotspots[6] = {box(3000, 3000, 1500, 1200), {}};
        l.overlays[QStringLiteral("Picture2")] = {box(6000, 3000, 1500, 1200), QStringLiteral("House\\Overlay.png")};
        t.writeFile(QStringLiteral("Pictures/House/Overlay.png"), picture(100, 80, Qt::green, "PNG"));
        fixture::writeLayout(t, id::House, l);
        PictureCache& cache = PictureCache::shared();

        TopicPage* page = fixture::openInWordsMode(t, id::House);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QVERIFY(page->picture1()->hasPicture());
        // Shown whole, scaled down to the page with its proportions, and decoded at that size.
        const QSize fitted = QSize(5000, 3500).scaled(page->picture1()->size(), Qt::KeepAspectRatio);
        QCOMPARE(page->picture1()->picture().size(), fitted);
        QCOMPARE(page->picture1()->pictureSize(), QSize(5000, 3500));
        PictureBox* overlay = page->overlay(QStringLiteral("Picture2"));
        overlay->show();
        QVERIFY(overlay->hasPicture());
        QVERIFY(cache.heldBytes() > 0);

        QTest::mouseClick(page->button(0), Qt::LeftButton);
        QVERIFY(!page->isVisible());
        QCOMPARE(cache.heldBytes(), qint64(0));
        // Once the click is handled the page gives back its window and the buffer it was drawn in.
        QTRY_VERIFY(page->windowHandle() == nullptr);

        page = fixture::openInWordsMode(t, id::House);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const QColor shown = page->picture1()->grab().toImage().pixelColor(100, 100);
        QVERIFY2(shown.blue() > 150 && shown.red() < 100, qPrintable(shown.name()));
        QCOMPARE(int(page->PageMode), 1);
        QVERIFY(page->button(3)->isVisible());
        QTest::mouseClick(page->button(2), Qt::LeftButton);
        QCOMPARE(int(page->PageMode), 2);
        overlay->show();
        QVERIFY(overlay->hasPicture());
        QCOMPARE(overlay->grab().toImage().pixelColor(5, 5), QColor(Qt::green));
    }

    // A teacher's 4000 x 3000 photo as the page picture is shown whole: its far corner is on the
    // page, the rest of the page keeps the page's grey, and the hotspots stay where the layout
    // puts them in page coordinates, so a click there still says the word.
    void aLargePhotoShowsWholeAndTheHotspotsStay() {
        TestProgram t;
        QImage photo(4000, 3000, QImage::Format_RGB32);
        photo.fill(QColor(40, 90, 200));
        QPainter(&photo).fillRect(3800, 2800, 200, 200, Qt::yellow);
        t.writeFile(QStringLiteral("Pictures/House/Background.jpg"), TestProgram::encode(photo, "JPEG"));
        photo = QImage();
        layout::PageLayout l;
        l.hotspots[6] = {box(13400, 3000, 450, 450), {}};
        fixture::writeLayout(t, id::House, l);
        TopicPage* page = fixture::openInWordsMode(t, id::House);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        PictureBox* picture = page->picture1();
        const QSize fitted = QSize(4000, 3000).scaled(picture->size(), Qt::KeepAspectRatio);
        QCOMPARE(picture->shownSize(), fitted);
        const QImage drawn = picture->grab().toImage();
        const QColor corner = drawn.pixelColor(fitted.width() - 3, fitted.height() - 3);
        QVERIFY2(corner.red() > 200 && corner.green() > 200 && corner.blue() < 90, qPrintable(corner.name()));
        const QColor beside = drawn.pixelColor(fitted.width() + 3, 10);
        QVERIFY2(beside.blue() < 230 && qAbs(beside.red() - beside.blue()) < 20, qPrintable(beside.name()));
        // The hotspot lies beside the photo, where the layout put it, and still speaks.
        QTest::mouseClick(page->clickFrame(6), Qt::LeftButton);
        t.clock.advance(500);
        QVERIFY(fixture::soundsAfterOpening(t).contains(QStringLiteral("House\\House106.wav")));
    }
};

PARLAVISTA_TEST(PagePicturesTest)
#include "PagePicturesTest.moc"
