// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording in a compressed format (FLAC, Ogg Vorbis, Opus, MP3 ...) decoded by libsndfile to
// 16-bit samples. Opening checks that the file is whole before a sample is played:
// - an Ogg stream (Vorbis, Opus) must say its length, which one cut short cannot, and an MP3's
//   frames must run to the end of the file; both are then decoded as they play (a long piece of
//   music costs no pause as it starts), and a fault met on the way ends the sound there;
// - any other kind (FLAC) is decoded whole at once and must hold exactly the samples its header
//   promises, with no decoder error; one that would take more than LargestDecoded bytes decoded
//   (about six minutes of stereo CD sound) is refused rather than held.
#include <QByteArray>
#include <QString>
#include <memory>

#include "app/WavFile.h"

struct sf_private_tag;

class DecodedRecording final : public PcmSource {
public:
    static constexpr qint64 LargestDecoded = 64 * 1024 * 1024;

    DecodedRecording();
    ~DecodedRecording() override;
    DecodedRecording(const DecodedRecording&) = delete;
    DecodedRecording& operator=(const DecodedRecording&) = delete;

    // Opens and checks a regular file; false with error() when it cannot be played.
    bool openFile(const QString& path);
    const QString& error() const { return error_; }

    const PcmFormat& format() const override { return format_; }
    qint64 framesLeft() const override;
    QByteArray read(qint64 maxFrames) override;

    struct Closer {
        void operator()(sf_private_tag* file) const;
    };

private:
    bool fail(const QString& why);

    QString error_;
    PcmFormat format_;
    // Decoded whole:
    QByteArray samples_;
    qint64 position_ = 0;  // in bytes
    // Decoded as it plays:
    std::unique_ptr<sf_private_tag, Closer> stream_;
    qint64 streamFrames_ = 0;  // what the file says it holds (an MP3's is the decoder's estimate)
    qint64 streamRead_ = 0;
};
