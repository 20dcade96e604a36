// Opening the largest topic page (Town, 103 hotspots) from the open call to the page painted on
// screen, as a ratio to decoding and showing its picture alone in a plain window. The content is
// generated here: a 929 x 666 scene picture and a layout with every hotspot, frame, arrow,
// sentence frame and overlay of the page. Medians of repeated runs, alternated:
//   - first opening: a fresh program, so the page is built, its layout read and its picture decoded;
//   - reopening: the kept page opened again after the Menu button;
//   - baseline: a new window with one picture box that decodes the same file.
//   bench_topic_open [runs]
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Controls.h"
#include "app/Fonts.h"
#include "app/Program.h"
#include "app/SoundOutput.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "topic/PageLayout.h"
#include "topic/PageVariants.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"

namespace {

namespace id = content::topic_id;

class SilentOutput final : public SoundOutput {
public:
    void play(const QString&, const QString&) override {}
    void stop() override {}
};

// Counts paints of one widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Runs the event loop until the window is exposed and `painted` has had its first paint.
void waitUntilShown(QWidget* window, QWidget* painted) {
    PaintCounter counter;
    painted->installEventFilter(&counter);
    QElapsedTimer guard;
    guard.start();
    while ((!window->windowHandle() || !window->windowHandle()->isExposed() || counter.paints == 0) &&
           guard.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    painted->removeEventFilter(&counter);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// A busy scene, so the decoder has real work: bands, shapes and noise.
QByteArray scenePicture() {
    QImage image(929, 666, QImage::Format_RGB888);
    QPainter p(&image);
    for (int y = 0; y < image.height(); y += 8) p.fillRect(0, y, image.width(), 8, QColor::fromHsv((y * 3) % 360, 90, 230));
    for (int i = 0; i < 400; ++i) {
        p.setBrush(QColor::fromHsv((i * 37) % 360, 150, 200));
        p.drawEllipse((i * 97) % 900, (i * 53) % 640, 20 + i % 40, 15 + i % 30);
    }
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Every control of Town's page, laid out on a grid.
layout::PageLayout townLayout() {
    const variants::PageVariant& v = variants::pageVariant(id::Town);
    layout::PageLayout l;
    int i = 0;
    for (int n : content::topic(id::Town).hotspotItems) {
        const int left = 150 + (i % 12) * 1110, top = 150 + (i / 12) * 1000;
        l.hotspots[n] = {{left, top, 900, 750}, {}};
        if (variants::highlightOf(v, n) == variants::Highlight::Frame) l.frames[n] = {left - 30, top - 30, 960, 810};
        if (variants::highlightOf(v, n) == variants::Highlight::Arrow)
            l.arrows[n] = {{left, top + 750, 300, 195}, QStringLiteral("Town\\Arrow.png")};
        ++i;
    }
    for (int k = 0; k < 8; ++k) l.sentenceFrames[k] = {300 + 1500 * k, 4500, 1350, 1200};
    for (const variants::Overlay& o : v.overlays)
        l.overlays[o.name] = {{6000, 3000, 1500, 1200}, QStringLiteral("Town\\%1.png").arg(o.name)};
    return l;
}

QByteArray smallPng(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    fonts::installSubstitutes();
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;

    QTemporaryDir folder;
    const QString pictures = folder.path() + QStringLiteral("/Pictures/");
    writeFile(pictures + QStringLiteral("Town/Background.bmp"), scenePicture());
    writeFile(pictures + QStringLiteral("Town/Layout.json"), layout::write(townLayout(), id::Town));
    writeFile(pictures + QStringLiteral("Town/Arrow.png"), smallPng(20, 13));
    for (const QString name : {"Picture2", "Picture3", "Picture4"}) writeFile(pictures + "Town/" + name + ".png", smallPng(100, 80));
    QDir().mkpath(folder.path() + QStringLiteral("/Sounds"));
    const QString backgroundPath = pictures + QStringLiteral("Town/Background.bmp");

    SilentOutput silent;
    std::vector<double> first, reopen, baseline;
    int hotspots = 0;
    for (int run = 0; run < runs; ++run) {
        {
            Program program({folder.path(), &silent, [] {}, std::nullopt});
            QElapsedTimer clock;
            clock.start();
            TopicPage* page = openTopicPage(id::Town);
            waitUntilShown(page, page->picture1());
            first.push_back(clock.nsecsElapsed() / 1e6);
            hotspots = int(page->hotspots().size());

            page->modeButtonClicked(0);  // Menu: the page is kept, hidden
            QCoreApplication::processEvents();
            clock.restart();
            openTopicPage(id::Town);
            waitUntilShown(page, page->picture1());
            reopen.push_back(clock.nsecsElapsed() / 1e6);
            page->modeButtonClicked(0);
            QCoreApplication::processEvents();
        }
        {
            QElapsedTimer clock;
            clock.start();
            QWidget window;
            window.resize(twips::size(placement::NormalWidth, placement::NormalClientHeight));
            auto* picture = new PictureBox(&window);
            picture->setGeometry(window.rect());
            picture->loadFile(backgroundPath);
            window.show();
            waitUntilShown(&window, picture);
            baseline.push_back(clock.nsecsElapsed() / 1e6);
        }
        QCoreApplication::processEvents();
    }

    const double firstMs = median(first), reopenMs = median(reopen), baseMs = median(baseline);
    std::printf("Town page (%d hotspots), open call to painted, medians of %d runs (%s):\n", hotspots, runs,
                qPrintable(QGuiApplication::platformName()));
    std::printf("  first opening    %7.2f ms  %5.2fx the picture alone\n", firstMs, firstMs / baseMs);
    std::printf("  reopening        %7.2f ms  %5.2fx the picture alone\n", reopenMs, reopenMs / baseMs);
    std::printf("  picture alone    %7.2f ms  (decode the scene and show it in a plain window)\n", baseMs);
    return 0;
}
