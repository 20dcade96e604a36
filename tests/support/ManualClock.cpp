// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ManualClock.h"

#include "app/Timer.h"

// Registered with Clock::install for the whole life of the object; the destructor hands nullptr to
// Clock::install in its place.
ManualClock::ManualClock() { Clock::install(this); }

ManualClock::~ManualClock() { Clock::install(nullptr); }

// Arming a timer that is already armed replaces its entry. Its first tick comes one interval from
// now. The fresh order number means that, of timers due at the same moment, the one armed earlier
// ticks first. E.g. at now_ 100, start(t, 50) makes t due at 150.
void ManualClock::start(Timer* timer, int intervalMs) { entries_[timer] = {now_ + intervalMs, order_++, intervalMs}; }

void ManualClock::stop(Timer* timer) { entries_.erase(timer); }

// The const_cast only fits the map's non-const key type for the lookup; nothing is changed.
bool ManualClock::running(const Timer* timer) const { return entries_.count(const_cast<Timer*>(timer)) != 0; }

qint64 ManualClock::nextTick(const Timer* timer) const {
    auto it = entries_.find(const_cast<Timer*>(timer));
    return it == entries_.end() ? -1 : it->second.due;
}

std::vector<std::pair<const Timer*, qint64>> ManualClock::schedule() const {
    std::vector<std::pair<const Timer*, qint64>> timers;
    timers.reserve(entries_.size());
    for (const auto& [timer, entry] : entries_) timers.emplace_back(timer, entry.due);
    return timers;
}

// Ticks are found and fired one at a time rather than collected first, because a tick handler may
// start, stop or re-arm timers and so change what is due next.
void ManualClock::advance(qint64 ms) {
    const qint64 target = now_ + ms;
    for (;;) {
        auto next = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            // Ticks due after the target wait for a later advance.
            if (it->second.due > target) continue;
            // Keeps the earliest due tick; on equal times the lower order number wins.
            if (next == entries_.end() || it->second.due < next->second.due ||
                (it->second.due == next->second.due && it->second.order < next->second.order)) {
                next = it;
            }
        }
        if (next == entries_.end()) break;
        Timer* timer = next->first;
        // now_ moves to the tick's own time, so the handler reads the time the tick was due, not
        // the target.
        now_ = next->second.due;
        // The next tick is due one interval on; the handler may change or stop that.
        next->second.due += next->second.interval;
        // A re-armed timer goes behind others already due at its new time. E.g. a 10 ms timer
        // armed at 0 with advance(25) ticks at 10 and 20, and now_ ends at 25.
        next->second.order = order_++;
        timer->tick();
    }
    // The clock ends exactly at the target even when no tick fell on it.
    now_ = target;
}
