// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Timer.h"

#include "app/Clock.h"

// Stores the interval and handler only; the timer stays disabled and no clock is taken until it is
// first enabled.
Timer::Timer(int intervalMs, std::function<void()> handler) : interval_(intervalMs), handler_(std::move(handler)) {}

Timer::~Timer() {
    if (clock_) clock_->forget(this);
}

void Timer::arm() {
    // Stopping first makes every arm restart the count from now; an interval of 0 or less is never
    // started with the clock, so such a timer never ticks.
    if (clock_) clock_->stop(this);
    clock_ = &Clock::current();
    if (enabled_ && interval_ > 0) clock_->start(this, interval_);
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    if (enabled_) arm();
}

void Timer::setEnabled(bool enabled) {
    // An unchanged state returns here, so enabling a timer that already runs keeps its count
    // going.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) {
        arm();
    } else if (clock_) {
        clock_->stop(this);
    }
}

void Timer::tick() {
    // A tick that arrives after the timer was disabled is dropped.
    if (!enabled_) return;
    if (handler_) handler_();
}
