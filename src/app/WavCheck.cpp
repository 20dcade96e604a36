/*
 * Answers whether a WAV file is worth handing to the audio output by reading only its RIFF header
 * and chunk headers. formatIsPlayable judges the "fmt " fields, and isPlayableWav walks the chunks
 * in file order, skipping unknown ones, until the first "data" chunk decides.
 */
#include "app/WavCheck.h"

#include <QFile>
#include <QtEndian>

namespace {

quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }

bool formatIsPlayable(const QByteArray& fmt) {
    if (fmt.size() < 16) return false;
    const quint16 encoding = le16(fmt.constData());
    const quint16 channels = le16(fmt.constData() + 2);
    const quint32 rate = le32(fmt.constData() + 4);
    const quint16 bits = le16(fmt.constData() + 14);
    // 0xFFFE is the extensible form, whose subformat is not looked at here, so it passes on its
    // outer fields alone.
    const bool pcmOrFloat = encoding == 1 || encoding == 3 || encoding == 0xFFFE;
    return pcmOrFloat && channels >= 1 && channels <= 8 && rate >= 1000 && rate <= 384000 &&
           (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

}  // namespace

bool isPlayableWav(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") return false;
    bool haveFormat = false;
    // Walk the chunks: "fmt " must come before a non-empty "data".
    for (int guard = 0; guard < 64; ++guard) {
        const QByteArray header = file.read(8);
        if (header.size() < 8) return false;
        const quint32 size = le32(header.constData() + 4);
        const QByteArray id = header.left(4);
        if (id == "fmt ") {
            // A larger "fmt " chunk is refused rather than read into memory.
            if (size > 1024) return false;
            if (!formatIsPlayable(file.read(size))) return false;
            haveFormat = true;
            // RIFF pads an odd-sized chunk to an even length; skipping the pad byte keeps the next
            // header read in step.
            if (size % 2) file.read(1);
        } else if (id == "data") {
            // At least one byte must follow the header, so a data chunk that declares samples but
            // has nothing after it is refused.
            return haveFormat && size > 0 && file.size() - file.pos() > 0;
        } else if (!file.seek(file.pos() + size + (size % 2))) {
            return false;
        }
    }
    return false;
}
