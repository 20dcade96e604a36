// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The background music: "Music.wav" restarted by a repeating timer (first tick after 20 ms, then
// every 35.6 s) while the index is in front and the pupil has not switched it off.
#include "app/Timer.h"

class SoundPlayer;

class BackgroundMusic {
public:
    static constexpr int FirstDelayMs = 20;
    static constexpr int RepeatMs = 35600;

    explicit BackgroundMusic(SoundPlayer& player);

    // Start (or restart) the schedule: the music begins within 20 ms.
    void arm();
    // Stop the schedule; what already plays goes on until another sound replaces it.
    void disarm();
    // Silence at once and stop the schedule.
    void switchOff();
    // A topic window's Menu button: the schedule restarts only when the music is wanted.
    void menuReturn(bool musicOn);

    Timer& timer() { return MusicTimer; }

private:
    SoundPlayer& player_;
    Timer MusicTimer;
};
