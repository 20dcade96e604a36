// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions and sizes are kept in twips, as the layouts give them; one logical pixel is 15 twips.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

class QWidget;

namespace twips {

constexpr int PerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel.
constexpr int toPx(int t) { return t >= 0 ? (t + PerPixel / 2) / PerPixel : -((-t + PerPixel / 2) / PerPixel); }
constexpr int fromPx(int px) { return px * PerPixel; }

inline QRect rect(int x, int y, int w, int h) { return QRect(toPx(x), toPx(y), toPx(w), toPx(h)); }
inline QPoint point(int x, int y) { return QPoint(toPx(x), toPx(y)); }
inline QSize size(int w, int h) { return QSize(toPx(w), toPx(h)); }
inline QPoint fromPx(QPoint p) { return QPoint(fromPx(p.x()), fromPx(p.y())); }

// Left, Top, Width and Height of a widget in twips.
void setGeometry(QWidget* w, int x, int y, int width, int height);
void move(QWidget* w, int x, int y);
int left(const QWidget* w);
int top(const QWidget* w);
int width(const QWidget* w);
int height(const QWidget* w);

// The screen's size in twips (the primary screen's available geometry is not used: the
// placement rules centre on the whole screen).
QSize screenSize();
// The same screen's place on the virtual desktop and its size, in twips.
QRect screenGeometry();

}  // namespace twips
