// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DialogKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

DialogKeys::DialogKeys(QWidget* dialog, QAbstractButton* defaultButton)
    : QObject(dialog), dialog_(dialog), default_(defaultButton) {
    setObjectName(QStringLiteral("DialogKeys"));
    dialog->installEventFilter(this);
}

void DialogKeys::tabInReadingOrder(QWidget* window) {
    struct Place {
        QPoint at;
        QWidget* widget;
    };
    std::vector<Place> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || w->window() != window || !(w->focusPolicy() & Qt::TabFocus)) continue;
        // A text box's own inner parts are no stops of their own.
        if (w->focusProxy()) continue;
        controls.push_back({w->mapTo(window, QPoint(0, 0)), w});
    }
    // Stable: controls standing in one place (one shown per screen of a dialog) keep the order
    // they were made in.
    std::stable_sort(controls.begin(), controls.end(), [](const Place& a, const Place& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    for (size_t i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1].widget, controls[i].widget);
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != dialog_) return false;
    if (event->type() == QEvent::Show) {
        tabInReadingOrder(dialog_);
        return false;
    }
    // Key presses reach the window when the control with the focus did not take them.
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (key->key()) {
        case Qt::Key_Escape:
            if (!key->isAutoRepeat()) dialog_->close();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!key->isAutoRepeat()) pressEnter();
            return true;
        default:
            return false;
    }
}

void DialogKeys::pressEnter() {
    auto usable = [this](QAbstractButton* b) {
        return b && b->window() == dialog_ && b->isVisible() && b->isEnabled();
    };
    auto* focused = qobject_cast<QAbstractButton*>(dialog_->focusWidget());
    QAbstractButton* button = usable(focused) ? focused : usable(default_) ? default_.data() : nullptr;
    if (button) button->click();
}
