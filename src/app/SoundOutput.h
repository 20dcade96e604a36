// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where sounds go. The real output (WavSoundOutput) plays through the audio device; tests record
// what was asked.
#include <QString>

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts playing the file at `path` asynchronously, cutting off whatever plays. `name` is the
    // name the program asked for. An empty path (no such file), or a file that cannot be
    // played, gives the audible alert instead.
    virtual void play(const QString& name, const QString& path) = 0;
    // Silence at once.
    virtual void stop() = 0;
};
