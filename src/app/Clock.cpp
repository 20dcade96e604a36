// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <unordered_map>

#include "app/Timer.h"

namespace {

// One QTimer per program timer, ticking on the event loop.
class EventLoopClock final : public Clock {
public:
    EventLoopClock() { elapsed_.start(); }
    ~EventLoopClock() override {
        for (auto& [timer, qtimer] : timers_) delete qtimer;
    }
    qint64 now() const override { return elapsed_.elapsed(); }
    void start(Timer* timer, int intervalMs) override {
        // The first start of a timer inserts a null entry here. The QTimer is then made once and
        // reused, and each later start restarts it with the new interval.
        QTimer*& qtimer = timers_[timer];
        if (!qtimer) {
            qtimer = new QTimer;
            qtimer->setTimerType(Qt::PreciseTimer);
            // The lambda keeps the raw Timer pointer, so forget has to be called before that Timer
            // is destroyed.
            QObject::connect(qtimer, &QTimer::timeout, [timer] { timer->tick(); });
        }
        qtimer->start(intervalMs);
    }
    void stop(Timer* timer) override {
        auto it = timers_.find(timer);
        if (it != timers_.end()) it->second->stop();
    }
    void forget(Timer* timer) override {
        auto it = timers_.find(timer);
        if (it == timers_.end()) return;
        it->second->stop();
        // With deleteLater, a QTimer whose timeout is still being handled (a timer forgotten from
        // its own handler) is destroyed only when control returns to the event loop.
        it->second->deleteLater();
        timers_.erase(it);
    }

private:
    QElapsedTimer elapsed_;
    std::unordered_map<Timer*, QTimer*> timers_;
};

Clock* installed = nullptr;

}  // namespace

Clock& Clock::current() {
    // An installed clock takes precedence. After install(nullptr), the production clock is used,
    // made on first use.
    if (installed) return *installed;
    // Never destroyed: its QTimers must not outlive the application object at exit.
    static EventLoopClock* production = new EventLoopClock;
    return *production;
}

void Clock::install(Clock* clock) { installed = clock; }
