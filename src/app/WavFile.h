// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a RIFF/WAVE recording for the audio output. Opening checks the whole file against its
// header before a single sample is played: a file that is not WAVE, uses an encoding the output
// does not play, holds no samples or is shorter than its header says (a recording cut short) is
// refused, so that it gives the alert and nothing else. The samples are then read in blocks, as
// the output needs them, and never past the end of the file.
//
// Played: PCM of 8 (unsigned), 16, 24 or 32 bits and 32-bit float, mono or stereo, at any rate
// from 1,000 to 384,000 Hz, in a plain or an extensible "fmt " chunk. 24-bit samples are read
// widened to 32 bits. A "data" chunk whose length is 0 or 0xFFFFFFFF (a writer that could not go
// back to fill it in) holds the rest of the file.
#include <QByteArray>
#include <QString>
#include <memory>

class QIODevice;

enum class SampleType { UInt8, Int16, Int32, Float };

// The samples as they are read: the rate, the channels and the type of one sample.
struct PcmFormat {
    int rate = 0;
    int channels = 0;
    SampleType sample = SampleType::Int16;

    int bytesPerSample() const;
    int bytesPerFrame() const { return bytesPerSample() * channels; }
    qint64 bytesForMs(qint64 ms) const { return rate * ms / 1000 * bytesPerFrame(); }
    // A byte of silence (0x80 for unsigned 8-bit samples, else 0).
    char silenceByte() const { return sample == SampleType::UInt8 ? char(0x80) : char(0); }
    bool operator==(const PcmFormat&) const = default;
};

// A recording opened and checked for playing: its samples in `format()`, read in blocks.
class PcmSource {
public:
    virtual ~PcmSource() = default;
    virtual const PcmFormat& format() const = 0;
    virtual qint64 framesLeft() const = 0;
    // The next samples, at most `maxFrames` frames, in format(). Empty at the end.
    virtual QByteArray read(qint64 maxFrames) = 0;
};

class WavFile final : public PcmSource {
public:
    WavFile();
    ~WavFile() override;
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;

    // Opens and checks a file on disk. Only a regular file is read (a pipe or a device named
    // like a recording would never end).
    bool openFile(const QString& path);
    // Opens and checks a WAV file held in memory.
    bool openBytes(const QByteArray& bytes);

    bool isOpen() const { return frames_ > 0; }
    // Why the last open failed, in a few words (for tests and diagnostics).
    const QString& error() const { return error_; }
    const PcmFormat& format() const override { return format_; }
    qint64 frames() const { return frames_; }
    qint64 framesLeft() const override { return frames_ - framesRead_; }

    // The next samples, at most `maxFrames` frames, in format(). Empty at the end, and from the
    // moment the file turns out to hold less than it did when it was opened.
    QByteArray read(qint64 maxFrames) override;

private:
    bool open(std::unique_ptr<QIODevice> device);
    bool fail(const QString& why);

    std::unique_ptr<QIODevice> device_;
    QString error_;
    PcmFormat format_;
    int fileBytesPerSample_ = 0;  // 3 for 24-bit samples, else format_.bytesPerSample()
    qint64 dataOffset_ = 0;
    qint64 frames_ = 0;
    qint64 framesRead_ = 0;
};
