#pragma once
// Plays WAV files through Qt Multimedia (PulseAudio on Debian), asynchronously, one at a time.
// With no audio server there are no outputs and playback silently does nothing; nothing here ever
// waits for a sound.
#include <QObject>
#include <QTemporaryDir>
#include <functional>

#include "app/SoundOutput.h"

class QSoundEffect;

class QtSoundOutput final : public QObject, public SoundOutput {
    Q_OBJECT
public:
    explicit QtSoundOutput(QObject* parent = nullptr);
    ~QtSoundOutput() override;

    void play(const QString& name, const QString& path) override;
    void stop() override;

    // Called with the file name each time a sound actually starts playing (benchmarks, tests).
    void setStartedCallback(std::function<void(const QString&)> callback) { started_ = std::move(callback); }

private:
    void startPending();
    void stopCurrent();
    void start(const QString& path);
    void playAlert();
    QString alertPath();

    QSoundEffect* current_ = nullptr;
    QString pending_;
    bool hasPending_ = false;
    bool posted_ = false;
    QTemporaryDir alertDir_;
    QString alertFile_;
    std::function<void(const QString&)> started_;
};
