// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: time from process start to the splash window drawn on screen, as a ratio to a minimal
// Qt Widgets program that shows one window of the same size. The two run side by side,
// alternately, as child processes of this one. Each program run is compared with the baseline run
// just before it, so a machine whose load changes over the run compares like with like; the median
// of those ratios is the figure, printed with its spread (the middle half of the ratios). The
// processor time each child used up to its first paint is compared the same way: it counts what
// the program computes whatever else the machine is doing, but not the time spent waiting on the
// display server or the disk.
//   bench_startup [runs]          measure and print the figures
//   bench_startup --child MODE    (internal) MODE is "program" or "baseline"
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/Program.h"
#include "app/Splash.h"
#include "index/Shell.h"

namespace {

// Ends the process once the window's first paint is over: a call queued as the paint event
// arrives runs when the repaint it belongs to (the window and every control in it, the splash's
// picture decoded and drawn) has been put on the screen.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    timespec cpu{};
                    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                    std::printf("painted %.3f\n", cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6);
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen_ = false;
};

int child(int argc, char** argv, const QString& mode) {
    QApplication app(argc, argv);
    FirstPaint watcher;
    if (mode == QLatin1String("baseline")) {
        QWidget window;
        window.resize(426, 310);
        window.installEventFilter(&watcher);
        window.show();
        return QApplication::exec();
    }
    QCoreApplication::setOrganizationName(QStringLiteral("ParlavistaBench"));
    QCoreApplication::setApplicationName(QStringLiteral("ParlavistaBench"));
    QApplication::setQuitOnLastWindowClosed(false);
    Program program(
        {QCoreApplication::applicationDirPath() + QStringLiteral("/../program"), nullptr, nullptr, std::nullopt});
    Shell shell;
    // The splash is shown inside start(); watch every new top-level widget for its first paint.
    struct Watch : QObject {
        FirstPaint* paint;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
                o->installEventFilter(paint);
            }
            return false;
        }
    } watch;
    watch.paint = &watcher;
    app.installEventFilter(&watch);
    shell.start();
    return QApplication::exec();
}

struct Run {
    double wallMs = -1;  // -1: the child did not paint
    double cpuMs = -1;
};

Run runOnce(const QString& self, const QString& mode) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(self, {QStringLiteral("--child"), mode});
    process.waitForFinished(30000);
    const double ms = timer.nsecsElapsed() / 1e6;
    const QByteArray out = process.readAllStandardOutput().trimmed();
    if (!out.startsWith("painted ")) return {};
    return {ms, out.mid(8).toDouble()};
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[size_t(q * double(v.size() - 1) + 0.5)];
}

void printRatios(const char* what, const std::vector<double>& program, const std::vector<double>& baseline) {
    std::vector<double> ratios;
    for (size_t i = 0; i < program.size(); ++i) ratios.push_back(program[i] / baseline[i]);
    std::printf(
        "  %s: program %.1f ms, minimal Qt window %.1f ms (medians), ratio %.2fx (middle half %.2fx to %.2fx)\n", what,
        quantile(program, 0.5), quantile(baseline, 0.5), quantile(ratios, 0.5), quantile(ratios, 0.25),
        quantile(ratios, 0.75));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && QString::fromLatin1(argv[1]) == QLatin1String("--child")) {
        return child(argc, argv, QString::fromLatin1(argv[2]));
    }
    QCoreApplication app(argc, argv);
    const int runs = argc >= 2 ? std::max(3, atoi(argv[1])) : 21;
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> program, baseline, programCpu, baselineCpu;
    runOnce(self, QStringLiteral("program"));  // warm the file cache
    runOnce(self, QStringLiteral("baseline"));
    for (int i = 0; i < runs; ++i) {
        const Run b = runOnce(self, QStringLiteral("baseline"));
        const Run p = runOnce(self, QStringLiteral("program"));
        if (b.wallMs < 0 || p.wallMs < 0) {
            std::printf("start-up: a child did not paint its window\n");
            return 1;
        }
        baseline.push_back(b.wallMs);
        program.push_back(p.wallMs);
        baselineCpu.push_back(b.cpuMs);
        programCpu.push_back(p.cpuMs);
    }
    std::printf("start-up to splash painted, %d runs of each, alternated (goal <= 1.15x):\n", runs);
    printRatios("time", program, baseline);
    printRatios("processor time", programCpu, baselineCpu);
    return 0;
}
