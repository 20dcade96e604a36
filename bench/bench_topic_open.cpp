// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the topic pages of the built content pack (build/program), and what the program holds
// once every page has been opened.
//   - Every page's first opening, from the open call to the end of the page's first paint (what
//     the program does after it, such as making the invisible hotspots, is not counted), as a ratio to
//     decoding and showing its picture alone: a plain window of the page's size with one picture
//     box that decodes the same file. For each of the 36 pages the two alternate `runs` times
//     (a fresh program each time, so the page is built, its layout read and its picture decoded);
//     each page's figure is the median of its openings' ratios to the baseline run just before
//     them, and the median and worst of those over the pages with a picture are printed (Numbers
//     and the alphabet have no picture, so their baseline is an empty window).
//   - Reopening a kept page after the Menu button.
//   - Memory: a child process runs the whole program (start-up, the index, then every page opened
//     through the index and left by its Menu button) and prints its resident memory at the index
//     and after the last page, and its peak (VmHWM).
//   bench_topic_open [runs [topic]]   (a topic number measures that page alone, without memory)
//   bench_topic_open --memory          (the child)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/Controls.h"
#include "app/Fonts.h"
#include "app/PictureCache.h"
#include "app/PictureFile.h"
#include "app/Program.h"
#include "app/SoundOutput.h"
#include "app/Splash.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/FileNames.h"
#include "index/IndexPage.h"
#include "index/Shell.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"

namespace {

class SilentOutput final : public SoundOutput {
public:
    void play(const QString&, const QString&) override {}
    void stop() override {}
};

// Processor time of this thread, in milliseconds: what the program computes, whatever else the
// machine is doing, without the time spent waiting on the display server.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// When a page's first paint was over: on the benchmark's clock, and in processor time used.
struct Shown {
    double ms;
    double cpuMs;
};

// Watches one widget for its first paint and notes when that paint is over: a call queued as
// the paint event arrives runs once the repaint it belongs to has been drawn and put on screen,
// before anything the program itself queued at that moment.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& clock) : clock_(clock) {}
    bool seen = false;
    double doneMs = -1;
    double doneCpuMs = -1;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    doneMs = clock_.nsecsElapsed() / 1e6;
                    doneCpuMs = threadCpuMs();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
};

// Runs the event loop until the window is exposed and `painted` has had its first paint; returns
// the time on `clock` at which that paint was over, and the processor time since `cpuStart`.
Shown waitUntilShown(QWidget* window, QWidget* painted, const QElapsedTimer& clock, double cpuStart = 0) {
    FirstPaint paint(clock);
    painted->installEventFilter(&paint);
    QElapsedTimer guard;
    guard.start();
    while ((!window->windowHandle() || !window->windowHandle()->isExposed() || paint.doneMs < 0) &&
           guard.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    painted->removeEventFilter(&paint);
    if (paint.doneMs < 0) return {clock.nsecsElapsed() / 1e6, threadCpuMs() - cpuStart};
    return {paint.doneMs, paint.doneCpuMs - cpuStart};
}

void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[size_t(q * double(v.size() - 1) + 0.5)];
}

double median(const std::vector<double>& v) { return quantile(v, 0.5); }

bool hasPicture(int topic) { return !content::topic(topic).backgroundPicture.isEmpty(); }

QString packFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../program"); }

// Resident memory in MiB from /proc/self/status ("VmRSS", "VmHWM").
double statusMiB(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

int memoryChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ParlavistaBench"));
    QCoreApplication::setApplicationName(QStringLiteral("ParlavistaBench"));
    QApplication::setQuitOnLastWindowClosed(false);
    fonts::installSubstitutes();
    Program program({packFolder(), nullptr, nullptr, std::nullopt});
    Shell shell;
    shell.start();
    // The splash's button appears with its last title; it brings the index.
    QElapsedTimer guard;
    guard.start();
    QPushButton* commencer = nullptr;
    while (guard.elapsed() < 20000 && !(commencer && commencer->isVisible())) {
        commencer = shell.splash() ? shell.splash()->findChild<QPushButton*>() : nullptr;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (!commencer) return 1;
    commencer->click();
    settle(500);
    const double atIndex = statusMiB("VmRSS:");
    for (int t = 0; t < content::TopicCount; ++t) {
        shell.index()->OpenTopic(t);
        TopicPage* page = TopicPages::current().existing(t);
        if (!page) return 1;
        QElapsedTimer unused;
        unused.start();
        waitUntilShown(page, page->picture1(), unused);
        settle(100);
        page->modeButtonClicked(0);
        settle(50);
    }
    settle(300);
    std::printf("%.1f %.1f %.1f\n", atIndex, statusMiB("VmRSS:"), statusMiB("VmHWM:"));
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--memory") return memoryChild(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    fonts::installSubstitutes();
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;
    if (!QFile::exists(packFolder() + QStringLiteral("/Pictures/Zoo/Layout.json"))) {
        std::fprintf(stderr, "bench_topic_open: no content pack in %s; build first\n", qPrintable(packFolder()));
        return 1;
    }

    SilentOutput silent;
    std::vector<double> ratios, cpuRatios, reopenings, buildingCpu, showingCpu, baselineCpuMs;
    double worstRatio = 0;
    int worstTopic = -1;
    std::printf("first opening of each page, open call to painted, medians of %d runs (%s):\n", runs,
                qPrintable(QGuiApplication::platformName()));
    const int only = argc > 2 ? std::atoi(argv[2]) : -1;
    for (int topic = 0; topic < content::TopicCount; ++topic) {
        if (only >= 0 && topic != only) continue;
        std::vector<double> first, baseline, firstCpu, baselineCpu, madeCpu, decodeCpu;
        for (int run = 0; run < runs; ++run) {
            if (hasPicture(topic)) {
                // The picture's decode alone, as a picture box does it (the top-left part the
                // page shows), in processor time: the part of both openings that is the same.
                Program program({packFolder(), &silent, [] {}, std::nullopt});
                const QString picture = program.picturePath(content::pagePictureName(topic));
                const double cpuStart = threadCpuMs();
                const QImage image = pictures::decode(
                    picture, pictures::inspect(picture),
                    {QRect(QPoint(0, 0), twips::size(TopicPage::PictureWidth, TopicPage::PictureHeight)), {}});
                const QPixmap pixmap = QPixmap::fromImage(image);
                decodeCpu.push_back(threadCpuMs() - cpuStart);
            }
            {
                Program program({packFolder(), &silent, [] {}, std::nullopt});
                // The content folders are listed and the picture manifest read at start-up in the
                // program; not part of opening.
                const QString picture = program.picturePath(content::pagePictureName(topic));
                program.pictures.listEveryFolder();
                program.sounds.listEveryFolder();
                program.pictureManifest.preload();
                QElapsedTimer clock;
                clock.start();
                const double cpuStart = threadCpuMs();
                QWidget window;
                window.resize(twips::size(placement::NormalWidth, placement::NormalClientHeight));
                auto* box = new PictureBox(&window);
                box->setGeometry(QRect(QPoint(0, 0), twips::size(TopicPage::PictureWidth, TopicPage::PictureHeight)));
                box->loadFile(picture);
                window.show();
                const Shown shown = waitUntilShown(&window, box, clock, cpuStart);
                baseline.push_back(shown.ms);
                baselineCpu.push_back(shown.cpuMs);
            }
            pictures::PictureCache::shared().releaseUnused();
            QCoreApplication::processEvents();
            {
                Program program({packFolder(), &silent, [] {}, std::nullopt});
                program.pictures.listEveryFolder();
                program.sounds.listEveryFolder();
                program.pictureManifest.preload();
                QElapsedTimer clock;
                clock.start();
                const double cpuStart = threadCpuMs();
                // The page is made on its first opening; made here first, inside the timed
                // span, so that making it and opening it are told apart.
                TopicPages::current().page(topic);
                madeCpu.push_back(threadCpuMs() - cpuStart);
                TopicPage* page = openTopicPage(topic);
                const Shown shown = waitUntilShown(page, page->picture1(), clock, cpuStart);
                first.push_back(shown.ms);
                firstCpu.push_back(shown.cpuMs);
                if (run == 0) {
                    page->modeButtonClicked(0);
                    QCoreApplication::processEvents();
                    clock.restart();
                    openTopicPage(topic);
                    reopenings.push_back(waitUntilShown(page, page->picture1(), clock).ms);
                }
                page->modeButtonClicked(0);
                QCoreApplication::processEvents();
            }
            pictures::PictureCache::shared().releaseUnused();
            QCoreApplication::processEvents();
        }
        const double pageMs = median(first), baseMs = median(baseline);
        std::printf("  %2d %-12s %7.2f ms against %6.2f ms", topic, qPrintable(content::topic(topic).formName), pageMs,
                    baseMs);
        if (hasPicture(topic)) {
            // Each opening against the baseline measured just before it, so that a machine whose
            // load changes over the run compares like with like; the median of those ratios.
            // The processor time is compared the same way.
            std::vector<double> paired, pairedCpu;
            for (size_t i = 0; i < first.size(); ++i) {
                paired.push_back(first[i] / baseline[i]);
                pairedCpu.push_back(firstCpu[i] / baselineCpu[i]);
            }
            const double ratio = median(paired);
            ratios.push_back(ratio);
            cpuRatios.push_back(median(pairedCpu));
            if (ratio > worstRatio) {
                worstRatio = ratio;
                worstTopic = topic;
            }
            std::printf("  %5.2fx (middle half %.2fx to %.2fx; processor time %.2fx)\n", ratio, quantile(paired, 0.25),
                        quantile(paired, 0.75), median(pairedCpu));
            // Where the page's processor time goes beyond the picture alone's: making the page
            // (its controls, keyboard helper, special page's own parts), and opening and showing
            // it (the page's window, its picture decoded and drawn with its controls) against
            // showing the plain window with its picture.
            const double making = median(madeCpu);
            const double showing = median(firstCpu) - making - median(baselineCpu);
            buildingCpu.push_back(making);
            showingCpu.push_back(showing);
            baselineCpuMs.push_back(median(baselineCpu));
            std::printf(
                "      processor time: picture alone %.2f ms (its decode %.2f ms); beyond it, making the page "
                "%.2f ms, opening and showing it %.2f ms\n",
                median(baselineCpu), median(decodeCpu), making, showing);
        } else {
            std::printf("  (no picture)\n");
        }
        std::fflush(stdout);
    }
    std::printf(
        "first opening against the picture alone, over the %d pages with a picture: median %.2fx (middle half of the "
        "pages %.2fx to %.2fx), worst %.2fx (%s); processor time median %.2fx, worst %.2fx\n",
        int(ratios.size()), median(ratios), quantile(ratios, 0.25), quantile(ratios, 0.75), worstRatio,
        worstTopic >= 0 ? qPrintable(content::topic(worstTopic).formName) : "-", median(cpuRatios),
        cpuRatios.empty() ? 0.0 : *std::max_element(cpuRatios.begin(), cpuRatios.end()));
    std::printf(
        "processor time beyond the picture alone (median %.2f ms), medians over the pages: making the page %.2f ms, "
        "opening and showing it %.2f ms\n",
        median(baselineCpuMs), median(buildingCpu), median(showingCpu));
    std::printf("reopening a kept page: median %.2f ms, worst %.2f ms\n", median(reopenings),
                *std::max_element(reopenings.begin(), reopenings.end()));

    if (only >= 0) return 0;
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory")});
    child.waitForFinished(180000);
    const QList<QByteArray> mib = child.readAllStandardOutput().trimmed().split(' ');
    if (mib.size() == 3) {
        std::printf(
            "whole program, resident memory: %s MiB at the index, %s MiB after opening all 36 pages, peak %s MiB\n",
            mib[0].constData(), mib[1].constData(), mib[2].constData());
    } else {
        std::printf("whole program, memory: the child failed (%s)\n",
                    child.readAllStandardError().left(300).constData());
    }
    return 0;
}
