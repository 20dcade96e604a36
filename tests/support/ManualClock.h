// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock that tests advance by hand: advance(ms) delivers every due tick in time order (equal
// times in the order they were armed), never sleeping.
#include <QtGlobal>
#include <map>
#include <utility>
#include <vector>

#include "app/Clock.h"

class ManualClock final : public Clock {
public:
    ManualClock();
    ~ManualClock() override;

    qint64 now() const override { return now_; }
    void start(Timer* timer, int intervalMs) override;
    void stop(Timer* timer) override;

    void advance(qint64 ms);
    // Whether a timer is scheduled, and when it will tick next (-1 when it is not).
    bool running(const Timer* timer) const;
    qint64 nextTick(const Timer* timer) const;
    // Every scheduled timer with the time of its next tick, in no particular order.
    std::vector<std::pair<const Timer*, qint64>> schedule() const;

private:
    struct Entry {
        qint64 due;
        quint64 order;
        int interval;
    };
    std::map<Timer*, Entry> entries_;
    qint64 now_ = 0;
    quint64 order_ = 0;
};
