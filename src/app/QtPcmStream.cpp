// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtPcmStream.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace {

QAudioFormat toQt(const PcmFormat& format) {
    QAudioFormat f;
    f.setSampleRate(format.rate);
    f.setChannelCount(format.channels);
    switch (format.sample) {
        case SampleType::UInt8:
            f.setSampleFormat(QAudioFormat::UInt8);
            break;
        case SampleType::Int16:
            f.setSampleFormat(QAudioFormat::Int16);
            break;
        case SampleType::Int32:
            f.setSampleFormat(QAudioFormat::Int32);
            break;
        case SampleType::Float:
            f.setSampleFormat(QAudioFormat::Float);
            break;
    }
    return f;
}

}  // namespace

QtPcmStream::QtPcmStream() = default;

QtPcmStream::~QtPcmStream() { dropSink(); }

void QtPcmStream::dropSink() {
    if (!sink_) return;
    sink_->stop();
    // Destroying a sink runs the event loop inside its destructor; never do that in the middle
    // of the program's own work.
    sink_->deleteLater();
    sink_ = nullptr;
    io_ = nullptr;
}

bool QtPcmStream::start(const PcmFormat& format) {
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        dropSink();
        return false;
    }
    // One sink serves every sound of the same format on the same device.
    if (!sink_ || sinkFormat_ != format || sinkDevice_ != device.id()) {
        dropSink();
        sink_ = new QAudioSink(device, toQt(format));
        sink_->setBufferSize(format.bytesForMs(BufferMs));
        sinkFormat_ = format;
        sinkDevice_ = device.id();
    }
    format_ = format;
    written_ = 0;
    io_ = sink_->start();
    if (!io_ || sink_->error() != QAudio::NoError) {
        sink_->stop();
        io_ = nullptr;
        return false;
    }
    return true;
}

qint64 QtPcmStream::write(const QByteArray& pcm) {
    if (!io_) return 0;
    const qint64 n = io_->write(pcm);
    if (n > 0) written_ += n;
    return n;
}

void QtPcmStream::finish() {
    // Playing begins once the device holds a buffer's worth; a sound shorter than that is
    // followed by silence so that it is heard at once rather than never.
    if (!io_ || !sink_) return;
    const qint64 frame = format_.bytesPerFrame();
    const qint64 buffer = std::max<qint64>(sink_->bufferSize(), format_.bytesForMs(BufferMs));
    const qint64 wanted = (buffer - written_ + frame - 1) / frame * frame;
    if (wanted > 0) write(QByteArray(qsizetype(wanted), format_.silenceByte()));
}

void QtPcmStream::stop() {
    if (sink_) sink_->stop();
    io_ = nullptr;
    written_ = 0;
}
