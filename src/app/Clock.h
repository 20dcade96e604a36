// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time for the program's timers. Production runs on Qt's event loop; tests install a manual
// clock and advance virtual time. Nothing else in the program reads the time of day to sequence.
#include <QtGlobal>

class Timer;

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started.
    virtual qint64 now() const = 0;
    // (Re)starts the timer's repeating schedule: the first tick comes intervalMs from now.
    virtual void start(Timer* timer, int intervalMs) = 0;
    virtual void stop(Timer* timer) = 0;
    // The timer is going away: drop everything the clock keeps for it.
    virtual void forget(Timer* timer) { stop(timer); }

    // The clock every timer runs on; the production clock unless a test installed another.
    static Clock& current();
    // Installs a clock (nullptr: back to production). Install before creating windows.
    static void install(Clock* clock);
};
