// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Samples to the default audio device through QAudioSink in push mode (PulseAudio on Debian),
// with a small buffer so that a sound is heard as soon as it is written. With no audio device
// nothing is opened and nothing waits. Qt's sample cache is not involved: the samples come
// already read and checked (WavFile).
#include <QAudioDevice>
#include <QPointer>
#include <memory>

#include "app/PcmStream.h"

class QAudioSink;
class QIODevice;

class QtPcmStream final : public PcmStream {
public:
    // The buffer the device is asked for: the time from a write to the sound, at most.
    static constexpr int BufferMs = 40;

    QtPcmStream();
    ~QtPcmStream() override;

    bool start(const PcmFormat& format) override;
    qint64 write(const QByteArray& pcm) override;
    void finish() override;
    void stop() override;

private:
    void dropSink();

    QAudioSink* sink_ = nullptr;
    QByteArray sinkDevice_;
    PcmFormat sinkFormat_;
    PcmFormat format_;
    QPointer<QIODevice> io_;
    qint64 written_ = 0;
};
