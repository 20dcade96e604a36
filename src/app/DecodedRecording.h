#pragma once
// A recording in a compressed format (FLAC, Ogg Vorbis, Opus, MP3 ...) decoded by libsndfile.
// Opening decodes the whole file to 16-bit samples and checks it: the decoder reports no error,
// the file says how long it is, and it holds exactly that many samples. A file cut short (a FLAC
// or MP3 that holds fewer samples than its header says, an Ogg stream without its last page) or
// damaged is refused. Recordings are short; one that would take more than LargestDecoded bytes
// decoded (about six minutes of stereo CD sound) is refused rather than held.
#include <QByteArray>
#include <QString>

#include "app/WavFile.h"

class DecodedRecording final : public PcmSource {
public:
    static constexpr qint64 LargestDecoded = 64 * 1024 * 1024;

    // Opens, decodes and checks a regular file; false with error() when it cannot be played.
    bool openFile(const QString& path);
    const QString& error() const { return error_; }

    const PcmFormat& format() const override { return format_; }
    qint64 framesLeft() const override;
    QByteArray read(qint64 maxFrames) override;

private:
    bool fail(const QString& why);

    QString error_;
    PcmFormat format_;
    QByteArray samples_;
    qint64 position_ = 0;  // in bytes
};
