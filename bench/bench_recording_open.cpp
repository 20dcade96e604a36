// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher's recording in another format costs the interface thread when it starts: opening
// and checking a file as the sound output does (app/Recording), and reading its first second (what
// the output writes ahead as a sound starts), for a WAV file (read by the program) and the same
// recording as FLAC (decoded whole as it opens), Ogg Vorbis, Opus and MP3 (decoded by libsndfile as
// they play). Two recordings of the built pack: a word and the music.
// Prints the median of N openings of each, and its ratio to the WAV file's.
//   bench_recording_open [N] [sounds folder]
#include <sndfile.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Recording.h"

namespace {

struct Kind {
    const char* extension;
    int format;
};
const Kind Kinds[] = {
    {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
    {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
    {"opus", SF_FORMAT_OGG | SF_FORMAT_OPUS},
    {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
};

// The WAV file re-encoded with libsndfile; "" when it cannot be.
QString transcode(const QString& wav, const QString& to, int format) {
    SF_INFO in{};
    SNDFILE* source = sf_open(QFile::encodeName(wav).constData(), SFM_READ, &in);
    if (!source) return {};
    SF_INFO out{};
    out.channels = in.channels;
    // Opus takes 8, 12, 16, 24 or 48 kHz: libsndfile resamples nothing, so 22050 Hz is written
    // as if it were 24 kHz (what is timed is the decoding, not the pitch).
    out.samplerate = (format & SF_FORMAT_SUBMASK) == SF_FORMAT_OPUS ? 24000 : in.samplerate;
    out.format = format;
    SNDFILE* target = sf_open(QFile::encodeName(to).constData(), SFM_WRITE, &out);
    if (!target) {
        sf_close(source);
        return {};
    }
    std::vector<short> block(4096 * size_t(in.channels));
    sf_count_t n;
    while ((n = sf_readf_short(source, block.data(), 4096)) > 0) sf_writef_short(target, block.data(), n);
    sf_close(target);
    sf_close(source);
    return to;
}

double medianMs(const QString& path, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const auto recording = openRecording(path);
        if (!recording) return -1;
        const QByteArray firstSecond = recording->read(recording->format().rate);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (firstSecond.isEmpty()) return -1;
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    const QString sounds = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(PARLAVISTA_BENCH_SOUNDS);
    QTemporaryDir work;
    for (const char* name : {"House/House106.wav", "Music.wav"}) {
        const QString wav = sounds + QLatin1Char('/') + QLatin1String(name);
        const double base = medianMs(wav, runs);
        if (base < 0) {
            std::printf("%s: cannot be opened\n", name);
            return 1;
        }
        std::printf("%-20s wav  %8.2f ms\n", name, base);
        for (const Kind& k : Kinds) {
            const QString copy = transcode(wav, work.filePath(QStringLiteral("copy.") + k.extension), k.format);
            const double ms = copy.isEmpty() ? -1 : medianMs(copy, runs);
            if (ms < 0) {
                std::printf("%-20s %-4s cannot be written or read\n", name, k.extension);
                continue;
            }
            std::printf("%-20s %-4s %8.2f ms  %7.1fx\n", name, k.extension, ms, ms / std::max(base, 1e-3));
        }
    }
    return 0;
}
