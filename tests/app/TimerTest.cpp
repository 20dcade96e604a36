// SPDX-License-Identifier: GPL-3.0-or-later
// The timer rules every window relies on, in virtual time.
#include <QTest>

#include "app/Timer.h"
#include "support/ManualClock.h"
#include "support/TestMain.h"

// Each test makes its ManualClock first. Timers tick only as clock.advance moves virtual time, and
// handlers read the time from clock.now().
class TimerTest : public QObject {
    Q_OBJECT
private slots:
    void enabledTimerTicksEveryInterval() {
        ManualClock clock;
        std::vector<qint64> ticks;
        // Started at 0 with interval 100, advancing to 350 gives ticks at 100, 200 and 300. After
        // stop, 500 more milliseconds add none.
        Timer t(100, [&] { ticks.push_back(clock.now()); });
        t.start();
        clock.advance(350);
        QCOMPARE(ticks, (std::vector<qint64>{100, 200, 300}));
        t.stop();
        clock.advance(500);
        QCOMPARE(ticks.size(), size_t(3));
    }

    void restartRules_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("firstTick");
        // The timer (interval 100) was enabled at 0; the action happens at 60.
        QTest::newRow("setting the interval restarts the count") << "setInterval" << qint64(160);
        QTest::newRow("disable and enable restarts the count") << "toggle" << qint64(160);
        QTest::newRow("enabling a running timer does not") << "enable" << qint64(100);
    }
    // At 60, setInterval and a stop/start pair both count the interval again from 60, so the first
    // tick comes at 160. setEnabled(true) on a running timer keeps the tick at 100.
    void restartRules() {
        QFETCH(QString, action);
        QFETCH(qint64, firstTick);
        ManualClock clock;
        qint64 first = -1;
        Timer t(100, [&] {
            if (first < 0) first = clock.now();
        });
        t.start();
        clock.advance(60);
        if (action == "setInterval") t.setInterval(100);
        if (action == "toggle") {
            t.stop();
            t.start();
        }
        if (action == "enable") t.setEnabled(true);
        clock.advance(200);
        QCOMPARE(first, firstTick);
    }

    // Stopping inside the handler makes a one-shot: one tick in 1000 ms, and the timer stays
    // disabled.
    void oneShotDisablesItselfFirst() {
        ManualClock clock;
        int ticks = 0;
        Timer t(20);
        t.setHandler([&] {
            t.stop();
            ++ticks;
        });
        t.start();
        clock.advance(1000);
        QCOMPARE(ticks, 1);
        QVERIFY(!t.enabled());
    }

    // The first tick is at 20. The new interval counts from that tick, giving 1020 and 2020, and
    // 3020 lies past 2100.
    void newIntervalFromTheHandlerTakesEffect() {
        ManualClock clock;
        std::vector<qint64> ticks;
        Timer t(20);
        t.setHandler([&] {
            ticks.push_back(clock.now());
            t.setInterval(1000);
        });
        t.start();
        clock.advance(2100);
        QCOMPARE(ticks, (std::vector<qint64>{20, 1020, 2020}));
    }

    // An enabled timer with interval 0 never ticks. setInterval(10) at 1000 counts from there, so
    // 25 ms give ticks at 1010 and 1020.
    void zeroIntervalNeverTicks() {
        ManualClock clock;
        int ticks = 0;
        Timer t(0, [&] { ++ticks; });
        t.start();
        clock.advance(1000);
        QCOMPARE(ticks, 0);
        t.setInterval(10);
        clock.advance(25);
        QCOMPARE(ticks, 2);
    }

    // Both timers are due at 50; they tick in the order started, b then a, not in the order built.
    void equalTimesTickInTheOrderArmed() {
        ManualClock clock;
        QStringList order;
        Timer b(50, [&] { order << "b"; });
        Timer a(50, [&] { order << "a"; });
        b.start();
        a.start();
        clock.advance(50);
        QCOMPARE(order, (QStringList{"b", "a"}));
    }

    // The timer is destroyed while still enabled; advancing afterwards must not run its handler.
    void destroyedTimerNeverTicks() {
        ManualClock clock;
        int ticks = 0;
        {
            Timer t(10, [&] { ++ticks; });
            t.start();
        }
        clock.advance(100);
        QCOMPARE(ticks, 0);
    }
};

PARLAVISTA_TEST(TimerTest)
#include "TimerTest.moc"
