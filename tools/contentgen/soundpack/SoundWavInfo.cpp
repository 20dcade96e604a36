// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundpack/SoundWavInfo.h"

#include <QFile>
#include <QtEndian>

qint64 wavFrames(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray riff = file.read(12);
    // The 12-byte RIFF header holds "RIFF", a 4-byte size, then "WAVE".
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") return -1;
    int blockAlign = 0;
    while (!file.atEnd()) {
        const QByteArray header = file.read(8);
        if (header.size() != 8) return -1;
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
        if (header.startsWith("fmt ")) {
            const QByteArray format = file.read(size);
            if (format.size() < 16) return -1;
            // Block align, at offset 12 of the fmt chunk, is the bytes per frame. For 16-bit mono
            // it is 2, so a 44100-byte data chunk gives 22050 frames.
            blockAlign = qFromLittleEndian<quint16>(format.constData() + 12);
        } else if (header.startsWith("data")) {
            // A data chunk found before any fmt chunk yields -1.
            return blockAlign > 0 ? static_cast<qint64>(size) / blockAlign : -1;
        } else {
            // RIFF chunks are padded to an even length, so an odd size skips one extra byte.
            file.skip(size + (size & 1));
        }
    }
    return -1;
}
