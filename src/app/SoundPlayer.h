// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// All sound goes through here: one sound at a time program-wide, each new sound cutting off the
// last. Names are relative to the Sounds folder, with backslashes, matched without regard to case.
#include <QString>

class ContentResolver;
class SoundOutput;

class SoundPlayer {
public:
    SoundPlayer(const ContentResolver& sounds, SoundOutput& output);

    void PlaySound(const QString& name);
    // Silences whatever plays. This does not depend on "Blank.wav" being there: a missing
    // silent file must not turn every stop into the alert.
    void StopSound();

    SoundOutput& output() { return output_; }

private:
    const ContentResolver& sounds_;
    SoundOutput& output_;
};
