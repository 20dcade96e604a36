// SPDX-License-Identifier: GPL-3.0-or-later
#include "animals/AnimalKit.h"

namespace animal {

namespace {
// Sets no pen and a solid brush, so every filled shape has no outline; line and curve instead set
// a pen and clear the brush.
void brush(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
}
}  // namespace

void Kit::ellipse(double cx, double cy, double rx, double ry, const QColor& c) const {
    brush(p, c);
    p.drawEllipse(at(cx, cy), rx * unit(), ry * unit());
}

void Kit::tilted(double cx, double cy, double rx, double ry, double degrees, const QColor& c) const {
    brush(p, c);
    // save and restore keep the translation and rotation from reaching later shapes.
    p.save();
    p.translate(at(cx, cy));
    // The sign turns with flip so that a flipped animal tilts in mirror image: 50 degrees rotates
    // by -50 unflipped and by +50 flipped.
    p.rotate(f.flip ? degrees : -degrees);
    p.drawEllipse(QPointF(0, 0), rx * unit(), ry * unit());
    p.restore();
}

void Kit::poly(std::initializer_list<double> xy, const QColor& c) const {
    brush(p, c);
    p.drawPolygon(f.poly(xy));
}

void Kit::fillPath(const QPainterPath& path, const QColor& c) const {
    brush(p, c);
    p.drawPath(path);
}

void Kit::line(std::initializer_list<double> xy, double width, const QColor& c) const {
    // The width in heights becomes pixels, but never under one pixel: 0.02 in a 30-pixel-high box
    // gives 0.6, drawn as 1.
    p.setPen(QPen(c, std::max(1.0, width * unit()), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(f.poly(xy));
}

void Kit::curve(QPointF a, QPointF c1, QPointF c2, QPointF b, double width, const QColor& c) const {
    // Every control point goes through at, so the flip reaches the whole curve.
    QPainterPath path(at(a.x(), a.y()));
    path.cubicTo(at(c1.x(), c1.y()), at(c2.x(), c2.y()), at(b.x(), b.y()));
    p.setPen(QPen(c, std::max(1.0, width * unit()), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Kit::leg(double x, double top, double bottom, double width, const QColor& c, const QColor& foot) const {
    const double w = width * unit();
    const QPointF t = at(x, top);
    const QRectF r(t.x() - w / 2, t.y(), w, (bottom - top) * unit());
    brush(p, c);
    p.drawRoundedRect(r, w / 2.4, w / 2.4);
    // The foot is the smaller of 22% of the leg's length and 0.6 of its width: a 10-pixel-wide,
    // 40-pixel-long leg gets a 6-pixel foot.
    const double footH = std::min(r.height() * 0.22, w * 0.6);
    brush(p, foot);
    p.drawRoundedRect(QRectF(r.left(), r.bottom() - footH, w, footH), w / 4, w / 4);
}

void Kit::eye(double cx, double cy, double r) const {
    circle(cx, cy, r, QColor("#1e1a18"));
    // across turns the height-based offset into a width fraction, so the glint's shift is the same
    // distance across and up.
    circle(cx - across(r * 0.35), cy - r * 0.35, r * 0.38, Qt::white);
}

QPainterPath Kit::oval(double cx, double cy, double rx, double ry) const {
    QPainterPath path;
    path.addEllipse(at(cx, cy), rx * unit(), ry * unit());
    return path;
}

void Kit::within(const QPainterPath& shape, const std::function<void()>& marks) const {
    p.save();
    // IntersectClip narrows any clip already set, and restore lifts it again after marks.
    p.setClipPath(shape, Qt::IntersectClip);
    marks();
    p.restore();
}

QColor coat(const QJsonObject& op, const char* fallback) { return drawop::colour(op, "fill", QColor(fallback)); }

}  // namespace animal
