#include "app/AlertSound.h"

#include <QDataStream>
#include <QIODevice>
#include <QtMath>

QByteArray alertWav() {
    constexpr int rate = 22050;
    constexpr int tones[2] = {988, 784};  // B5 then G5
    constexpr int toneSamples = rate * 16 / 100;
    QByteArray pcm;
    QDataStream pcmOut(&pcm, QIODevice::WriteOnly);
    pcmOut.setByteOrder(QDataStream::LittleEndian);
    for (int tone : tones) {
        for (int i = 0; i < toneSamples; ++i) {
            const double t = double(i) / rate;
            const double attack = std::min(1.0, i / 200.0);
            const double decay = std::exp(-4.0 * i / toneSamples);
            const double s = std::sin(2 * M_PI * tone * t) * 0.45 * attack * decay;
            pcmOut << qint16(s * 32767);
        }
    }
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(pcm.size());
    out.writeRawData(pcm.constData(), int(pcm.size()));
    return wav;
}
