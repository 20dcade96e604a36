// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real sound output: recordings read and checked here (WavFile for WAV, libsndfile for FLAC,
// Ogg Vorbis, Opus and MP3: app/Recording), their samples sent to an audio stream (the sound server through
// PulsePcmStream unless another stream is given). One sound at a time: each new sound cuts off the last. A missing
// file, or one that cannot be played (not WAVE, an unknown encoding, no samples, cut short), gives the built-in alert
// and nothing else; so does a file in a format the device refuses. Nothing here waits for a sound: a sound starts from
// a queued call once the event loop is back, and long sounds are fed a little ahead of the device by a timer.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "app/PcmStream.h"
#include "app/SoundOutput.h"
#include "app/Timer.h"
#include "app/WavFile.h"

class WavSoundOutput final : public QObject, public SoundOutput {
    Q_OBJECT
public:
    // How far ahead of the device the samples are written, and how often more are written.
    static constexpr int LeadMs = 1000;
    static constexpr int FeedMs = 250;
    static const QString AlertName;  // "alert"

    // `stream`: where the samples go (nullptr: the default audio device).
    explicit WavSoundOutput(std::unique_ptr<PcmStream> stream = nullptr, QObject* parent = nullptr);
    ~WavSoundOutput() override;

    void play(const QString& name, const QString& path) override;
    void stop() override;

    // Called each time a sound's first samples have gone to the device, with the file's path, or
    // AlertName for the alert (tests, benchmarks).
    void setStartedCallback(std::function<void(const QString& what)> callback) { started_ = std::move(callback); }

private:
    void startPending();
    void startAlert();
    void begin(std::unique_ptr<PcmSource> sound, const QString& what);
    void feed();
    void endSound();

    std::unique_ptr<PcmStream> stream_;
    std::unique_ptr<PcmSource> sound_;
    QString pending_;
    bool hasPending_ = false;
    bool posted_ = false;
    qint64 startedAt_ = 0;
    qint64 framesWritten_ = 0;
    Timer feed_;
    std::function<void(const QString&)> started_;
};
