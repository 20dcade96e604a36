// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawPoses.h"
#include "drawing/DrawBody.h"
#include "drawing/DrawOps.h"
#include "drawing/ShapeRegistry.h"

#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <array>
#include <cmath>
#include <map>

#include "scene/SceneFile.h"

namespace {

using drawop::colour;

// Angles are degrees from straight down, turning toward +x (the way a side view faces):
// 0 hangs down, 90 points forward, 180 points up, -90 points back.
QPointF dir(double degrees) {
    const double a = degrees * M_PI / 180;
    return {std::sin(a), std::cos(a)};
}

// A pose in figure units (the standing figure is about 1 high). Index 0 of the limbs is the
// screen-right limb of a front or back view and the near limb of a side view; index 1 the other.
struct Pose {
    QString view = QStringLiteral("front");  // front, back or side (facing +x)
    double torso = 0;                        // lean of the spine, positive forward
    double arm[2][2] = {{8, 4}, {-8, -4}};   // upper arm, forearm
    double leg[2][2] = {{3, 2}, {-3, -2}};   // thigh, shin
    double thigh[2] = {1, 1};                // thigh length factor (foreshortened when seated)
    double rotate = 0;                       // whole figure
};

// A pose of the table below: the view, the lean of the spine, the arms' and the legs' angles
// ([upper, lower] for the near and the far limb), the thighs' length, the whole figure's turn.
Pose made(const char* view, double torso, std::array<double, 4> arm, std::array<double, 4> leg,
          std::array<double, 2> thigh = {1, 1}, double rotate = 0) {
    Pose p;
    p.view = QLatin1String(view);
    p.torso = torso;
    p.arm[0][0] = arm[0], p.arm[0][1] = arm[1], p.arm[1][0] = arm[2], p.arm[1][1] = arm[3];
    p.leg[0][0] = leg[0], p.leg[0][1] = leg[1], p.leg[1][0] = leg[2], p.leg[1][1] = leg[3];
    p.thigh[0] = thigh[0], p.thigh[1] = thigh[1];
    p.rotate = rotate;
    return p;
}

// Every pose by its name.
const std::map<QString, Pose>& presets() {
    static const std::map<QString, Pose> table = {
        {QStringLiteral("stand"), Pose()},
        {QStringLiteral("walk"), made("side", 3, {-22, -8, 24, 50}, {24, 6, -20, -34})},
        {QStringLiteral("carry"), made("side", 3, {6, 0, 22, 45}, {24, 6, -20, -34})},
        {QStringLiteral("wave"), made("side", 3, {150, 175, 18, 35}, {24, 6, -20, -34})},
        {QStringLiteral("run"), made("side", 14, {-45, 20, 60, 130}, {55, -5, -30, -80})},
        {QStringLiteral("point"), made("front", 0, {118, 128, -10, -4}, {3, 2, -3, -2})},
        {QStringLiteral("write"), made("front", 0, {14, -80, -14, 80}, {8, 2, -8, -2}, {0.25, 0.25})},
        {QStringLiteral("sit"), made("front", 0, {10, -40, -10, 40}, {8, 2, -8, -2}, {0.25, 0.25})},
        {QStringLiteral("climb"), made("back", 0, {160, 178, -150, -172}, {4, 0, -30, 10}, {1, 0.7})},
        {QStringLiteral("hold"), made("side", 6, {75, 95, 95, 115}, {12, 2, -10, -8})},
        {QStringLiteral("fall"), made("side", 0, {140, 100, -150, -120}, {25, 60, -20, 15}, {1, 1}, 62)},
        {QStringLiteral("ride"), made("side", 6, {40, 85, 48, 92}, {78, 12, 72, 8})},
        {QStringLiteral("crawl"), made("side", 78, {-2, 4, 6, 10}, {4, -88, -6, -92})},
        {QStringLiteral("step"), made("side", 8, {62, 100, -15, -5}, {68, 2, -12, -28})},
        {QStringLiteral("stretch"), made("front", 0, {150, 168, -150, -168}, {3, 2, -3, -2})},
        // On a climbing wall, seen from behind: one hand high on a hold, the other out on a hold
        // at the shoulder's height, one foot stepped up high on the side, the other low.
        {QStringLiteral("climbWall"), made("back", 0, {160, 172, -105, -165}, {105, 15, -12, -4})},
        // Climbing over a wall, seen from behind astride its top: both hands down on the top at
        // the sides, one leg swung over (the thigh along the top, the shin down the far side),
        // the other still hanging down this side.
        {QStringLiteral("climbOver"), made("back", 0, {30, 10, -30, -10}, {95, 10, -8, -2})},
        // The front crawl, lying along the water: the near arm swung forward over the surface,
        // the far arm reaching ahead in the water, the legs stretched out behind.
        {QStringLiteral("swim"), made("side", 90, {165, 115, 95, 92}, {-96, -86, -84, -92})},
        // A fencer's lunge: the front knee bent over its foot, the back leg straight, the sword
        // arm straight forward at the shoulder's height, the back arm raised behind.
        {QStringLiteral("lunge"), made("side", 12, {88, 90, -115, 175}, {82, 2, -58, -58})},
        // A racing cyclist: bent low over the bars, hands forward on them, one foot down on its
        // pedal, the other knee up.
        {QStringLiteral("cycle"), made("side", 70, {31, 54, 26, 58}, {30, 4, 56, -50})},
        // A jockey crouched over a racehorse's neck: the back flat, the hands forward low on the
        // reins, the knees high on short stirrups.
        {QStringLiteral("jockey"), made("side", 72, {25, 60, 35, 70}, {100, -25, 95, -30})},
    };
    return table;
}

Pose preset(const QString& name) {
    const auto it = presets().find(name);
    if (it == presets().end()) throw SceneError(QStringLiteral("unknown pose \"%1\"").arg(name));
    return it->second;
}

struct Joints {
    QPointF hip, shoulder, head;
    QPointF shoulders[2], elbows[2], hands[2], hips[2], knees[2], ankles[2];
};

constexpr double Torso = 0.32, Neck = 0.02, HeadR = 0.08, Upper = 0.15, Fore = 0.14, Thigh = 0.23, Shin = 0.22;

Joints joints(const Pose& p) {
    Joints j;
    const double t = p.torso * M_PI / 180;
    const QPointF up(std::sin(t), -std::cos(t)), across(std::cos(t), std::sin(t));
    const bool side = p.view == QLatin1String("side");
    j.hip = {0, 0};
    j.shoulder = j.hip + up * Torso;
    j.head = j.shoulder + up * (Neck + HeadR);
    for (int k = 0; k < 2; ++k) {
        const double s = k == 0 ? 1 : -1;
        j.shoulders[k] = j.shoulder + (side ? QPointF() : across * 0.085 * s) - up * 0.02;
        j.hips[k] = j.hip + (side ? QPointF() : across * 0.048 * s);
        j.elbows[k] = j.shoulders[k] + dir(p.arm[k][0]) * Upper;
        j.hands[k] = j.elbows[k] + dir(p.arm[k][1]) * Fore;
        j.knees[k] = j.hips[k] + dir(p.leg[k][0]) * Thigh * p.thigh[k];
        j.ankles[k] = j.knees[k] + dir(p.leg[k][1]) * Shin;
    }
    return j;
}

class Painter {
public:
    Painter(QPainter& painter, double scale) : p(painter), px(1.0 / scale) {}

    void limb(const QPointF& a, const QPointF& b, const QPointF& c, double width, const QColor& fill) {
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(b);
        path.lineTo(c);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 110), width + 2 * px, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    void blob(const QRectF& r, const QColor& fill) {
        p.setPen(QPen(QColor(0, 0, 0, 110), px));
        p.setBrush(fill);
        p.drawEllipse(r);
    }
    void dot(const QPointF& c, double r, const QColor& fill) { blob(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), fill); }

    QPainter& p;
    double px;
};

// The face seen from the side, facing +x: the eye ("look" up or down raises or lowers it), the
// nose, and the mouth ("mouth" smile, open or laugh).
void profile(Painter& d, const QJsonObject& op, const QPointF& c, double r, const QColor& skin) {
    const QString look = op.value(QStringLiteral("look")).toString();
    const QString mouth = op.value(QStringLiteral("mouth")).toString(QStringLiteral("smile"));
    const double lift = look.startsWith(QLatin1String("up"))     ? -0.18
                        : look.startsWith(QLatin1String("down")) ? 0.15
                                                                 : 0;
    d.p.setPen(Qt::NoPen);
    d.p.setBrush(Qt::white);
    d.p.drawEllipse(QPointF(c.x() + r * 0.47, c.y() + r * 0.02), r * 0.2, r * 0.18);
    d.p.setBrush(QColor("#2a2a2a"));
    d.p.drawEllipse(QPointF(c.x() + r * 0.55, c.y() + r * (0.03 + lift * 0.5)), r * 0.12, r * 0.12);
    d.p.setBrush(skin);
    d.p.setPen(QPen(QColor(0, 0, 0, 110), d.px));
    d.p.drawEllipse(QRectF(c.x() + r * 0.8, c.y(), r * 0.35, r * 0.3));
    const QPointF lips(c.x() + r * 0.62, c.y() + r * 0.55);
    if (mouth == QLatin1String("open") || mouth == QLatin1String("laugh")) {
        d.p.setPen(QPen(QColor("#80303a"), d.px));
        d.p.setBrush(QColor("#a03040"));
        const double w = mouth == QLatin1String("laugh") ? 0.36 : 0.22;
        d.p.drawChord(QRectF(lips.x() - r * w * 0.6, lips.y() - r * 0.14, r * w, r * 0.32), 90 * 16, 180 * 16);
    } else {
        d.p.setPen(QPen(QColor("#a04040"), std::max(d.px, r * 0.15), Qt::SolidLine, Qt::RoundCap));
        d.p.drawLine(lips - QPointF(r * 0.17, 0), lips + QPointF(r * 0.13, -r * 0.05));
    }
}

}  // namespace

namespace draw {

void posed(DrawContext& ctx, const QJsonObject& op, const QRectF& box) {
    QPainter& qp = ctx.painter;
    const QString poseName = op.value(QStringLiteral("pose")).toString(QStringLiteral("stand"));
    Pose pose = preset(poseName);
    if (op.contains(QStringLiteral("view"))) pose.view = op.value(QStringLiteral("view")).toString();
    if (op.contains(QStringLiteral("rotate"))) pose.rotate = op.value(QStringLiteral("rotate")).toDouble();
    if (op.contains(QStringLiteral("torso"))) pose.torso = op.value(QStringLiteral("torso")).toDouble();
    // "arms" / "legPose": [[upper, lower], [upper, lower]] to change a preset.
    const auto readLimbs = [&](const char* key, double(&limb)[2][2]) {
        const QJsonArray a = op.value(QLatin1String(key)).toArray();
        for (int k = 0; k < 2 && k < a.size(); ++k)
            for (int s = 0; s < 2 && s < a[k].toArray().size(); ++s) limb[k][s] = a[k].toArray()[s].toDouble();
    };
    readLimbs("arms", pose.arm);
    readLimbs("legPose", pose.leg);

    const QColor skin = colour(op, "skin", QColor("#f5c9a0"));
    const QColor hair = colour(op, "hair", QColor("#6b3e1e"));
    const QColor shirt = colour(op, "shirt", QColor("#3a80d0"));
    const QColor legs = colour(op, "legs", QColor("#30466e"));
    const QColor shoes = colour(op, "shoes", poseName == QLatin1String("swim") ? skin : QColor("#3a2a20"));
    const bool skirt = op.value(QStringLiteral("skirt")).toBool(false);
    // A ballet dancer: "tutu" (a colour) spreads a stiff net skirt flat around the hips; "pointe"
    // stretches each foot down along its shin, the dancer on the tips of her toes.
    const bool tutu = op.contains(QStringLiteral("tutu"));
    const QColor tutuColour = colour(op, "tutu", QColor("#f8c8dc"));
    // A swimmer's feet are stretched the same way, bare unless "shoes" says otherwise.
    const bool pointe = op.value(QStringLiteral("pointe")).toBool(poseName == QLatin1String("swim"));
    const bool longHair = op.value(QStringLiteral("hairStyle")).toString() == QLatin1String("long");
    const bool side = pose.view == QLatin1String("side"), back = pose.view == QLatin1String("back");

    const Joints j = joints(pose);
    QTransform turn;
    turn.rotate(pose.rotate);
    // What the figure covers, to fit it into the box.
    QRectF bounds;
    auto cover = [&](const QPointF& c, double r) {
        const QRectF one = turn.mapRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
        bounds = bounds.isNull() ? one : bounds.united(one);
    };
    cover(j.head, HeadR + 0.015);
    cover(j.hip, 0.09);
    for (int k = 0; k < 2; ++k) {
        cover(j.shoulders[k], 0.05);
        cover(j.hands[k], 0.035);
        cover(j.knees[k], 0.045);
        cover(j.ankles[k] + (side ? QPointF(0.03, 0.02) : QPointF(0, 0.015)), 0.045);
        if (pointe) {
            // The pointed foot reaches further down along the shin than a flat shoe.
            const QPointF along = j.ankles[k] - j.knees[k];
            cover(j.ankles[k] + along / std::hypot(along.x(), along.y()) * 0.075, 0.004);
        }
    }
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());

    qp.save();
    qp.setRenderHint(QPainter::Antialiasing);
    // "clip": a page box outside which nothing is drawn (a person behind a desk).
    if (op.contains(QStringLiteral("clip")))
        qp.setClipRect(scene::readBox(op.value(QStringLiteral("clip")), QStringLiteral("pose")), Qt::IntersectClip);
    // "only": "arms" draws just the arms (over what lies in front of the person), "body" all but them.
    const QString only = op.value(QStringLiteral("only")).toString();
    const bool drawArms = only != QLatin1String("body"), drawBody = only != QLatin1String("arms");
    if (op.value(QStringLiteral("flip")).toBool(false)) {
        qp.translate(box.center().x() * 2, 0);
        qp.scale(-1, 1);
    }
    qp.translate(box.center().x() - scale * bounds.center().x(), box.bottom() - scale * bounds.bottom());
    qp.scale(scale, scale);
    qp.rotate(pose.rotate);
    Painter d(qp, scale);

    const double armW = 0.058, legW = 0.075;
    // Where clothes, hat and held things go: the screen-left hand first (the far hand of a side view).
    body::Anchors at;
    at.head = QRectF(j.head.x() - HeadR, j.head.y() - HeadR, 2 * HeadR, 2 * HeadR);
    at.hands[0] = j.hands[1];
    at.hands[1] = j.hands[0];
    at.height = 1;
    at.px = d.px;
    at.handRadius = 0.03;
    at.back = back;
    at.side = side;
    auto arm = [&](int k, const QColor& c) {
        if (!drawArms) return;
        d.limb(j.shoulders[k], j.elbows[k], j.hands[k], armW, c);
        d.dot(j.hands[k], 0.03, skin);
    };
    auto leg = [&](int k, const QColor& c) {
        if (!drawBody) return;
        d.limb(j.hips[k], j.knees[k], j.ankles[k], legW * (skirt ? 0.8 : 1), skirt ? skin : c);
        if (pointe) {
            // The foot continues the shin to a point: a slipper as long as a foot, narrow at the toe.
            const QPointF along = j.ankles[k] - j.knees[k];
            const QPointF u = along / std::hypot(along.x(), along.y()), n(-u.y(), u.x());
            const QPointF a = j.ankles[k] - u * 0.01, t = j.ankles[k] + u * 0.075;
            d.p.setPen(QPen(QColor(0, 0, 0, 110), d.px));
            d.p.setBrush(shoes);
            d.p.drawPolygon(QPolygonF{a + n * 0.026, t + n * 0.012, t - n * 0.012, a - n * 0.026});
        } else if (side) {
            const QPointF heel = j.ankles[k] + QPointF(-0.02, 0.0);
            d.blob(QRectF(heel.x() - 0.015, heel.y() - 0.03, 0.1, 0.05), shoes);
        } else {
            const double out = k == 0 ? 0.01 : -0.01;
            d.blob(QRectF(j.ankles[k].x() - 0.045 + out, j.ankles[k].y() - 0.025, 0.09, 0.05), shoes);
        }
    };
    auto torsoShape = [&]() {
        if (!drawBody) return;
        qp.save();
        qp.translate((j.shoulder + j.hip) / 2);
        qp.rotate(pose.torso);
        const double w = side ? 0.13 : 0.2, len = Torso + 0.03;
        d.p.setPen(QPen(QColor(0, 0, 0, 110), d.px));
        d.p.setBrush(shirt);
        d.p.drawRoundedRect(QRectF(-w / 2, -len / 2 - 0.01, w, len), w * 0.3, w * 0.3);
        body::Anchors torsoAt = at;
        torsoAt.torso = QRectF(-w / 2, -len / 2 - 0.01, w, len);
        body::dressBody(ctx, op, torsoAt);
        if (skirt) {
            const double a = side ? 0.07 : 0.1, b = side ? 0.12 : 0.16;
            d.p.setBrush(legs);
            d.p.drawPolygon(QPolygonF{QPointF(-a, len / 2 - 0.06), QPointF(a, len / 2 - 0.06),
                                      QPointF(b, len / 2 + 0.16), QPointF(-b, len / 2 + 0.16)});
        }
        if (tutu) {
            // Two layers of net standing out level from the hips, the upper one a little lighter.
            const double spread = side ? 0.2 : 0.24, y = len / 2 - 0.04;
            d.p.setPen(QPen(tutuColour.darker(130), d.px));
            d.p.setBrush(tutuColour);
            d.p.drawEllipse(QRectF(-spread, y - 0.02, 2 * spread, 0.07));
            d.p.setBrush(tutuColour.lighter(108));
            d.p.drawEllipse(QRectF(-spread * 0.82, y - 0.04, 2 * spread * 0.82, 0.055));
        }
        qp.restore();
    };
    auto headShape = [&]() {
        if (!drawBody) return;
        const QPointF c = j.head;
        const double r = HeadR;
        const QRectF h(c.x() - r, c.y() - r, 2 * r, 2 * r);
        // neck
        d.limb(j.shoulder, j.shoulder, c, 0.05, skin);
        if (longHair) {
            d.p.setPen(QPen(QColor(0, 0, 0, 90), d.px));
            d.p.setBrush(hair);
            if (side)
                d.p.drawRoundedRect(QRectF(c.x() - r * 1.15, c.y() - r * 0.6, r * 1.3, r * 2.4), r * 0.4, r * 0.4);
            else
                d.p.drawRoundedRect(QRectF(c.x() - r * 1.2, c.y() - r * 0.6, r * 2.4, r * 2.3), r * 0.5, r * 0.5);
        }
        if (back) {
            d.blob(h, hair);
            body::dressHead(ctx, op, at);
            return;
        }
        d.blob(h, skin);
        d.p.setPen(Qt::NoPen);
        d.p.setBrush(hair);
        if (side) {
            d.p.drawChord(h.adjusted(-0.006, -0.008, 0.004, 0.006), 70 * 16, 190 * 16);
        } else {
            d.p.drawChord(h.adjusted(-0.006, -0.01, 0.006, r * 0.1), 0, 180 * 16);
        }
        if (side)
            profile(d, op, c, r, skin);
        else
            body::face(d.p, op, h, c.x(), 0, d.px);
        body::dressFace(ctx, op, at, hair);
        body::dressHead(ctx, op, at);
    };

    if (side) {
        arm(1, shirt.darker(125));
        leg(1, legs.darker(125));
        leg(0, legs);
        torsoShape();
        headShape();
        arm(0, shirt.darker(108));
    } else {
        leg(1, legs);
        leg(0, legs);
        torsoShape();
        arm(0, shirt.darker(108));
        arm(1, shirt.darker(108));
        headShape();
    }
    if (drawArms) body::holdThings(ctx, op, at, skin);
    qp.restore();
}

QStringList jointedPoses() {
    QStringList names;
    for (const auto& [name, pose] : presets()) names << name;
    return names;
}

void registerPoseShapes(ShapeRegistry& r) {
    std::vector<Key> keys = {{"pose", type::choice(jointedPoses())},
                             "view",
                             "flip",
                             "rotate",
                             "torso",
                             {"arms", type::numberRows(-360, 360)},
                             "legPose",
                             "clip",
                             "only",
                             "skin",
                             "hair",
                             "hairStyle",
                             "shirt",
                             "legs",
                             "shoes",
                             "skirt",
                             "tutu",
                             "pointe",
                             "look",
                             "mouth"};
    for (const Key& k : body::optionKeys()) keys.push_back(k);
    r.add(QStringLiteral("pose"), posed, keys,
          QStringLiteral("a jointed person walking, running, pointing, writing, climbing, holding, falling, riding, "
                         "crawling, stepping, stretching, waving, carrying, climbing a wall or over one, swimming, "
                         "lunging, cycling or riding a racehorse"));
}

}  // namespace draw
