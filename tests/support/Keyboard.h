#pragma once
// Keys as a person types them: each goes to the control that has the keyboard focus in the window
// (the window itself when none has), and what that control does not take travels up to the window.
#include <QKeyEvent>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace keyboard {

inline QWidget* target(QWidget* window) { return window->focusWidget() ? window->focusWidget() : window; }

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
