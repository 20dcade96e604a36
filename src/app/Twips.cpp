// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace twips {

// Each value goes through toPx rounding, and the getters multiply back, so a left of 100 twips
// becomes (100 + 7) / 15 = 7 pixels and reads back as 105.
void setGeometry(QWidget* w, int x, int y, int width, int height) { w->setGeometry(rect(x, y, width, height)); }
void move(QWidget* w, int x, int y) { w->move(point(x, y)); }
int left(const QWidget* w) { return fromPx(w->x()); }
int top(const QWidget* w) { return fromPx(w->y()); }
int width(const QWidget* w) { return fromPx(w->width()); }
int height(const QWidget* w) { return fromPx(w->height()); }

QSize screenSize() { return screenGeometry().size(); }

QRect screenGeometry() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, 1024 × 768 pixels at the origin is assumed, which comes out as 15360
    // × 11520 twips.
    const QRect px = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    return QRect(fromPx(px.x()), fromPx(px.y()), fromPx(px.width()), fromPx(px.height()));
}

}  // namespace twips
