// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawPoses.h"
#include "DrawBody.h"
#include "DrawOps.h"
#include "ShapeRegistry.h"

#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <map>

#include "SceneFile.h"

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

Pose preset(const QString& name) {
    Pose p;
    auto set = [](double(&limb)[2][2], double a0, double a1, double b0, double b1) {
        limb[0][0] = a0, limb[0][1] = a1, limb[1][0] = b0, limb[1][1] = b1;
    };
    if (name == QLatin1String("walk") || name == QLatin1String("carry") || name == QLatin1String("wave")) {
        p.view = QStringLiteral("side");
        p.torso = 3;
        set(p.arm, -22, -8, 24, 50);
        set(p.leg, 24, 6, -20, -34);
        if (name == QLatin1String("carry")) set(p.arm, 6, 0, 22, 45);
        if (name == QLatin1String("wave")) set(p.arm, 150, 175, 18, 35);
    } else if (name == QLatin1String("run")) {
        p.view = QStringLiteral("side");
        p.torso = 14;
        set(p.arm, -45, 20, 60, 130);
        set(p.leg, 55, -5, -30, -80);
    } else if (name == QLatin1String("point")) {
        set(p.arm, 118, 128, -10, -4);
    } else if (name == QLatin1String("write") || name == QLatin1String("sit")) {
        p.thigh[0] = p.thigh[1] = 0.25;
        set(p.leg, 8, 2, -8, -2);
        if (name == QLatin1String("write"))
            set(p.arm, 14, -80, -14, 80);
        else
            set(p.arm, 10, -40, -10, 40);
    } else if (name == QLatin1String("climb")) {
        p.view = QStringLiteral("back");
        set(p.arm, 160, 178, -150, -172);
        set(p.leg, 4, 0, -30, 10);
        p.thigh[1] = 0.7;
    } else if (name == QLatin1String("hold")) {
        p.view = QStringLiteral("side");
        p.torso = 6;
        set(p.arm, 75, 95, 95, 115);
        set(p.leg, 12, 2, -10, -8);
    } else if (name == QLatin1String("fall")) {
        p.view = QStringLiteral("side");
        p.torso = 0;
        set(p.arm, 140, 100, -150, -120);
        set(p.leg, 25, 60, -20, 15);
        p.rotate = 62;
    } else if (name == QLatin1String("ride")) {
        p.view = QStringLiteral("side");
        p.torso = 6;
        set(p.arm, 40, 85, 48, 92);
        set(p.leg, 78, 12, 72, 8);
    } else if (name == QLatin1String("crawl")) {
        p.view = QStringLiteral("side");
        p.torso = 78;
        set(p.arm, -2, 4, 6, 10);
        set(p.leg, 4, -88, -6, -92);
    } else if (name == QLatin1String("step")) {
        p.view = QStringLiteral("side");
        p.torso = 8;
        set(p.arm, 62, 100, -15, -5);
        set(p.leg, 68, 2, -12, -28);
    } else if (name == QLatin1String("stretch")) {
        set(p.arm, 150, 168, -150, -168);
    } else if (name == QLatin1String("climbWall")) {
        // On a climbing wall, seen from behind: one hand high on a hold, the other out on a hold
        // at the shoulder's height, one foot stepped up high on the side, the other low.
        p.view = QStringLiteral("back");
        set(p.arm, 160, 172, -105, -165);
        set(p.leg, 105, 15, -12, -4);
    } else if (name == QLatin1String("climbOver")) {
        // Climbing over a wall, seen from behind astride its top: both hands down on the top at
        // the sides, one leg swung over (the thigh along the top, the shin down the far side),
        // the other still hanging down this side.
        p.view = QStringLiteral("back");
        set(p.arm, 30, 10, -30, -10);
        set(p.leg, 95, 10, -8, -2);
    } else if (name == QLatin1String("swim")) {
        // The front crawl, lying along the water: the near arm swung forward over the surface,
        // the far arm reaching ahead in the water, the legs stretched out behind.
        p.view = QStringLiteral("side");
        p.torso = 90;
        set(p.arm, 165, 115, 95, 92);
        set(p.leg, -96, -86, -84, -92);
    } else if (name == QLatin1String("lunge")) {
        // A fencer's lunge: the front knee bent over its foot, the back leg straight, the sword
        // arm straight forward at the shoulder's height, the back arm raised behind.
        p.view = QStringLiteral("side");
        p.torso = 12;
        set(p.arm, 88, 90, -115, 175);
        set(p.leg, 82, 2, -58, -58);
    } else if (name == QLatin1String("cycle")) {
        // A racing cyclist: bent low over the bars, hands forward on them, one foot down on its
        // pedal, the other knee up.
        p.view = QStringLiteral("side");
        p.torso = 70;
        set(p.arm, 31, 54, 26, 58);
        set(p.leg, 30, 4, 56, -50);
    } else if (name == QLatin1String("jockey")) {
        // A jockey crouched over a racehorse's neck: the back flat, the hands forward low on the
        // reins, the knees high on short stirrups.
        p.view = QStringLiteral("side");
        p.torso = 72;
        set(p.arm, 25, 60, 35, 70);
        set(p.leg, 100, -25, 95, -30);
    }
    return p;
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
    return {QStringLiteral("stand"),    QStringLiteral("walk"),  QStringLiteral("carry"),   QStringLiteral("wave"),
            QStringLiteral("run"),      QStringLiteral("point"), QStringLiteral("write"),   QStringLiteral("sit"),
            QStringLiteral("climb"),    QStringLiteral("hold"),  QStringLiteral("fall"),    QStringLiteral("ride"),
            QStringLiteral("crawl"),    QStringLiteral("step"),  QStringLiteral("stretch"), QStringLiteral("swim"),
            QStringLiteral("lunge"),    QStringLiteral("cycle"), QStringLiteral("jockey"),  QStringLiteral("climbWall"),
            QStringLiteral("climbOver")};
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
