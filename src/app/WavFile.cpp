// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WavFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }

constexpr quint16 TagPcm = 1;
constexpr quint16 TagFloat = 3;
constexpr quint16 TagExtensible = 0xFFFE;
// The fixed tail of the KSDATAFORMAT_SUBTYPE GUIDs of an extensible format; the first two bytes
// are the plain tag (1 PCM, 3 float).
constexpr char SubtypeTail[14] = {0x00, 0x00, 0x00,       0x00, 0x10, 0x00,       char(0x80),
                                  0x00, 0x00, char(0xAA), 0x00, 0x38, char(0x9B), 0x71};
constexpr quint32 UnknownLength = 0xFFFFFFFF;
// Bounds the "fmt " chunk read into memory; the extensible form needs 40 of these bytes.
constexpr quint32 LargestFormatChunk = 4096;

}  // namespace

// Bytes per sample as read() hands them out, not as stored: 24-bit samples are widened, so Int32
// is 4 either way.
int PcmFormat::bytesPerSample() const {
    switch (sample) {
        case SampleType::UInt8:
            return 1;
        case SampleType::Int16:
            return 2;
        case SampleType::Int32:
        case SampleType::Float:
            return 4;
    }
    return 0;
}

WavFile::WavFile() = default;
WavFile::~WavFile() = default;

// Drops the device and zeroes the counts, so isOpen() is false and read() returns nothing after
// any failure; returning false lets each check end with return fail(...).
bool WavFile::fail(const QString& why) {
    error_ = why;
    device_.reset();
    frames_ = 0;
    framesRead_ = 0;
    return false;
}

bool WavFile::openFile(const QString& path) {
    // An empty path and a missing one give the same reason.
    if (path.isEmpty()) return fail(QStringLiteral("no such file"));
    const QFileInfo info(path);
    if (!info.exists()) return fail(QStringLiteral("no such file"));
    if (!info.isFile()) return fail(QStringLiteral("not a regular file"));
    auto file = std::make_unique<QFile>(path);
    // Unbuffered: the samples are read in large blocks, each straight from the file as it is now.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return fail(QStringLiteral("cannot be read"));
    return open(std::move(file));
}

bool WavFile::openBytes(const QByteArray& bytes) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return open(std::move(buffer));
}

bool WavFile::open(std::unique_ptr<QIODevice> device) {
    // Takes ownership of the device; a device from an earlier open is released here and the counts
    // start again.
    device_ = std::move(device);
    error_.clear();
    frames_ = 0;
    framesRead_ = 0;
    QIODevice& in = *device_;
    // The size at opening bounds every chunk check below; a file that shrinks later is handled by
    // read().
    const qint64 fileSize = in.size();

    const QByteArray riff = in.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") {
        return fail(QStringLiteral("not a RIFF/WAVE file"));
    }

    bool haveFormat = false;
    bool haveData = false;
    qint64 dataLength = 0;
    // Walk the chunks until both "fmt " and "data" are known; their order does not matter.
    qint64 pos = 12;
    while (!(haveFormat && haveData)) {
        // Each header is read by seeking to its offset, so the walk stays in step whatever was
        // read of the chunk before; a header that would pass the end of the file counts as
        // missing.
        const QByteArray header = pos + 8 <= fileSize && in.seek(pos) ? in.read(8) : QByteArray();
        if (header.size() < 8) {
            // Running out of chunks reports which part was never found: "no samples" when the
            // format was seen but no data chunk followed.
            return fail(haveFormat ? QStringLiteral("no samples") : QStringLiteral("no format"));
        }
        const QByteArray id = header.left(4);
        const quint32 size = le32(header.constData() + 4);
        const qint64 body = pos + 8;
        if (id == "fmt ") {
            // Fewer than 16 bytes cannot hold the fields read below, which reach offset 14.
            if (size < 16 || size > LargestFormatChunk) return fail(QStringLiteral("bad format chunk"));
            const QByteArray fmt = in.read(size);
            if (fmt.size() < qsizetype(size)) return fail(QStringLiteral("cut short"));
            quint16 tag = le16(fmt.constData());
            const int channels = le16(fmt.constData() + 2);
            const quint32 rate = le32(fmt.constData() + 4);
            const int blockAlign = le16(fmt.constData() + 12);
            const int bits = le16(fmt.constData() + 14);
            // In the extensible form the real tag is at offset 24, as the first two bytes of the
            // subformat GUID, and the other 14 bytes must match the fixed tail.
            if (tag == TagExtensible) {
                if (size < 40 || fmt.mid(26, 14) != QByteArray(SubtypeTail, 14)) {
                    return fail(QStringLiteral("unknown encoding"));
                }
                tag = le16(fmt.constData() + 24);
            }
            // Float is accepted only at 32 bits; 24- and 32-bit PCM both map to Int32 because
            // read() widens 24-bit samples.
            if (tag == TagPcm && bits == 8) {
                format_.sample = SampleType::UInt8;
            } else if (tag == TagPcm && bits == 16) {
                format_.sample = SampleType::Int16;
            } else if (tag == TagPcm && (bits == 24 || bits == 32)) {
                format_.sample = SampleType::Int32;
            } else if (tag == TagFloat && bits == 32) {
                format_.sample = SampleType::Float;
            } else {
                return fail(QStringLiteral("unknown encoding"));
            }
            // Only mono or stereo is played, fewer channels than isPlayableWav lets through.
            if (channels < 1 || channels > 2) return fail(QStringLiteral("neither mono nor stereo"));
            if (rate < 1000 || rate > 384000) return fail(QStringLiteral("unplayable rate"));
            // The stored width: 24-bit stereo gives 3 bytes per sample, so blockAlign must be 6.
            fileBytesPerSample_ = bits / 8;
            if (blockAlign != fileBytesPerSample_ * channels) return fail(QStringLiteral("bad block size"));
            format_.rate = int(rate);
            format_.channels = channels;
            haveFormat = true;
        } else if (id == "data") {
            haveData = true;
            // Kept so the device can be sent back to the first sample once the walk has gone past
            // it.
            dataOffset_ = body;
            const qint64 present = fileSize - body;
            // For example, a 1,000,000-byte file whose data body starts at 44 and declares 0 takes
            // the 999,956 bytes that follow.
            if (size == 0 || size == UnknownLength) {
                dataLength = present;
            } else if (qint64(size) > present) {
                return fail(QStringLiteral("cut short"));
            } else {
                dataLength = size;
            }
            // An open-ended data chunk runs to the end of the file, so a "fmt " chunk could not
            // come after it.
            if (!haveFormat && (size == 0 || size == UnknownLength)) return fail(QStringLiteral("no format"));
        }
        // Catches a skipped chunk that runs past the end of the file; once both chunks are known
        // the walk stops, and their own bounds were checked above.
        if (body + qint64(size) > fileSize && !(haveFormat && haveData)) return fail(QStringLiteral("cut short"));
        // An odd size adds a pad byte: a 17-byte chunk whose header is at 12 puts the next header
        // at 12 + 8 + 17 + 1 = 38.
        pos = body + qint64(size) + (size % 2);
    }

    // Frames come from stored bytes: 88,200 bytes of 16-bit stereo give 88,200 / (2 × 2) = 22,050
    // frames, and a trailing partial frame is dropped.
    frames_ = dataLength / (qint64(fileBytesPerSample_) * format_.channels);
    if (frames_ <= 0) return fail(QStringLiteral("no samples"));
    // Leaves the device at the first sample, where read() starts.
    if (!in.seek(dataOffset_)) return fail(QStringLiteral("cut short"));
    return true;
}

QByteArray WavFile::read(qint64 maxFrames) {
    if (!device_ || maxFrames <= 0) return {};
    // Capping by framesLeft keeps reading from running past the data chunk into any chunk after
    // it.
    const qint64 frames = std::min(maxFrames, framesLeft());
    if (frames <= 0) return {};
    const qint64 fileFrameBytes = qint64(fileBytesPerSample_) * format_.channels;
    QByteArray raw = device_->read(frames * fileFrameBytes);
    const qint64 whole = raw.size() / fileFrameBytes;
    // Lowering frames_ to what has been read makes framesLeft() 0, so every later read comes back
    // empty.
    if (whole < frames) frames_ = framesRead_ + whole;  // the file has shrunk since it was opened
    framesRead_ += whole;
    // A partial frame at a shrunken end is cut off, so the output only ever gets whole frames.
    raw.truncate(qsizetype(whole * fileFrameBytes));
    const qint64 samples = whole * format_.channels;
    if (fileBytesPerSample_ == 3) {
        // 24-bit samples widened to 32 bits: the three bytes become the top of the word.
        QByteArray wide(qsizetype(samples * 4), Qt::Uninitialized);
        const auto* from = reinterpret_cast<const uchar*>(raw.constData());
        auto* to = reinterpret_cast<qint32*>(wide.data());
        for (qint64 i = 0; i < samples; ++i, from += 3) {
            // For example, the stored bytes 0x56 0x34 0x12 become 0x12345600, so the sign lands in
            // the top bit and the value fills the 32-bit range.
            to[i] = qint32(quint32(from[0]) << 8 | quint32(from[1]) << 16 | quint32(from[2]) << 24);
        }
        return wide;
    }
    // The file is little-endian; the output takes samples in the machine's own order.
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
        char* p = raw.data();
        if (fileBytesPerSample_ == 2) qFromLittleEndian<quint16>(p, samples, p);
        if (fileBytesPerSample_ == 4) qFromLittleEndian<quint32>(p, samples, p);
    }
    return raw;
}
