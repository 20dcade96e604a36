// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the drawing files share: reading a drawing's options from its scene-file object (colours,
// numbers, words and flags, each with the value to use when the scene does not give one), and
// placing parts by fractions of a drawing's box.
#include <QColor>
#include <QJsonObject>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <initializer_list>
#include <iterator>

namespace drawop {

using Op = const QJsonObject&;

inline QColor colour(Op op, const char* key, const QColor& fallback) {
    const QString s = op.value(QLatin1String(key)).toString();
    return s.isEmpty() ? fallback : QColor(s);
}
inline double num(Op op, const char* key, double fallback) { return op.value(QLatin1String(key)).toDouble(fallback); }
inline QString str(Op op, const char* key, const QString& fallback = {}) {
    return op.value(QLatin1String(key)).toString(fallback);
}
// Places fractions of the box: x measured from the front of a thing that faces left, so that
// a flipped thing (facing right) is drawn with the same numbers.
struct Frame {
    QRectF b;
    bool flip = false;
    double x(double f) const { return flip ? b.right() - f * b.width() : b.left() + f * b.width(); }
    double y(double f) const { return b.top() + f * b.height(); }
    QPointF p(double fx, double fy) const { return {x(fx), y(fy)}; }
    QRectF r(double fx, double fy, double fw, double fh) const {
        const double left = flip ? b.right() - (fx + fw) * b.width() : b.left() + fx * b.width();
        return {left, y(fy), fw * b.width(), fh * b.height()};
    }
    QPolygonF poly(std::initializer_list<double> xy) const {
        QPolygonF out;
        for (auto it = xy.begin(); it != xy.end() && std::next(it) != xy.end(); it += 2) out << p(*it, *std::next(it));
        return out;
    }
};

inline bool flag(Op op, const char* key) { return op.value(QLatin1String(key)).toBool(false); }

}  // namespace drawop
