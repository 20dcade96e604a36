// SPDX-License-Identifier: GPL-3.0-or-later
// PlaySound must not block, and a sound must be heard as soon as it is asked for.
// 1. The call's own duration over 1,000 calls alternating a word and the music (median, max).
// 2. What the start of a sound costs the interface thread when the event loop comes back to it.
// 3. Real latency: from the PlaySound call to the first loud sample on the audio server's null
//    sink, read from the sink's monitor, against `paplay` of the same file measured the same way
//    in the same run (from starting the process). Needs an audio server with a sink named "null"
//    (bench/run.sh starts a private one).
//
// The monitor is read continuously by `parec` in small blocks. A loud sample's time is taken from
// the arrival of the blocks that follow it: the arrival of a block less the time its samples after
// that one take, the least of these over the next 0.2 s (a block cannot arrive before its samples
// were played). Both players are timed the same way, so the monitor's own delay counts the same
// for both.
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "app/AlertSound.h"
#include "app/ContentResolver.h"
#include "app/SoundPlayer.h"
#include "app/WavSoundOutput.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
double secondsOf(SteadyClock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }
double nowSeconds() { return secondsOf(SteadyClock::now()); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void stats(const char* what, std::vector<double> v, const char* unit) {
    std::sort(v.begin(), v.end());
    std::printf("%s: median %.3f %s, max %.3f %s (n=%zu)\n", what, v[v.size() / 2], unit, v.back(), unit, v.size());
}

// Reads the null sink's monitor as 16-bit mono samples and finds where sounds begin.
class MonitorReader {
public:
    static constexpr int Rate = 44100;
    static constexpr int Threshold = 300;  // of 32767: well above rounding noise, far below a tone

    bool start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execlp("parec", "parec", "-d", "null.monitor", "--raw", "--format=s16le", "--channels=1", "--rate=44100",
                   "--latency-msec=2", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            return false;
        }
        fd_ = fds[0];
        thread_ = std::thread([this] { run(); });
        return true;
    }
    ~MonitorReader() {
        if (pid_ > 0) kill(pid_, SIGINT);
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) close(fd_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    qint64 samples() const { return total_.load(); }
    // The first loud sample at or after sample `from`, or -1.
    qint64 onsetAfter(qint64 from) {
        std::lock_guard lock(mutex_);
        for (qint64 onset : onsets_) {
            if (onset >= from) return onset;
        }
        return -1;
    }
    // The time sample n was played, on the steady clock (0 when it has not arrived yet).
    double timeOf(qint64 n) {
        std::lock_guard lock(mutex_);
        double best = 0;
        for (const auto& [arrived, end] : blocks_) {
            if (end <= n) continue;
            const double candidate = arrived - double(end - n) / Rate;
            if (best == 0 || candidate < best) best = candidate;
            if (end > n + Rate / 5) break;
        }
        return best;
    }

private:
    void run() {
        std::vector<qint16> block(256);
        qint64 silentRun = Rate;  // samples since the last loud one
        size_t carried = 0;       // bytes of a sample split between two reads
        auto* bytes = reinterpret_cast<char*>(block.data());
        for (;;) {
            const ssize_t got = read(fd_, bytes + carried, block.size() * sizeof(qint16) - carried);
            if (got <= 0) break;
            const size_t have = carried + size_t(got);
            const size_t n = have / sizeof(qint16);
            carried = have % sizeof(qint16);
            const double arrived = nowSeconds();
            std::lock_guard lock(mutex_);
            for (size_t i = 0; i < n; ++i) {
                const qint64 index = total_ + qint64(i);
                if (std::abs(int(block[i])) > Threshold) {
                    // A sound begins after at least 0.2 s of silence.
                    if (silentRun > Rate / 5) onsets_.push_back(index);
                    silentRun = 0;
                } else {
                    ++silentRun;
                }
            }
            total_ += qint64(n);
            blocks_.emplace_back(arrived, total_.load());
            if (carried) bytes[0] = bytes[n * sizeof(qint16)];
        }
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<qint64> onsets_;
    std::atomic<qint64> total_{0};
    std::vector<std::pair<double, qint64>> blocks_;  // arrival time, samples so far
};

void runEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits (running the event loop) for a sound to begin on the monitor after sample `from`.
qint64 waitForOnset(MonitorReader& monitor, qint64 from, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const qint64 onset = monitor.onsetAfter(from);
        if (onset >= 0 || waited.elapsed() > timeoutMs) return onset;
        runEventsFor(1);
    }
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
    WavSoundOutput output;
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
    QCoreApplication::processEvents();

    if (QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("info")}) != 0) {
        std::printf("real sound latency: no audio server\n");
        return 0;
    }
    // What starting a sound costs the interface thread once the event loop is back: reading the
    // file, opening the stream, writing the first second.
    std::vector<double> starts;
    for (int i = 0; i < 40; ++i) {
        player.PlaySound(i % 2 ? QStringLiteral("Music.wav") : QStringLiteral("Word.wav"));
        t.start();
        QCoreApplication::processEvents();
        starts.push_back(t.nsecsElapsed() / 1e6);
        runEventsFor(50);
    }
    player.StopSound();
    stats("a sound's start on the interface thread (40 sounds, word and music alternated)", starts, "ms");

    MonitorReader monitor;
    if (!monitor.start()) {
        std::printf("real sound latency: cannot read the null sink's monitor\n");
        return 0;
    }
    runEventsFor(500);
    const QString word = dir.filePath(QStringLiteral("Word.wav"));
    struct Trial {
        bool ours;
        double called;
        qint64 onset;
    };
    std::vector<Trial> trials;
    constexpr int Rounds = 21;
    for (int round = 0; round < Rounds; ++round) {
        // Alternated, each starting a round in turn.
        for (bool ours : {round % 2 == 0, round % 2 != 0}) {
            QProcess paplay;
            const qint64 from = monitor.samples();
            const double called = nowSeconds();
            if (ours) {
                player.PlaySound(QStringLiteral("Word.wav"));
            } else {
                paplay.start(QStringLiteral("paplay"), {word});
            }
            const qint64 onset = waitForOnset(monitor, from, 3000);
            if (onset < 0) {
                std::printf("real sound latency: %s was never heard on the null sink\n", ours ? "PlaySound" : "paplay");
                return 0;
            }
            trials.push_back({ours, called, onset});
            // Let it play to its end (0.9 s) and the sink fall silent again.
            runEventsFor(1300);
            if (!ours) paplay.waitForFinished(5000);
        }
    }
    std::vector<double> ours;
    std::vector<double> theirs;
    for (const Trial& trial : trials) {
        (trial.ours ? ours : theirs).push_back((monitor.timeOf(trial.onset) - trial.called) * 1000);
    }
    const auto range = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return std::pair{v.front(), v.back()};
    };
    const auto [ourLow, ourHigh] = range(ours);
    const auto [theirLow, theirHigh] = range(theirs);
    std::printf("real sound latency, call to the first loud sample on the null sink (%d each, alternated):\n", Rounds);
    std::printf("  PlaySound: median %.1f ms (%.1f to %.1f)\n", median(ours), ourLow, ourHigh);
    std::printf("  paplay:    median %.1f ms (%.1f to %.1f)\n", median(theirs), theirLow, theirHigh);
    std::printf("  ratio: %.2fx (goal: at most 1.1x)\n", median(ours) / median(theirs));
    return 0;
}
