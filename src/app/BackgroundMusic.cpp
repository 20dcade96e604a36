// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BackgroundMusic.h"

#include "app/SoundPlayer.h"

// The first tick switches the interval to RepeatMs, so only arm and menuReturn bring back the 20
// ms first delay.
BackgroundMusic::BackgroundMusic(SoundPlayer& player) : player_(player), MusicTimer(FirstDelayMs) {
    MusicTimer.setHandler([this] {
        MusicTimer.setInterval(RepeatMs);
        player_.PlaySound(QStringLiteral("Music.wav"));
    });
}

void BackgroundMusic::arm() {
    MusicTimer.setInterval(FirstDelayMs);
    MusicTimer.start();
}

void BackgroundMusic::disarm() { MusicTimer.stop(); }

void BackgroundMusic::switchOff() {
    player_.StopSound();
    disarm();
}

// With the music off the interval is still reset, so a later start waits only 20 ms.
void BackgroundMusic::menuReturn(bool musicOn) {
    MusicTimer.setInterval(FirstDelayMs);
    if (musicOn) MusicTimer.start();
}
