// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DecodedRecording.h"

#include <sndfile.h>

#include <QFile>
#include <QFileInfo>
#include <memory>

namespace {

using SoundFile = std::unique_ptr<SNDFILE, DecodedRecording::Closer>;

constexpr int MinRate = 1000;
constexpr int MaxRate = 384000;
constexpr int BlockFrames = 4096;

// MPEG audio frames carry no length of the whole file (only an optional first "Xing" frame does,
// and the decoder's count is an estimate without it), so an MP3 is judged by its frames: walked
// header by header from the first, the last must end where the file ends (or where an ID3v1 or
// APE tag begins). A file cut inside a frame fails.
int mp3FrameBytes(const uchar* h) {
    static const int Kbps[2][3][15] = {// MPEG-1: layer I, II, III
                                       {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
                                        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
                                        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
                                       // MPEG-2 and 2.5: layer I, II, III
                                       {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
                                        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static const int Rates[3] = {44100, 48000, 32000};
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return -1;
    const int version = (h[1] >> 3) & 3;    // 0: 2.5, 2: 2, 3: 1
    const int layerBits = (h[1] >> 1) & 3;  // 1: III, 2: II, 3: I
    const int bitrateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    if (version == 1 || layerBits == 0 || bitrateIndex == 15 || rateIndex == 3) return -1;
    if (bitrateIndex == 0) return 0;  // free format: the length is not in the header
    const int layer = 4 - layerBits;  // 1, 2, 3
    const bool mpeg1 = version == 3;
    const int rate = Rates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int bitrate = Kbps[mpeg1 ? 0 : 1][layer - 1][bitrateIndex] * 1000;
    const int padding = (h[2] >> 1) & 1;
    if (layer == 1) return (12 * bitrate / rate + padding) * 4;
    return (layer == 3 && !mpeg1 ? 72 : 144) * bitrate / rate + padding;
}

bool mp3IsWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > DecodedRecording::LargestDecoded) return false;
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    qint64 pos = 0;
    // An ID3v2 tag first: "ID3", version, flags, then its length in 7-bit bytes.
    if (size >= 10 && bytes.startsWith("ID3")) {
        pos = 10 + ((qint64(data[6] & 0x7F) << 21) | (data[7] & 0x7F) << 14 | (data[8] & 0x7F) << 7 | (data[9] & 0x7F));
        if (data[5] & 0x10) pos += 10;  // a footer
    }
    while (pos + 4 <= size && mp3FrameBytes(data + pos) < 0) ++pos;  // to the first frame
    int frames = 0;
    while (pos + 4 <= size) {
        const int length = mp3FrameBytes(data + pos);
        if (length < 0) break;
        if (length == 0) return true;           // free format: trust the decoder
        if (pos + length > size) return false;  // the last frame is cut
        pos += length;
        ++frames;
    }
    if (frames == 0) return false;
    const QByteArray rest = bytes.mid(pos);
    return rest.isEmpty() || rest.startsWith("TAG") || rest.startsWith("APETAGEX") || rest.startsWith("LYRICS");
}

}  // namespace

void DecodedRecording::Closer::operator()(SNDFILE* file) const { sf_close(file); }

DecodedRecording::DecodedRecording() = default;
DecodedRecording::~DecodedRecording() = default;

bool DecodedRecording::fail(const QString& why) {
    error_ = why;
    samples_.clear();
    position_ = 0;
    stream_.reset();
    streamFrames_ = 0;
    streamRead_ = 0;
    format_ = {};
    return false;
}

bool DecodedRecording::openFile(const QString& path) {
    error_.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return fail(QStringLiteral("no such file"));
    // A pipe or a device named like a recording would never end.
    if (!info.isFile()) return fail(QStringLiteral("not a regular file"));
    SF_INFO sf{};
    SoundFile file(sf_open(QFile::encodeName(path).constData(), SFM_READ, &sf));
    if (!file) {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot be read"));
        return fail(QStringLiteral("not a WAV, FLAC, Ogg Vorbis, Opus or MP3 recording (%1)")
                        .arg(QString::fromUtf8(sf_strerror(nullptr))));
    }
    if (sf.channels < 1 || sf.channels > 2) return fail(QStringLiteral("%1 channels").arg(sf.channels));
    if (sf.samplerate < MinRate || sf.samplerate > MaxRate)
        return fail(QStringLiteral("rate %1 Hz").arg(sf.samplerate));
    // An Ogg stream whose end is missing does not know its length.
    if (sf.frames <= 0 || sf.frames == SF_COUNT_MAX) return fail(QStringLiteral("cut short: no length"));
    // An MP3's length is the decoder's estimate unless the file has an index frame: its frames
    // are checked instead, and the samples taken as they decode.
    const bool mp3 = (sf.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
    if (mp3 && !mp3IsWhole(path)) return fail(QStringLiteral("cut short: the last MPEG frame is cut"));
    format_.rate = sf.samplerate;
    format_.channels = sf.channels;
    format_.sample = SampleType::Int16;
    position_ = 0;
    // Ogg (Vorbis, Opus) and MP3 files have shown they are whole by now: they are decoded as they
    // play, so a long piece of music costs no pause as it starts.
    if (mp3 || (sf.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG) {
        stream_ = std::move(file);
        streamFrames_ = sf.frames;
        streamRead_ = 0;
        return true;
    }
    const qint64 bytesPerFrame = qint64(sizeof(short)) * sf.channels;
    if (sf.frames > LargestDecoded / bytesPerFrame) return fail(QStringLiteral("too long"));

    // A FLAC file (or another kind that says its length in its header) shows it is whole only
    // when it is decoded: the whole of it, before a sample is played.
    samples_.resize(sf.frames * bytesPerFrame);
    qint64 decoded = 0;
    while (decoded < sf.frames) {
        const sf_count_t want = std::min<sf_count_t>(BlockFrames, sf.frames - decoded);
        auto* out = reinterpret_cast<short*>(samples_.data() + decoded * bytesPerFrame);
        const sf_count_t got = sf_readf_short(file.get(), out, want);
        if (got <= 0) break;
        decoded += got;
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        return fail(QStringLiteral("damaged (%1)").arg(QString::fromUtf8(sf_strerror(file.get()))));
    // A file cut short holds fewer samples than it says; one that holds more is not what it says
    // either.
    short spare[2 * 16];
    if (decoded < sf.frames || sf_readf_short(file.get(), spare, 16) > 0) return fail(QStringLiteral("cut short"));
    return true;
}

qint64 DecodedRecording::framesLeft() const {
    if (stream_) return streamFrames_ - streamRead_;
    const int bytesPerFrame = format_.bytesPerFrame();
    return bytesPerFrame > 0 ? (samples_.size() - position_) / bytesPerFrame : 0;
}

QByteArray DecodedRecording::read(qint64 maxFrames) {
    const qint64 frames = std::min(maxFrames, framesLeft());
    if (frames <= 0) return {};
    if (stream_) {
        QByteArray block(frames * format_.bytesPerFrame(), Qt::Uninitialized);
        const sf_count_t got = sf_readf_short(stream_.get(), reinterpret_cast<short*>(block.data()), frames);
        // The decoder's end, or a fault in the middle, ends the sound there.
        if (got < frames || sf_error(stream_.get()) != SF_ERR_NO_ERROR) streamFrames_ = streamRead_;
        if (got <= 0) return {};
        streamRead_ += got;
        if (got < frames) streamFrames_ = streamRead_;
        block.truncate(got * format_.bytesPerFrame());
        return block;
    }
    const qint64 bytes = frames * format_.bytesPerFrame();
    QByteArray block = samples_.mid(position_, bytes);
    position_ += bytes;
    return block;
}
