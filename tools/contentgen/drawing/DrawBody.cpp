// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawBody.h"

#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <map>

#include "drawing/DrawOps.h"
#include "drawing/DrawShapes.h"
#include "drawing/IconLibrary.h"
#include "scene/SceneFile.h"

namespace body {

// Returns the option keys a figure accepts; "hat" alone carries a type, a choice restricted to the
// names `hatNames()` reads from the hat table, so the list of allowed hats and the table cannot
// disagree.
std::vector<draw::Key> optionKeys() {
    return {{"hat", scene::type::choice(hatNames())},
            "hatColor",
            "apron",
            "apronColor",
            "coat",
            "coatLength",
            "tie",
            "scarf",
            "belt",
            "buttons",
            "badge",
            "stripes",
            "collar",
            "cross",
            "stethoscope",
            "mask",
            "glasses",
            "beard",
            "moustache",
            "hold"};
}

namespace {

using drawop::colour;
using drawop::flag;
using drawop::num;
using drawop::str;

// The outline pen shared by every garment and hat: translucent black with round caps and joins.
// `width` is counted in `a.px` units, so the default of 1 gives a line `a.px` wide whatever the
// figure's scale.
QPen line(const Anchors& a, double width = 1) {
    return QPen(QColor(0, 0, 0, 110), width * a.px, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A rectangle by fractions of another.
QRectF part(const QRectF& r, double fx, double fy, double fw, double fh) {
    // Fractions may fall outside 0..1 and make the result overhang `r`: for example, part(t,
    // -0.02, 0.82, 1.04, 0.09) is a belt a little wider than the torso, starting 82% of the way
    // down.
    return {r.left() + fx * r.width(), r.top() + fy * r.height(), fw * r.width(), fh * r.height()};
}

// A hat is drawn on the head's box `h` (its width `d`) in its colour `c`, with the pen and brush
// set; `front` is the side a peak or a lamp sticks out on: forward in a side view, else straight on.
using HatPainter = void (*)(QPainter& p, const QString& hat, const QColor& c, const Anchors& a);

// Each hat painter below is reached only through `hatShape`, which has already set the outline pen
// and the hat's colour as the brush, so an unmarked shape is drawn in those.
void hatToque(QPainter& p, const QString&, const QColor&, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    // A cook's tall white hat: a band and a puffed crown.
    p.drawRoundedRect(QRectF(h.left() + d * 0.02, h.top() - d * 0.75, d * 0.96, d * 0.85), d * 0.35, d * 0.35);
    // Two overlapping puffs across the top of the crown, one from each side, which together are
    // wider than the head.
    p.drawEllipse(QRectF(h.left() - d * 0.08, h.top() - d * 0.95, d * 0.6, d * 0.55));
    p.drawEllipse(QRectF(h.left() + d * 0.45, h.top() - d * 0.95, d * 0.6, d * 0.55));
    // The band is drawn last so that it covers the lower edges of the crown and the puffs.
    p.drawRect(QRectF(h.left() + d * 0.05, h.top() - d * 0.05, d * 0.9, d * 0.28));
}

void peakedCap(QPainter& p, const QString& hat, const QColor& c, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    const double front = a.side ? 1 : 0;
    // A peaked cap: a flat crown over a band, the peak in front.
    const bool flatTop = hat != QLatin1String("cap");
    const QRectF crown(h.left() - d * (flatTop ? 0.1 : 0.02), h.top() - d * (flatTop ? 0.22 : 0.08),
                       d * (flatTop ? 1.2 : 1.04), d * (flatTop ? 0.38 : 0.5));
    if (flatTop)
        p.drawRoundedRect(crown, d * 0.12, d * 0.12);
    else
        p.drawChord(crown.adjusted(0, 0, 0, crown.height()), 0, 180 * 16);
    // A sailor's band is always navy, whatever the hat's colour; the other caps use their own
    // colour a shade darker.
    p.setBrush(hat == QLatin1String("sailor") ? QColor("#1a2a50") : c.darker(125));
    const QRectF band(h.left() + d * 0.02, h.top() + d * 0.12, d * 0.96, d * 0.14);
    p.drawRect(band);
    // Only sailor hats have no peak.
    if (hat != QLatin1String("sailor")) {
        // A very light hat (lightness above 200) gets a peak in a darker shade of its own colour;
        // any other gets a near-black peak.
        p.setBrush(c.lightness() > 200 ? c.darker(140) : QColor("#202020"));
        // In a side view the peak is an upper half-ellipse that starts at the head's centre and
        // reaches forward. From the front it is a lower half-ellipse (from 180 degrees, spanning
        // 180) hanging below the band.
        if (a.side)
            p.drawChord(QRectF(h.center().x(), band.bottom() - d * 0.1, d * 0.75, d * 0.2), 0, 180 * 16);
        else
            p.drawChord(QRectF(h.left() + d * 0.1, band.bottom() - d * 0.08, d * 0.8, d * 0.18), 180 * 16, 180 * 16);
    }
    if (hat == QLatin1String("police") || hat == QLatin1String("pilot")) {
        p.setBrush(QColor("#f0c020"));
        // A gold badge on the band. `front` moves it 0.3 of the head's width forward in a side
        // view and keeps it centred otherwise.
        p.drawEllipse(QPointF(h.center().x() + front * d * 0.3, band.top() - d * 0.05), d * 0.09, d * 0.08);
    }
}

void helmet(QPainter& p, const QString& hat, const QColor&, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    const double front = a.side ? 1 : 0;
    // A helmet: a dome over the head and a brim; the miner's carries a lamp, the firefighter's
    // a crest and a long neck guard.
    const QRectF dome(h.left() - d * 0.06, h.top() - d * 0.2, d * 1.12, d * 0.95);
    // The dome is the upper half of its rectangle, so its flat base and the brim below lie at the
    // rectangle's vertical centre.
    p.drawChord(dome, 0, 180 * 16);
    const double brimY = dome.center().y();
    p.drawRoundedRect(QRectF(h.left() - d * 0.18, brimY - d * 0.06, d * 1.36, d * 0.12), d * 0.05, d * 0.05);
    // The firefighter's crest is a trapezoid running from the dome's top down to the brim, drawn
    // in the helmet's colour over the dome.
    if (hat == QLatin1String("fire")) {
        p.drawPolygon(QPolygonF{QPointF(h.center().x() - d * 0.1, dome.top() + d * 0.02),
                                QPointF(h.center().x() + d * 0.1, dome.top() + d * 0.02),
                                QPointF(h.center().x() + d * 0.05, brimY), QPointF(h.center().x() - d * 0.05, brimY)});
    }
    // Every other helmet name ("hardhat", "army") stays a plain dome and brim.
    if (hat == QLatin1String("miner")) {
        const QPointF lamp(h.center().x() + front * d * 0.35, dome.top() + d * 0.2);
        p.setBrush(QColor("#606060"));
        p.drawRoundedRect(QRectF(lamp.x() - d * 0.17, lamp.y() - d * 0.12, d * 0.34, d * 0.24), d * 0.05, d * 0.05);
        p.setBrush(QColor("#fff6a0"));
        p.drawEllipse(lamp, d * 0.1, d * 0.09);
        // The lamp's beam.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 246, 160, 110));
        // In a side view the beam is a cone reaching 1.6 head widths forward. From the front it is
        // a trapezoid fanning upwards from the lamp.
        if (a.side)
            p.drawPolygon(QPolygonF{lamp, lamp + QPointF(d * 1.6, -d * 0.5), lamp + QPointF(d * 1.6, d * 0.6)});
        else
            p.drawPolygon(QPolygonF{lamp + QPointF(-d * 0.08, -d * 0.05), lamp + QPointF(-d * 0.45, -d * 0.75),
                                    lamp + QPointF(d * 0.45, -d * 0.75), lamp + QPointF(d * 0.08, -d * 0.05)});
    }
}

void hatBeret(QPainter& p, const QString&, const QColor&, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    p.drawEllipse(QRectF(h.left() - d * 0.12, h.top() - d * 0.14, d * 1.2, d * 0.4));
    // A small stalk at the top centre of the beret.
    p.drawEllipse(QPointF(h.center().x(), h.top() - d * 0.14), d * 0.05, d * 0.05);
}

void hatNurse(QPainter& p, const QString&, const QColor&, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    p.drawRoundedRect(QRectF(h.left() + d * 0.12, h.top() - d * 0.16, d * 0.76, d * 0.3), d * 0.06, d * 0.06);
    // The red cross has no outline. It is two crossed bars centred just below the cap's top edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#d02020"));
    const QPointF c0(h.center().x(), h.top() - d * 0.01);
    p.drawRect(QRectF(c0.x() - d * 0.04, c0.y() - d * 0.1, d * 0.08, d * 0.2));
    p.drawRect(QRectF(c0.x() - d * 0.1, c0.y() - d * 0.04, d * 0.2, d * 0.08));
}

void hatPillbox(QPainter& p, const QString&, const QColor&, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    p.drawRoundedRect(QRectF(h.center().x() - d * 0.05, h.top() - d * 0.12, d * 0.55, d * 0.24), d * 0.06, d * 0.06);
}

void hatSurgical(QPainter& p, const QString&, const QColor&, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    p.drawChord(QRectF(h.left() - d * 0.05, h.top() - d * 0.1, d * 1.1, d * 0.9), 0, 180 * 16);
}

void hatSpace(QPainter& p, const QString&, const QColor&, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    // A glass bubble round the whole head, on a collar ring.
    p.setBrush(QColor(200, 230, 255, 90));
    // The bubble's rim never gets thinner than 1.5 px, even on a small head.
    p.setPen(QPen(Qt::white, std::max(1.5 * a.px, d * 0.08)));
    p.drawEllipse(h.center(), d * 0.78, d * 0.78);
    // The outline pen is put back for the collar ring, which sits just below the head's box.
    p.setPen(line(a));
    p.setBrush(QColor("#b0b8c8"));
    p.drawRoundedRect(QRectF(h.left() - d * 0.2, h.bottom() + d * 0.05, d * 1.4, d * 0.22), d * 0.08, d * 0.08);
    p.setPen(QPen(Qt::white, std::max(1.0 * a.px, d * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // A white highlight on the glass: an arc from 100 to 150 degrees, on the upper left.
    p.drawArc(QRectF(h.left() - d * 0.1, h.top() - d * 0.1, d * 0.9, d * 0.9), 100 * 16, 50 * 16);
}

void hatFedora(QPainter& p, const QString&, const QColor&, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    // The brim is drawn first and the crown over it, then a dark ribbon at the join.
    p.drawEllipse(QRectF(h.left() - d * 0.3, h.top() + d * 0.02, d * 1.6, d * 0.24));
    p.drawRoundedRect(QRectF(h.left() + d * 0.08, h.top() - d * 0.38, d * 0.84, d * 0.5), d * 0.18, d * 0.18);
    p.setBrush(QColor("#202020"));
    p.drawRect(QRectF(h.left() + d * 0.08, h.top() - d * 0.02, d * 0.84, d * 0.1));
}

void hatRain(QPainter& p, const QString&, const QColor&, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    // A sou'wester: a round crown and a brim that runs down over the neck.
    p.drawChord(QRectF(h.left() - d * 0.02, h.top() - d * 0.2, d * 1.04, d * 0.9), 0, 180 * 16);
    // The brim is a trapezoid, wider at the bottom, so it flares out past the head on both sides.
    p.drawPolygon(
        QPolygonF{QPointF(h.left() - d * 0.2, h.top() + d * 0.22), QPointF(h.right() + d * 0.2, h.top() + d * 0.22),
                  QPointF(h.right() + d * 0.28, h.top() + d * 0.42), QPointF(h.left() - d * 0.28, h.top() + d * 0.42)});
}

void hatWelder(QPainter& p, const QString&, const QColor&, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    // A welding shield over the face with its dark window.
    p.drawRoundedRect(QRectF(h.left() - d * 0.08, h.top() - d * 0.05, d * 1.16, d * 1.05), d * 0.25, d * 0.25);
    p.setBrush(QColor("#203040"));
    p.drawRoundedRect(QRectF(h.left() + d * 0.15, h.top() + d * 0.38, d * 0.7, d * 0.2), d * 0.04, d * 0.04);
}

void hatSwim(QPainter& p, const QString&, const QColor&, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    // A snug swimming cap over the hair and goggles over the eyes, their strap round the head.
    p.drawChord(QRectF(h.left() - d * 0.04, h.top() - d * 0.06, d * 1.08, d * 1.02), 0, 180 * 16);
    const double eyeY = h.top() + d * (a.side ? 0.53 : 0.55);
    // The strap is drawn before the lenses so that the lenses cover it. In a side view it runs
    // from the back of the head to the single forward eye.
    p.setPen(QPen(QColor("#202020"), std::max(a.px, d * 0.07), Qt::SolidLine, Qt::RoundCap));
    if (a.side)
        p.drawLine(QPointF(h.left() + d * 0.02, eyeY - d * 0.06), QPointF(h.left() + d * 0.7, eyeY));
    else
        p.drawLine(QPointF(h.left() + d * 0.01, eyeY), QPointF(h.right() - d * 0.01, eyeY));
    // From behind, only the strap shows.
    if (!a.back) {
        p.setPen(line(a));
        p.setBrush(QColor("#3a6ab0"));
        if (a.side) {
            p.drawEllipse(QPointF(h.left() + d * 0.78, eyeY), d * 0.12, d * 0.13);
        } else {
            p.drawEllipse(QPointF(h.center().x() - d * 0.2, eyeY), d * 0.15, d * 0.13);
            p.drawEllipse(QPointF(h.center().x() + d * 0.2, eyeY), d * 0.15, d * 0.13);
        }
    }
}

void hatFencing(QPainter& p, const QString&, const QColor& c, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    // A fencing mask: a dark wire mesh over the whole face, its white bib over the throat.
    if (a.back) {
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(h.left() + d * 0.3, h.top() - d * 0.02, d * 0.4, d * 0.9), d * 0.15, d * 0.15);
        return;
    }
    // In a side view the mesh covers only the forward part of the head. From the front it covers
    // the whole face.
    const QRectF mesh = a.side ? QRectF(h.left() + d * 0.38, h.top() - d * 0.06, d * 0.78, d * 1.04)
                               : QRectF(h.left() - d * 0.06, h.top() - d * 0.06, d * 1.12, d * 1.04);
    p.setBrush(Qt::white);
    // The white bib is drawn before the mesh, so the mesh overlaps its top and it shows only below
    // the face.
    p.drawRoundedRect(QRectF(mesh.left() + d * (a.side ? -0.1 : 0.08), mesh.bottom() - d * 0.2,
                             mesh.width() * (a.side ? 0.9 : 0.84), d * 0.42),
                      d * 0.12, d * 0.12);
    if (a.side) {
        // The back of the head in a side view is covered in white, as the left half-ellipse (90 to
        // 270 degrees).
        p.drawChord(QRectF(h.left() - d * 0.06, h.top() - d * 0.06, d * 1.0, d * 1.04), 90 * 16, 180 * 16);
    }
    p.setBrush(c);
    p.drawRoundedRect(mesh, d * 0.3, d * 0.3);
    // The clip is set between save and restore so that it stops with the mesh lines. Without that,
    // everything drawn later for the figure would be clipped to the mask.
    p.save();
    QPainterPath inside;
    inside.addRoundedRect(mesh, d * 0.3, d * 0.3);
    p.setClipPath(inside, Qt::IntersectClip);
    p.setPen(QPen(c.lighter(220), std::max(0.5 * a.px, d * 0.03)));
    // Wire lines every 0.14 head widths, starting 0.1 in from the mesh's edge. Each one runs
    // across the whole mesh, and the clip cuts off the parts outside the rounded rectangle.
    for (double x = mesh.left() + d * 0.1; x < mesh.right(); x += d * 0.14)
        p.drawLine(QPointF(x, mesh.top()), QPointF(x, mesh.bottom()));
    for (double y = mesh.top() + d * 0.1; y < mesh.bottom(); y += d * 0.14)
        p.drawLine(QPointF(mesh.left(), y), QPointF(mesh.right(), y));
    p.restore();
}

void hatJockey(QPainter& p, const QString&, const QColor& c, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    // A jockey's round skull cap in the silks' colours: quartered, a button on top, a short peak.
    const QRectF dome(h.left() - d * 0.05, h.top() - d * 0.1, d * 1.1, d * 1.0);
    p.drawChord(dome, 0, 180 * 16);
    p.setBrush(Qt::white);
    // One white 60-degree wedge of the dome gives the quartered look. It is centred on the top
    // from the front (60 to 120 degrees); in a side view it lies between 90 and 150 degrees.
    p.drawPie(dome, (a.side ? 90 : 60) * 16, 60 * 16);
    p.setBrush(c);
    p.drawEllipse(QPointF(h.center().x(), dome.top() + d * 0.02), d * 0.08, d * 0.06);
    p.setBrush(c.darker(150));
    // The short peak points forward in a side view and hangs below the cap's edge from the front.
    // From behind no peak is drawn.
    if (a.side)
        p.drawChord(QRectF(h.center().x() + d * 0.2, dome.center().y() - d * 0.08, d * 0.5, d * 0.16), 0, 180 * 16);
    else if (!a.back)
        p.drawChord(QRectF(h.left() + d * 0.15, dome.center().y() - d * 0.06, d * 0.7, d * 0.14), 180 * 16, 180 * 16);
}

void hatCycling(QPainter& p, const QString&, const QColor&, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    // A racing cyclist's helmet: a long shell over the top of the head, pointed at the back,
    // with dark air vents, a strap under the chin.
    p.save();
    p.setPen(QPen(QColor("#202020"), std::max(a.px, d * 0.05)));
    // One strap line in a side view. From the front there are two, each running down from one side
    // of the head towards the middle below the face.
    p.drawLine(QPointF(h.center().x() + (a.side ? d * 0.05 : -d * 0.3), h.top() + d * 0.45),
               QPointF(h.center().x() + (a.side ? d * 0.25 : 0), h.bottom() - d * 0.02));
    if (!a.side) p.drawLine(QPointF(h.center().x() + d * 0.3, h.top() + d * 0.45), h.center() + QPointF(0, d * 0.5));
    p.restore();
    QPainterPath shell;
    if (a.side) {
        // The side shell starts 0.3 head widths behind the head, which gives the pointed tail,
        // arches over the top and closes along the line at 0.4 down.
        shell.moveTo(h.left() - d * 0.3, h.top() + d * 0.42);
        shell.cubicTo(h.left() - d * 0.1, h.top() - d * 0.2, h.right() - d * 0.1, h.top() - d * 0.25,
                      h.right() + d * 0.08, h.top() + d * 0.42);
        shell.lineTo(h.left() + d * 0.1, h.top() + d * 0.4);
    } else {
        shell.moveTo(h.left() - d * 0.08, h.top() + d * 0.45);
        shell.cubicTo(h.left() - d * 0.1, h.top() - d * 0.3, h.right() + d * 0.1, h.top() - d * 0.3,
                      h.right() + d * 0.08, h.top() + d * 0.45);
    }
    shell.closeSubpath();
    p.drawPath(shell);
    p.setBrush(QColor("#202020"));
    // Three dark vents in a row across the top of the shell.
    for (int k = 0; k < 3; ++k) {
        const double x = h.left() + d * (a.side ? 0.05 + 0.25 * k : 0.18 + 0.24 * k);
        p.drawRoundedRect(QRectF(x, h.top() + d * 0.02, d * 0.16, d * 0.12), d * 0.05, d * 0.05);
    }
}

void hatStraw(QPainter& p, const QString&, const QColor&, const Anchors& a) {
    const QRectF h = a.head;
    const double d = h.width();
    // The wide brim first, then the crown over it, then a red band around its base.
    p.drawEllipse(QRectF(h.left() - d * 0.4, h.top() + d * 0.05, d * 1.8, d * 0.25));
    p.drawChord(QRectF(h.left() + d * 0.05, h.top() - d * 0.3, d * 0.9, d * 0.8), 0, 180 * 16);
    p.setBrush(QColor("#c04030"));
    p.drawRect(QRectF(h.left() + d * 0.06, h.top() + d * 0.02, d * 0.88, d * 0.08));
}

// Each hat's drawing and the colour it has unless the scene gives "hatColor".
struct Hat {
    // Called with the hat's name, so that one painter can serve several names and branch on the
    // name.
    HatPainter draw;
    QColor colour;
};

const std::map<QString, Hat>& hats() {
    // Built once, on the first call. Because it is a std::map, hat names come out in sorted order
    // wherever the table is walked.
    static const std::map<QString, Hat> table = {
        {QStringLiteral("toque"), {hatToque, Qt::white}},
        {QStringLiteral("cap"), {peakedCap, QColor("#404040")}},
        {QStringLiteral("police"), {peakedCap, QColor("#1d2f5c")}},
        {QStringLiteral("pilot"), {peakedCap, QColor("#1d2f5c")}},
        {QStringLiteral("sailor"), {peakedCap, Qt::white}},
        {QStringLiteral("hardhat"), {helmet, QColor("#f4c020")}},
        {QStringLiteral("miner"), {helmet, QColor("#e8b820")}},
        {QStringLiteral("fire"), {helmet, QColor("#d02828")}},
        {QStringLiteral("army"), {helmet, QColor("#556b2f")}},
        {QStringLiteral("beret"), {hatBeret, QColor("#404040")}},
        {QStringLiteral("nurse"), {hatNurse, Qt::white}},
        {QStringLiteral("pillbox"), {hatPillbox, QColor("#1d3f8c")}},
        {QStringLiteral("surgical"), {hatSurgical, QColor("#6cb8a8")}},
        {QStringLiteral("space"), {hatSpace, Qt::white}},
        {QStringLiteral("fedora"), {hatFedora, QColor("#8a6a48")}},
        {QStringLiteral("rain"), {hatRain, QColor("#f4c820")}},
        {QStringLiteral("welder"), {hatWelder, QColor("#505860")}},
        {QStringLiteral("swim"), {hatSwim, QColor("#f0f0f0")}},
        {QStringLiteral("fencing"), {hatFencing, QColor("#303840")}},
        {QStringLiteral("jockey"), {hatJockey, QColor("#d02878")}},
        {QStringLiteral("cycling"), {hatCycling, QColor("#f0c020")}},
        {QStringLiteral("straw"), {hatStraw, QColor("#e8c870")}},
    };
    return table;
}

void hatShape(QPainter& p, const QString& hat, const QColor& c, const Anchors& a) {
    const auto it = hats().find(hat);
    // An unknown name is a scene error, not something silently skipped.
    if (it == hats().end()) throw SceneError(QStringLiteral("unknown hat \"%1\"").arg(hat));
    // Each painter starts with the outline pen and its colour as the brush. The painter's state is
    // not restored here; `dressHead` saves and restores around the call.
    p.setPen(line(a));
    p.setBrush(c);
    it->second.draw(p, hat, c, a);
}

QColor hatColour(const QString& hat) {
    const auto it = hats().find(hat);
    // Names not in the table get dark grey. `hatShape` still rejects such a name when it is drawn.
    return it == hats().end() ? QColor("#404040") : it->second.colour;
}

// One thing in a hand: its box is a square the given part of the person's height, placed so that
// its grip point lies on the hand.
void holdOne(DrawContext& ctx, const QJsonValue& what, const QPointF& hand, const Anchors& a, const QColor& skin,
             int side) {
    // A bare string is taken as an icon name. A missing value (such as an absent "left" or
    // "right") becomes an empty object, and nothing is drawn for it.
    QJsonObject o = what.isString() ? QJsonObject{{QStringLiteral("icon"), what.toString()}} : what.toObject();
    if (o.isEmpty()) return;
    QPainter& p = ctx.painter;
    // "size" is a fraction of the figure's height. For example, the default of 0.3 on a figure 200
    // tall gives a 60-unit square.
    const double size = num(o, "size", 0.3) * a.height;
    const QJsonArray grip = o.value(QStringLiteral("grip")).toArray();
    // "grip" is the point, as fractions of the box, that sits on the hand; without exactly two
    // numbers it defaults to (0.5, 0.6). With size 60 and aspect 1 the box becomes (-30, -36, 60,
    // 60) around the hand.
    const double gx = grip.size() == 2 ? grip[0].toDouble() : 0.5, gy = grip.size() == 2 ? grip[1].toDouble() : 0.6;
    const double aspect = num(o, "aspect", 1);
    const QRectF box(-gx * size * aspect, -gy * size, size * aspect, size);
    const QString name = str(o, "icon");
    QString why;
    // The icon is checked before the painter is saved, so this throw leaves no save open. An item
    // with "shape" skips the check.
    if (!o.contains(QStringLiteral("shape")) && !ctx.icons.has(name, &why)) throw SceneError(why);
    p.save();
    p.translate(hand);
    // The angle is negated for the left hand, so the two hands tilt their items as mirror images.
    p.rotate(num(o, "angle", 0) * (side < 0 ? -1 : 1));
    if (o.contains(QStringLiteral("shape"))) {
        // The object's own placement keys are removed, so `draw::shape` is given only the
        // grip-relative box.
        o.remove(QStringLiteral("box"));
        o.remove(QStringLiteral("at"));
        try {
            draw::shape(ctx, o, box);
        } catch (...) {
            p.restore();
            throw;
        }
    } else {
        // The icon is flipped when exactly one of these holds: "flip" is set, or the item is in
        // the left hand with "mirror" set. A mirrored item flipped by hand therefore turns back in
        // the left hand.
        ctx.icons.draw(p, box, name, colour(o, "color", QColor("#505050")),
                       flag(o, "flip") != (side < 0 && flag(o, "mirror")));
    }
    p.restore();
    // "grasp" defaults to true. The fingers are drawn after the restore, in the figure's own
    // coordinates and over the item, so the hand appears to close round it.
    if (o.value(QStringLiteral("grasp")).toBool(true)) {
        // The fingers closed round the grip.
        p.setPen(line(a));
        p.setBrush(skin);
        p.drawEllipse(hand, a.handRadius, a.handRadius);
    }
}

}  // namespace

QStringList hatNames() {
    QStringList names;
    // Sorted, because it follows the map's key order.
    for (const auto& [name, hat] : hats()) names << name;
    return names;
}

// Layered in order: coat, apron, reflective stripes, belt, then the chest details, which show only
// from the front. Later items overlap earlier ones. Pen and brush changes are undone by the
// restore at the end.
void dressBody(DrawContext& ctx, const QJsonObject& op, const Anchors& a) {
    QPainter& p = ctx.painter;
    const QRectF t = a.torso;
    const double w = t.width();
    p.save();
    p.setPen(line(a));
    // A coat is not drawn from behind.
    if (op.contains(QStringLiteral("coat")) && !a.back) {
        // An open coat: two fronts over the shirt, down past the hips.
        const QColor c = colour(op, "coat", Qt::white);
        // "coatLength" is in torso heights, so the default of 1.35 reaches about a third of a
        // torso below the torso's bottom.
        const double length = t.height() * num(op, "coatLength", 1.35);
        p.setBrush(c);
        if (a.side) {
            p.drawRoundedRect(QRectF(t.left() - w * 0.04, t.top(), w * 1.08, length), w * 0.2, w * 0.2);
        } else {
            // From the front, two fronts each 0.42 torso widths wide, overhanging the sides by
            // 0.04, which leaves a 0.24-wide opening down the middle. Darker lapel triangles are
            // drawn over them.
            p.drawRoundedRect(QRectF(t.left() - w * 0.04, t.top(), w * 0.42, length), w * 0.12, w * 0.12);
            p.drawRoundedRect(QRectF(t.right() - w * 0.38, t.top(), w * 0.42, length), w * 0.12, w * 0.12);
            p.setBrush(c.darker(108));
            p.drawPolygon(QPolygonF{QPointF(t.left() + w * 0.2, t.top()),
                                    QPointF(t.center().x() - w * 0.05, t.top() + t.height() * 0.4),
                                    QPointF(t.left() + w * 0.3, t.top() + t.height() * 0.35)});
            p.drawPolygon(QPolygonF{QPointF(t.right() - w * 0.2, t.top()),
                                    QPointF(t.center().x() + w * 0.05, t.top() + t.height() * 0.4),
                                    QPointF(t.right() - w * 0.3, t.top() + t.height() * 0.35)});
        }
    }
    if (drawop::flag(op, "apron") && !a.back) {
        p.setBrush(colour(op, "apronColor", Qt::white));
        // The bib is 1.05 torso heights tall starting 0.22 down, so it hangs past the torso. In a
        // side view it is shifted forward.
        const QRectF bib = part(t, a.side ? 0.45 : 0.14, 0.22, a.side ? 0.6 : 0.72, 1.05);
        p.drawRoundedRect(bib, w * 0.08, w * 0.08);
        // The neck straps are drawn in a darker shade of the apron's colour, with a thinner pen.
        // The outline pen is put back afterwards for what follows.
        p.setPen(QPen(colour(op, "apronColor", Qt::white).darker(130), 1.5 * a.px));
        p.drawLine(QPointF(bib.left() + w * 0.05, bib.top()), QPointF(t.center().x() - w * 0.2, t.top()));
        p.drawLine(QPointF(bib.right() - w * 0.05, bib.top()), QPointF(t.center().x() + w * 0.2, t.top()));
        p.setPen(line(a));
    }
    if (op.contains(QStringLiteral("stripes"))) {
        // Bands of reflective tape round the body.
        p.setPen(Qt::NoPen);
        p.setBrush(colour(op, "stripes", QColor("#e0e0e0")));
        // Two bands of tape: from 0.5 to 0.6 and from 0.72 to 0.82 of the torso's height, with no
        // outline.
        p.drawRect(part(t, 0, 0.5, 1, 0.1));
        p.drawRect(part(t, 0, 0.72, 1, 0.1));
        p.setPen(line(a));
    }
    if (op.contains(QStringLiteral("belt"))) {
        p.setBrush(colour(op, "belt", QColor("#3a2a20")));
        // The belt begins where the lower stripe ends, at 0.82, and overhangs both sides a little.
        p.drawRect(part(t, -0.02, 0.82, 1.04, 0.09));
    }
    if (!a.back && !a.side) {
        const QString collar = str(op, "collar");
        // A tie always brings a white shirt collar, even when "collar" is not "white".
        if (collar == QLatin1String("white") || op.contains(QStringLiteral("tie"))) {
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF{QPointF(t.center().x() - w * 0.22, t.top()),
                                    QPointF(t.center().x(), t.top() + t.height() * 0.18),
                                    QPointF(t.center().x() + w * 0.22, t.top())});
        }
        if (collar == QLatin1String("priest")) {
            p.setBrush(Qt::white);
            p.drawRect(QRectF(t.center().x() - w * 0.09, t.top() + t.height() * 0.01, w * 0.18, t.height() * 0.08));
        }
        if (collar == QLatin1String("sailor")) {
            p.setBrush(QColor("#1a3a80"));
            p.drawPolygon(QPolygonF{QPointF(t.left() + w * 0.05, t.top()), QPointF(t.right() - w * 0.05, t.top()),
                                    QPointF(t.right() - w * 0.1, t.top() + t.height() * 0.22),
                                    QPointF(t.center().x(), t.top() + t.height() * 0.42),
                                    QPointF(t.left() + w * 0.1, t.top() + t.height() * 0.22)});
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF{QPointF(t.center().x() - w * 0.2, t.top()),
                                    QPointF(t.center().x(), t.top() + t.height() * 0.3),
                                    QPointF(t.center().x() + w * 0.2, t.top())});
        }
        if (op.contains(QStringLiteral("tie"))) {
            p.setBrush(colour(op, "tie", QColor("#c03030")));
            const double x = t.center().x(), y = t.top() + t.height() * 0.08;
            p.drawPolygon(QPolygonF{QPointF(x - w * 0.06, y), QPointF(x + w * 0.06, y),
                                    QPointF(x + w * 0.09, y + t.height() * 0.5), QPointF(x, y + t.height() * 0.6),
                                    QPointF(x - w * 0.09, y + t.height() * 0.5)});
        }
        if (op.contains(QStringLiteral("scarf"))) {
            p.setBrush(colour(op, "scarf", QColor("#d03030")));
            p.drawPolygon(QPolygonF{QPointF(t.center().x() - w * 0.25, t.top()),
                                    QPointF(t.center().x() + w * 0.25, t.top()),
                                    QPointF(t.center().x() + w * 0.05, t.top() + t.height() * 0.16),
                                    QPointF(t.center().x() + w * 0.2, t.top() + t.height() * 0.35),
                                    QPointF(t.center().x() - w * 0.02, t.top() + t.height() * 0.2)});
        }
        if (op.contains(QStringLiteral("buttons"))) {
            p.setBrush(colour(op, "buttons", QColor("#f0c020")));
            // Two columns of four buttons, at 0.25, 0.42, 0.59 and 0.76 of the torso's height.
            for (int i = 0; i < 4; ++i)
                for (double x : {-0.16, 0.16})
                    p.drawEllipse(QPointF(t.center().x() + w * x, t.top() + t.height() * (0.25 + 0.17 * i)), w * 0.05,
                                  w * 0.05);
        }
        if (op.contains(QStringLiteral("badge"))) {
            p.setBrush(colour(op, "badge", QColor("#f0c020")));
            // The badge sits on the screen-left side of the chest and the red cross on the
            // screen-right side.
            p.drawEllipse(QPointF(t.left() + w * 0.28, t.top() + t.height() * 0.3), w * 0.09, w * 0.09);
        }
        if (flag(op, "cross")) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor("#d02020"));
            const QPointF c(t.right() - w * 0.28, t.top() + t.height() * 0.3);
            p.drawRect(QRectF(c.x() - w * 0.04, c.y() - w * 0.11, w * 0.08, w * 0.22));
            p.drawRect(QRectF(c.x() - w * 0.11, c.y() - w * 0.04, w * 0.22, w * 0.08));
            p.setPen(line(a));
        }
        if (flag(op, "stethoscope")) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor("#303030"), std::max(1.5 * a.px, w * 0.05), Qt::SolidLine, Qt::RoundCap));
            // The lower arc of an ellipse from 200 to 340 degrees hangs like a U from the neck,
            // with the chest piece at its right end.
            p.drawArc(QRectF(t.center().x() - w * 0.3, t.top() - t.height() * 0.12, w * 0.6, t.height() * 0.55),
                      200 * 16, 140 * 16);
            p.setBrush(QColor("#a0a0a0"));
            p.drawEllipse(QPointF(t.center().x() + w * 0.22, t.top() + t.height() * 0.45), w * 0.07, w * 0.07);
        }
    }
    p.restore();
}

void dressFace(DrawContext& ctx, const QJsonObject& op, const Anchors& a, const QColor& hair) {
    QPainter& p = ctx.painter;
    const QRectF headBox = a.head;
    // A turned head's face sits off the head's middle, its eyes closer together.
    const double head = headBox.width(), cx = headBox.center().x() + a.faceShift;
    // A face is treated as turned whenever `faceShift` is nonzero.
    const bool turned = a.faceShift != 0;
    const double eyeY = headBox.top() + head * 0.55;
    p.save();
    if (flag(op, "glasses")) {
        p.setPen(QPen(QColor("#202020"), std::max(a.px, head * 0.05)));
        p.setBrush(Qt::NoBrush);
        if (a.side) {
            p.drawEllipse(QPointF(headBox.left() + head * 0.72, headBox.top() + head * 0.52), head * 0.12, head * 0.13);
            p.drawLine(QPointF(headBox.left() + head * 0.6, headBox.top() + head * 0.5),
                       QPointF(headBox.left() + head * 0.3, headBox.top() + head * 0.48));
        } else {
            // On a turned face the lenses are narrower and closer together. The bridge joins their
            // inner edges: with 0.19 and 0.15 it spans 0.04 head widths on each side of `cx`.
            const double apart = turned ? 0.16 : 0.19, lens = turned ? 0.125 : 0.15;
            p.drawEllipse(QPointF(cx - head * apart, eyeY), head * lens, head * 0.13);
            p.drawEllipse(QPointF(cx + head * apart, eyeY), head * lens, head * 0.13);
            p.drawLine(QPointF(cx - head * (apart - lens), eyeY), QPointF(cx + head * (apart - lens), eyeY));
        }
    }
    // The beard and moustache are drawn in the hair colour with no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    if (flag(op, "beard")) {
        // The beard is the lower half of its rectangle, covering the chin. From the front it moves
        // with the face's shift.
        if (a.side)
            p.drawChord(QRectF(headBox.left() + head * 0.3, headBox.top() + head * 0.42, head * 0.72, head * 0.62),
                        180 * 16, 180 * 16);
        else
            p.drawChord(QRectF(headBox.left() + a.faceShift + head * 0.08, headBox.top() + head * 0.42, head * 0.84,
                               head * 0.62),
                        180 * 16, 180 * 16);
    }
    if (flag(op, "moustache")) {
        if (a.side)
            p.drawEllipse(QRectF(headBox.left() + head * 0.7, headBox.top() + head * 0.66, head * 0.28, head * 0.08));
        else
            p.drawEllipse(QRectF(cx - head * 0.2, headBox.top() + head * 0.63, head * 0.4, head * 0.08));
    }
    p.restore();
}

// `fx` is the face's centre x, and a nonzero `turn` (its sign gives the direction) narrows the eye
// spacing. The eyes and pupils are drawn before the mouth.
void face(QPainter& p, const QJsonObject& op, const QRectF& headBox, double fx, int turn, double px) {
    const double head = headBox.width();
    p.save();
    const QString look = str(op, "look");
    // By default a turned head looks the way it is turned, and a front view looks straight ahead.
    // An unrecognised "look" keeps that default.
    QPointF gaze(turn, 0);
    if (look == QLatin1String("left"))
        gaze = QPointF(-1, 0);
    else if (look == QLatin1String("right"))
        gaze = QPointF(1, 0);
    else if (look == QLatin1String("up"))
        gaze = QPointF(0, -1);
    else if (look == QLatin1String("down"))
        gaze = QPointF(0, 1);
    else if (look == QLatin1String("upLeft"))
        gaze = QPointF(-0.8, -0.7);
    else if (look == QLatin1String("upRight"))
        gaze = QPointF(0.8, -0.7);
    else if (look == QLatin1String("downLeft"))
        gaze = QPointF(-0.8, 0.7);
    else if (look == QLatin1String("downRight"))
        gaze = QPointF(0.8, 0.7);
    const QString mouth = str(op, "mouth", QStringLiteral("smile"));
    const bool laugh = mouth == QLatin1String("laugh");
    const double eyeY = headBox.top() + head * 0.55;
    for (int side : {-1, 1}) {
        const QPointF eye(fx + side * head * (turn ? 0.16 : 0.19), eyeY);
        // A laughing mouth shuts the eyes only when no "look" is given. With a look, the eyes stay
        // open so that the gaze shows.
        if (laugh && look.isEmpty()) {
            // Laughing with the eyes shut, unless the person looks somewhere.
            p.setPen(QPen(QColor("#2a2a2a"), std::max(1.2 * px, head * 0.05), Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(eye.x() - head * 0.09, eye.y() - head * 0.06, head * 0.18, head * 0.14), 20 * 16,
                      140 * 16);
            continue;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(eye, head * 0.1, head * 0.09);
        p.setBrush(QColor("#2a2a2a"));
        // The pupil moves 0.045 head widths along the gaze direction; the diagonal directions use
        // shorter components so they don't move further than straight ones.
        p.drawEllipse(eye + gaze * head * 0.045, head * 0.055, head * 0.055);
    }
    const QRectF mouthBox(fx - head * 0.18, headBox.top() + head * 0.66, head * 0.36, head * 0.2);
    // A laugh is a lower half-ellipse raised by 0.1 head widths. Any mouth other than "laugh" or
    // "open", including the default "smile", is drawn as a smile arc.
    if (laugh) {
        p.setPen(QPen(QColor("#80303a"), px));
        p.setBrush(QColor("#a03040"));
        p.drawChord(mouthBox.adjusted(0, -head * 0.1, 0, 0), 180 * 16, 180 * 16);
    } else if (mouth == QLatin1String("open")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#a03040"));
        p.drawEllipse(QRectF(fx - head * 0.07, headBox.top() + head * 0.72, head * 0.14, head * 0.1));
    } else {
        p.setPen(QPen(QColor("#a04040"), std::max(px, head * 0.05), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(fx - head * 0.16, headBox.top() + head * 0.6, head * 0.32, head * 0.2), 200 * 16, 140 * 16);
    }
    p.restore();
}

void dressHead(DrawContext& ctx, const QJsonObject& op, const Anchors& a) {
    QPainter& p = ctx.painter;
    p.save();
    // The mask is drawn before the hat, so a hat that reaches over the face covers it. A mask is
    // not drawn from behind.
    if (flag(op, "mask") && !a.back) {
        const QRectF h = a.head;
        p.setPen(line(a));
        p.setBrush(QColor("#bfe6de"));
        p.drawRoundedRect(QRectF(h.left() + (a.side ? h.width() * 0.45 : h.width() * 0.15 + a.faceShift),
                                 h.top() + h.height() * 0.58, h.width() * 0.7, h.height() * 0.32),
                          h.width() * 0.1, h.width() * 0.1);
    }
    const QString hat = str(op, "hat");
    // A hat's own colour applies unless "hatColor" is given. An empty "hat" draws nothing, and an
    // unknown one throws in `hatShape`.
    if (!hat.isEmpty()) hatShape(p, hat, colour(op, "hatColor", hatColour(hat)), a);
    p.restore();
}

void holdThings(DrawContext& ctx, const QJsonObject& op, const Anchors& a, const QColor& skin) {
    const QJsonValue hold = op.value(QStringLiteral("hold"));
    // A missing or null "hold" draws nothing.
    if (hold.isUndefined() || hold.isNull()) return;
    // The right hand is the screen-right hand of a front view: the person's own left.
    if (hold.isString() || hold.toObject().contains(QStringLiteral("icon")) ||
        hold.toObject().contains(QStringLiteral("shape"))) {
        holdOne(ctx, hold, a.hands[1], a, skin, 1);
        return;
    }
    // Otherwise the object is read as {"left": …, "right": …}. A missing side, or any other value
    // such as an array, draws nothing for that hand.
    const QJsonObject both = hold.toObject();
    holdOne(ctx, both.value(QStringLiteral("left")), a.hands[0], a, skin, -1);
    holdOne(ctx, both.value(QStringLiteral("right")), a.hands[1], a, skin, 1);
}

}  // namespace body
