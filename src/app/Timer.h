// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window timer: an interval in milliseconds and an enabled flag. An enabled timer ticks every
// interval until disabled. Setting the interval, or disabling and enabling again, restarts the
// count; enabling a timer that already runs does not. A one-shot timer is one whose handler
// disables it first. An interval of 0 never ticks.
#include <functional>

class Clock;

class Timer {
public:
    explicit Timer(int intervalMs = 0, std::function<void()> handler = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    // Called by the clock when the interval has passed.
    void tick();

private:
    void arm();

    int interval_ = 0;
    bool enabled_ = false;
    Clock* clock_ = nullptr;
    std::function<void()> handler_;
};
