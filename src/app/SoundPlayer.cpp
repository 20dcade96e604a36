// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SoundPlayer.h"

#include "app/ContentResolver.h"
#include "app/SoundOutput.h"

SoundPlayer::SoundPlayer(const ContentResolver& sounds, SoundOutput& output) : sounds_(sounds), output_(output) {}

void SoundPlayer::PlaySound(const QString& name) {
    // Callers stop sound by playing the silent file; that is a stop, whatever is on disk.
    if (ContentResolver::key(name) == QLatin1String("blank.wav")) {
        StopSound();
        return;
    }
    output_.play(name, sounds_.resolve(name));
}

void SoundPlayer::StopSound() { output_.stop(); }
