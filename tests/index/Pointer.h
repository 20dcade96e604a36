// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pointer moves delivered to a control as the window system delivers them, at a position in
// twips inside the control.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "app/Twips.h"

inline void movePointer(QWidget* control, int x, int y) {
    const QPointF local = twips::point(x, y);
    QMouseEvent move(QEvent::MouseMove, local, control->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}
