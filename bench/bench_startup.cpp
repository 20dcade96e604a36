// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: time from process start to the splash window drawn on screen, as a ratio to a minimal
// Qt Widgets program that shows one window of the same size. The two run side by side,
// alternately, as child processes of this one; the median of each is compared.
//   bench_startup [runs]          measure and print the figures
//   bench_startup --child MODE    (internal) MODE is "program" or "baseline"
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Program.h"
#include "app/Splash.h"
#include "index/Shell.h"

namespace {

// Ends the process as soon as the window has been painted once.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            std::printf("painted\n");
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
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

double runOnce(const QString& self, const QString& mode) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(self, {QStringLiteral("--child"), mode});
    process.waitForFinished(30000);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!process.readAllStandardOutput().contains("painted")) return -1;
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && QString::fromLatin1(argv[1]) == QLatin1String("--child")) {
        return child(argc, argv, QString::fromLatin1(argv[2]));
    }
    QCoreApplication app(argc, argv);
    const int runs = argc >= 2 ? std::max(3, atoi(argv[1])) : 21;
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> program, baseline;
    runOnce(self, QStringLiteral("program"));  // warm the file cache
    runOnce(self, QStringLiteral("baseline"));
    for (int i = 0; i < runs; ++i) {
        baseline.push_back(runOnce(self, QStringLiteral("baseline")));
        program.push_back(runOnce(self, QStringLiteral("program")));
    }
    if (std::count(program.begin(), program.end(), -1.0) || std::count(baseline.begin(), baseline.end(), -1.0)) {
        std::printf("start-up: a child did not paint its window\n");
        return 1;
    }
    const double p = median(program), b = median(baseline);
    std::printf(
        "start-up to splash painted: program %.1f ms, minimal Qt window %.1f ms (medians of %d), ratio %.2fx (goal <= "
        "1.15x)\n",
        p, b, runs, p / b);
    return 0;
}
