// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys as a person types them: each goes to the control that has the keyboard focus in the window
// (the window itself when none has), and what that control does not take travels up to the window.
#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace keyboard {

// Lets the window system deliver what it has pending (a dialog just shown becomes active and
// gives its first control the focus) before a person's key arrives.
inline void settle() { QCoreApplication::processEvents(); }

inline QWidget* target(QWidget* window) {
    settle();
    return window->focusWidget() ? window->focusWidget() : window;
}

inline void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(target(window), key, modifiers);
}

// A key held down: the press the keyboard repeats, without a release.
inline void pressRepeated(QWidget* window, Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(target(window), &event);
}

// The objectNames of the controls the Tab key reaches, starting with the one that has the focus,
// once round (at most 30 presses).
inline QStringList tabStops(QWidget* window) {
    settle();
    QStringList stops;
    QWidget* first = window->focusWidget();
    if (!first) return stops;
    stops << first->objectName();
    for (int i = 0; i < 30; ++i) {
        press(window, Qt::Key_Tab);
        QWidget* now = window->focusWidget();
        if (!now || now == first) break;
        stops << now->objectName();
    }
    return stops;
}

}  // namespace keyboard
