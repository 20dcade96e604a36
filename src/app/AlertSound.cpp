// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AlertSound.h"

#include <QDataStream>
#include <QIODevice>
#include <QtMath>

// Writes a 44-byte RIFF/WAVE header, then each sample as two little-endian bytes. The RIFF size
// counts everything after its own field: 36 header bytes plus the data.
QByteArray pcm16MonoWav(const std::vector<qint16>& samples, int rate) {
    const quint32 bytes = quint32(samples.size() * 2);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + bytes);
    out.writeRawData("WAVEfmt ", 8);
    // The fmt chunk is 16 bytes long: PCM (1), one channel, the sample rate, bytes per second (two
    // per sample), two bytes per frame and 16 bits.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << bytes;
    for (qint16 s : samples) out << s;
    return wav;
}

QByteArray toneWav(int ms, int hz, int amplitude, int rate) {
    // The count is truncated: 160 ms at 22050 Hz gives 3528 samples, and 0 ms gives an empty data
    // chunk.
    std::vector<qint16> samples(size_t(rate) * size_t(ms) / 1000);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16(std::sin(2 * M_PI * hz * double(i) / rate) * amplitude);
    return pcm16MonoWav(samples, rate);
}

QByteArray alertWav() {
    constexpr int rate = 22050;
    constexpr int tones[2] = {988, 784};  // B5 then G5
    // Each tone is 22050 * 16 / 100 = 3528 samples, about 0.16 s, so the chime lasts about 0.32 s.
    constexpr int toneSamples = rate * 16 / 100;
    std::vector<qint16> samples;
    for (int tone : tones) {
        for (int i = 0; i < toneSamples; ++i) {
            const double t = double(i) / rate;
            // The attack rises linearly from 0 over the first 200 samples, so every tone starts
            // from silence. The decay falls to e^-4, about 0.018, by the tone's end. The peak
            // stays below 0.45 * 32767, about 14745.
            const double attack = std::min(1.0, i / 200.0);
            const double decay = std::exp(-4.0 * i / toneSamples);
            samples.push_back(qint16(std::sin(2 * M_PI * tone * t) * 0.45 * attack * decay * 32767));
        }
    }
    return pcm16MonoWav(samples, rate);
}
