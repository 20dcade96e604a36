// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WavSoundOutput.h"

#include "app/AlertSound.h"
#include "app/Clock.h"
#include "app/PcmStream.h"
#include "app/PulsePcmStream.h"
#include "app/Recording.h"
#include "app/WavFile.h"

const QString WavSoundOutput::AlertName = QStringLiteral("alert");

WavSoundOutput::WavSoundOutput(std::unique_ptr<PcmStream> stream, QObject* parent)
    : QObject(parent), stream_(std::move(stream)), feed_(FeedMs) {
    if (!stream_) stream_ = std::make_unique<PulsePcmStream>();
    feed_.setHandler([this] { feed(); });
}

WavSoundOutput::~WavSoundOutput() { stop(); }

void WavSoundOutput::play(const QString&, const QString& path) {
    // The caller goes on at once (it usually arms its caption timers in the same step); the
    // sound starts as soon as the event loop is back. Of several sounds asked for in one step,
    // only the last is heard, as each new sound cuts off the one before.
    pending_ = path;
    hasPending_ = true;
    if (posted_) return;
    posted_ = true;
    QMetaObject::invokeMethod(
        this, [this] { startPending(); }, Qt::QueuedConnection);
}

void WavSoundOutput::stop() {
    hasPending_ = false;
    pending_.clear();
    endSound();
    stream_->stop();
}

void WavSoundOutput::startPending() {
    posted_ = false;
    if (!hasPending_) return;
    hasPending_ = false;
    const QString path = std::exchange(pending_, QString());
    std::unique_ptr<PcmSource> sound = openRecording(path);
    if (!sound) {
        startAlert();
        return;
    }
    begin(std::move(sound), path);
}

void WavSoundOutput::startAlert() {
    static const QByteArray alert = alertWav();
    auto sound = std::make_unique<WavFile>();
    if (!sound->openBytes(alert)) return;
    begin(std::move(sound), AlertName);
}

void WavSoundOutput::begin(std::unique_ptr<PcmSource> sound, const QString& what) {
    endSound();
    stream_->stop();
    if (!stream_->start(sound->format())) {
        stream_->stop();
        // A format the device refuses makes the file unplayable: the alert instead, if the
        // device takes that.
        if (what != AlertName) startAlert();
        return;
    }
    sound_ = std::move(sound);
    startedAt_ = Clock::current().now();
    framesWritten_ = 0;
    feed();
    if (framesWritten_ > 0 && started_) started_(what);
}

void WavSoundOutput::feed() {
    if (!sound_) return;
    const PcmFormat& format = sound_->format();
    // Keep the device fed LeadMs ahead of the time the sound has been playing.
    const qint64 due = (Clock::current().now() - startedAt_ + LeadMs) * format.rate / 1000;
    while (framesWritten_ < due && sound_->framesLeft() > 0) {
        const QByteArray pcm = sound_->read(due - framesWritten_);
        if (pcm.isEmpty()) break;
        const qint64 taken = stream_->write(pcm);
        if (taken <= 0) {
            // The device has gone: this sound is over.
            endSound();
            stream_->stop();
            return;
        }
        framesWritten_ += pcm.size() / format.bytesPerFrame();
    }
    if (sound_->framesLeft() <= 0) {
        stream_->finish();
        endSound();
        return;
    }
    feed_.start();
}

void WavSoundOutput::endSound() {
    feed_.stop();
    sound_.reset();
}
