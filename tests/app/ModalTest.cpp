// SPDX-License-Identifier: GPL-3.0-or-later
// Modal showing without nested event loops: the call returns at once, the continuation runs
// once when the dialog hides, and timers behind the dialog keep firing.
#include <QPushButton>
#include <QTest>

#include "app/Modal.h"
#include "app/Timer.h"
#include "support/ManualClock.h"
#include "support/TestMain.h"

namespace {
class Dialog : public QWidget {
public:
    Dialog() : QWidget(nullptr, Qt::Dialog) {}
};
}  // namespace

class ModalTest : public QObject {
    Q_OBJECT
private slots:
    void returnsAtOnceAndContinuesOnceWhenHidden() {
        ManualClock clock;
        Dialog dialog;
        int continued = 0;
        showModal(&dialog, [&] { ++continued; });
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QCOMPARE(continued, 0);
        dialog.hide();
        QCOMPARE(continued, 1);
        dialog.show();
        dialog.hide();
        QCOMPARE(continued, 1);  // a later showing is not the same question
    }

    void theWindowSystemHidingTheDialogIsNoAnswer() {
        // Iconified with its page, or on another workspace: the dialog still waits, and its
        // continuation runs once, when the program hides it for the pupil's answer.
        Dialog dialog;
        int continued = 0;
        showModal(&dialog, [&] { ++continued; });
        dialog.setWindowState(Qt::WindowMinimized);
        QCOMPARE(continued, 0);
        dialog.setWindowState(Qt::WindowNoState);
        dialog.show();
        QCOMPARE(continued, 0);
        dialog.hide();
        QCOMPARE(continued, 1);
    }

    void continuationMayShowTheSameDialogAgain() {
        // "Répéter" shows the review dialog again from its own answer: it comes back whole.
        Dialog dialog;
        auto* button = new QPushButton("Répéter", &dialog);
        int shown = 0;
        std::function<void()> again = [&] {
            if (++shown < 3) showModal(&dialog, again);
        };
        showModal(&dialog, again);
        for (int i = 0; i < 2; ++i) {
            dialog.hide();
            QVERIFY(dialog.isVisible());
            QVERIFY(button->isVisible());
        }
        dialog.hide();
        QCOMPARE(shown, 3);
        QVERIFY(!dialog.isVisible());
    }

    void timersBehindTheDialogKeepFiring() {
        ManualClock clock;
        int ticks = 0;
        Timer music(100, [&] { ++ticks; });
        music.start();
        Dialog dialog;
        showModal(&dialog);
        clock.advance(1000);
        QCOMPARE(ticks, 10);
        dialog.hide();
    }

    void continuationMayShowTheNextDialog() {
        Dialog first, second;
        QStringList order;
        showModal(&first, [&] {
            order << "first closed";
            showModal(&second, [&] { order << "second closed"; });
        });
        first.hide();
        QVERIFY(second.isVisible());
        second.hide();
        QCOMPARE(order, (QStringList{"first closed", "second closed"}));
    }

    void destroyingAShowingDialogIsNoAnswer() {
        int continued = 0;
        auto* dialog = new Dialog;
        showModal(dialog, [&] { ++continued; });
        delete dialog;
        QCOMPARE(continued, 0);
    }
};

PARLAVISTA_TEST(ModalTest)
#include "ModalTest.moc"
