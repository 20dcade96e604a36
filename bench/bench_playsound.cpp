// PlaySound must not block: the call's own duration over 1,000 calls alternating two files
// (median and max), and the time from the call to the output reporting that the sound plays
// (needs an audio server; bench/run.sh starts a private one with a null sink).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/AlertSound.h"
#include "app/ContentResolver.h"
#include "app/QtSoundOutput.h"
#include "app/SoundPlayer.h"

namespace {

void stats(const char* what, std::vector<double> v, const char* unit) {
    std::sort(v.begin(), v.end());
    std::printf("%s: median %.3f %s, max %.3f %s (n=%zu)\n", what, v[v.size() / 2], unit, v.back(), unit, v.size());
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    for (auto [name, ms, hz] : {std::tuple{"Word.wav", 900, 440}, std::tuple{"Music.wav", 35000, 330}}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
        f.write(toneWav(ms, hz, 8000));
    }
    ContentResolver sounds(dir.path());
    QtSoundOutput output;
    SoundPlayer player(sounds, output);

    std::vector<double> calls;
    QElapsedTimer t;
    for (int i = 0; i < 1000; ++i) {
        t.start();
        player.PlaySound(i % 2 ? QStringLiteral("music.wav") : QStringLiteral("WORD.wav"));
        calls.push_back(t.nsecsElapsed() / 1e6);
        if (i % 50 == 0) QCoreApplication::processEvents();
    }
    stats("PlaySound call (1000 calls, alternating a 0.9 s word and a 35 s music file)", calls, "ms");
    player.StopSound();

    // Time from the call to the output reporting that it plays.
    std::vector<double> latency;
    QElapsedTimer since;
    QEventLoop loop;
    bool started = false;
    output.setStartedCallback([&](const QString&) {
        if (!started) latency.push_back(since.nsecsElapsed() / 1e6);
        started = true;
        loop.quit();
    });
    for (int i = 0; i < 40; ++i) {
        started = false;
        since.start();
        player.PlaySound(i % 2 ? QStringLiteral("Music.wav") : QStringLiteral("Word.wav"));
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        if (!started) loop.exec();
        if (!started) break;
    }
    if (latency.empty()) {
        std::printf("call to playing: no audio output reported playing (no audio server?)\n");
        return 0;
    }
    stats("call to playing (40 sounds)", latency, "ms");
    return 0;
}
