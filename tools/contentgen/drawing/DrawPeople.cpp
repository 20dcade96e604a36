// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawPeople.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <cmath>
#include <map>

#include "drawing/DrawBody.h"
#include "drawing/DrawOps.h"
#include "drawing/DrawPoses.h"
#include "drawing/DrawShapes.h"
#include "drawing/ShapeRegistry.h"
#include "scene/SceneFile.h"

namespace {

using drawop::colour;
using drawop::flag;
using drawop::Op;
using drawop::str;

const QColor Outline(0, 0, 0, 90);

// How tall the person is, standing, for the height their pose takes up in the box.
double standingHeight(const QString& pose, double boxHeight) {
    if (pose == QLatin1String("sit")) return boxHeight / 0.92;
    if (pose == QLatin1String("sitSide")) return boxHeight / 0.87;
    if (pose == QLatin1String("floor") || pose == QLatin1String("crossLegged")) return boxHeight / 0.63;
    return boxHeight;
}

// The proportions of one person, in page pixels.
struct Frame {
    double H = 0, head = 0, cx = 0, top = 0;
    double bodyTop = 0, bodyH = 0, bw = 0, armW = 0;
    double hip() const { return bodyTop + bodyH - 4; }
};

// An arm from the shoulder: a named position or an angle in degrees from hanging down
// (positive away from the body).
struct Arm {
    QPolygonF path;  // shoulder, elbow, hand
    bool inFront = false;
};

// The straight arms by name: their angle from hanging down, in degrees.
const std::map<QString, double>& armAngles() {
    static const std::map<QString, double> table = {{QStringLiteral("down"), 8},    {QStringLiteral("low"), 35},
                                                    {QStringLiteral("point"), 78},  {QStringLiteral("out"), 90},
                                                    {QStringLiteral("reach"), 140}, {QStringLiteral("up"), 168}};
    return table;
}

// The arms bent or hanging by the body, drawn by arm() itself.
const QStringList shapedArms = {QStringLiteral("hold"), QStringLiteral("chest"), QStringLiteral("side")};

Arm arm(const Frame& f, const QJsonValue& how, int side) {
    const QPointF shoulder(f.cx + side * (f.bw / 2 - f.armW * 0.35), f.bodyTop + f.armW * 0.55);
    const double L = f.bodyH * 0.95;
    Arm a;
    const QString name = how.toString();
    if (name == QLatin1String("hold") || name == QLatin1String("chest")) {
        // Bent at the elbow, the hand in front of the body (holding what is drawn there).
        const double handY = f.bodyTop + f.bodyH * (name == QLatin1String("chest") ? 0.38 : 0.55);
        const QPointF elbow = shoulder + QPointF(side * f.armW * 0.45, L * 0.5);
        a.path = {shoulder, elbow, QPointF(f.cx + side * f.bw * 0.14, handY)};
        a.inFront = true;
        return a;
    }
    if (name == QLatin1String("side")) {
        // Hanging straight down beside the body, clear of it.
        const QPointF top(f.cx + side * (f.bw / 2 + f.armW * 0.5 - 2), f.bodyTop + f.armW * 0.5);
        a.path = {top, top + QPointF(0, f.bodyH * 0.45), top + QPointF(0, f.bodyH * 0.9)};
        return a;
    }
    double angle = armAngles().at(QStringLiteral("down"));
    if (how.isDouble()) {
        angle = how.toDouble();
    } else if (!how.isUndefined()) {
        const auto it = armAngles().find(name);
        if (it == armAngles().end()) throw SceneError(QStringLiteral("unknown arm position \"%1\"").arg(name));
        angle = it->second;
    }
    const double r = angle * M_PI / 180;
    const QPointF dir(side * std::sin(r), std::cos(r));
    a.path = {shoulder, shoulder + dir * L * 0.5, shoulder + dir * L};
    return a;
}

void drawArm(QPainter& p, const Arm& a, const QColor& sleeve, const QColor& skin, double width, bool finger) {
    if (finger) {
        // A pointing finger, straight on from the forearm.
        const QPointF hand = a.path.back(), along = hand - a.path[a.path.size() - 2];
        const double length = std::hypot(along.x(), along.y());
        if (length > 0) {
            const QPointF tip = hand + along / length * width * 1.3;
            p.setPen(QPen(Outline, width * 0.45 + 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(hand, tip);
            p.setPen(QPen(skin, width * 0.45, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(hand, tip);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Outline, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(a.path);
    p.setPen(QPen(sleeve, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(a.path);
    p.setPen(QPen(Outline, 1));
    p.setBrush(skin);
    p.drawEllipse(a.path.back(), width * 0.55, width * 0.55);
}

void drawLegs(QPainter& p, Op op, const Frame& f, const QString& pose) {
    const QColor legs = colour(op, "legs", QColor("#30466e"));
    const QColor skin = colour(op, "skin", QColor("#f5c9a0"));
    const QColor shoes = colour(op, "shoes", QColor("#3a2a20"));
    const bool skirt = flag(op, "skirt");
    const int dir = str(op, "facing", QStringLiteral("right")) == QLatin1String("left") ? -1 : 1;
    const double cx = f.cx, bw = f.bw, H = f.H, y0 = f.hip();
    p.setPen(QPen(Outline, 1));
    if (pose == QLatin1String("sit")) {
        // Seen from the front: the thighs come towards us, the shins hang down.
        const double thigh = H * 0.08, shin = H * 0.27;
        p.setBrush(skirt ? skin : legs);
        p.drawRoundedRect(QRectF(cx - bw * 0.45, y0 + thigh - 3, bw * 0.36, shin), 3, 3);
        p.drawRoundedRect(QRectF(cx + bw * 0.09, y0 + thigh - 3, bw * 0.36, shin), 3, 3);
        p.setBrush(legs);
        if (skirt) {
            p.drawRoundedRect(QRectF(cx - bw * 0.58, y0 - 2, bw * 1.16, thigh + 6), 5, 5);
        } else {
            p.drawRoundedRect(QRectF(cx - bw * 0.52, y0, bw * 0.5, thigh + 2), 3, 3);
            p.drawRoundedRect(QRectF(cx + bw * 0.02, y0, bw * 0.5, thigh + 2), 3, 3);
        }
        p.setBrush(shoes);
        const double sy = y0 + thigh + shin - 6;
        p.drawEllipse(QRectF(cx - bw * 0.55, sy, bw * 0.5, H * 0.045));
        p.drawEllipse(QRectF(cx + bw * 0.05, sy, bw * 0.5, H * 0.045));
    } else if (pose == QLatin1String("sitSide")) {
        // Seen from the side: the thighs run forward along the seat, the shins hang down.
        const double thighLen = H * 0.2, thick = bw * 0.46, shin = H * 0.27;
        const double kneeX = cx + dir * thighLen;
        p.setBrush(skirt ? skin : legs);
        p.drawRoundedRect(QRectF(kneeX - thick / 2, y0 + thick * 0.4, thick * 0.85, shin), 3, 3);
        p.setBrush(legs);
        QRectF thighBox(std::min(cx - dir * bw * 0.3, kneeX + dir * thick * 0.4), y0,
                        std::abs(kneeX + dir * thick * 0.4 - (cx - dir * bw * 0.3)), thick);
        p.drawRoundedRect(thighBox, thick * 0.45, thick * 0.45);
        p.setBrush(shoes);
        const double sy = y0 + thick * 0.4 + shin - H * 0.035;
        const double sw = thick * 1.3;
        p.drawEllipse(QRectF(dir > 0 ? kneeX - thick * 0.45 : kneeX + thick * 0.45 - sw, sy, sw, H * 0.045));
    } else if (pose == QLatin1String("crossLegged")) {
        // Sitting on the floor with crossed legs: the knees stick out on both sides.
        const double thick = bw * 0.45;
        p.setBrush(legs);
        p.drawRoundedRect(QRectF(cx - bw * 1.05, y0 + 1, bw * 2.1, thick), thick * 0.5, thick * 0.5);
        p.setBrush(shoes);
        p.drawEllipse(QRectF(cx - bw * 0.5, y0 + thick * 0.45, bw * 0.45, thick * 0.6));
        p.drawEllipse(QRectF(cx + bw * 0.05, y0 + thick * 0.45, bw * 0.45, thick * 0.6));
    } else if (pose == QLatin1String("floor")) {
        // Sitting on the floor, the legs stretched out to one side.
        const double len = H * 0.42, thick = bw * 0.42;
        const double endX = cx + dir * len;
        const QRectF legBox(std::min(cx - dir * bw * 0.3, endX), y0 + thick * 0.05,
                            std::abs(endX - (cx - dir * bw * 0.3)), thick);
        p.setBrush(skirt ? skin : legs);
        p.drawRoundedRect(legBox.translated(0, -thick * 0.35), thick * 0.45, thick * 0.45);
        p.drawRoundedRect(legBox, thick * 0.45, thick * 0.45);
        if (skirt) {
            p.setBrush(legs);
            p.drawRoundedRect(QRectF(std::min(cx - dir * bw * 0.55, cx + dir * len * 0.45), y0 - thick * 0.45,
                                     len * 0.45 + bw * 0.55, thick * 1.5),
                              thick * 0.5, thick * 0.5);
        }
        p.setBrush(shoes);
        p.drawEllipse(
            QRectF(endX - (dir > 0 ? thick * 0.2 : thick * 0.45), y0 - thick * 0.55, thick * 0.65, thick * 1.4));
    } else {
        const double legH = H * 0.43;
        if (skirt) {
            p.setBrush(skin);
            p.drawRect(QRectF(cx - bw * 0.35, y0 + 4, bw * 0.25, legH));
            p.drawRect(QRectF(cx + bw * 0.1, y0 + 4, bw * 0.25, legH));
            p.setBrush(legs);
            p.drawPolygon(QPolygonF{QPointF(cx - bw * 0.5, y0 + 2), QPointF(cx + bw * 0.5, y0 + 2),
                                    QPointF(cx + bw * 0.7, y0 + 4 + legH * 0.45),
                                    QPointF(cx - bw * 0.7, y0 + 4 + legH * 0.45)});
        } else {
            p.setBrush(legs);
            p.drawRoundedRect(QRectF(cx - bw * 0.48, y0, bw * 0.44, legH + 4), 3, 3);
            p.drawRoundedRect(QRectF(cx + bw * 0.04, y0, bw * 0.44, legH + 4), 3, 3);
        }
        p.setBrush(shoes);
        const double sy = y0 + 4 + legH - 2;
        p.drawEllipse(QRectF(cx - bw * 0.62, sy, bw * 0.55, H * 0.05));
        p.drawEllipse(QRectF(cx + bw * 0.07, sy, bw * 0.55, H * 0.05));
    }
}

// "turn": the head turned towards one side (a three-quarter view): -1 left, 1 right, 0 facing
// us (and always 0 from behind). The face moves over by TurnShift of the head's width.
constexpr double TurnShift = 0.15;
int headTurn(Op op) {
    if (str(op, "view") == QLatin1String("back")) return 0;
    const QString to = str(op, "turn");
    return to == QLatin1String("left") ? -1 : to == QLatin1String("right") ? 1 : 0;
}

void drawHead(DrawContext& ctx, Op op, const Frame& f) {
    QPainter& p = ctx.painter;
    const QColor skin = colour(op, "skin", QColor("#f5c9a0"));
    const QColor hair = colour(op, "hair", QColor("#6b3e1e"));
    const QString style = str(op, "hairStyle", QStringLiteral("short"));
    const bool back = str(op, "view") == QLatin1String("back");
    const double head = f.head, cx = f.cx;
    const QRectF headBox(cx - head / 2, f.top, head, head);
    // Turned, the face moves that way, the near ear is hidden and the hair covers the back of
    // the head.
    const int turn = headTurn(op);
    const double fx = cx + turn * head * TurnShift;
    p.setPen(QPen(Outline, 1));
    if (style == QLatin1String("long") && !back) {
        p.setBrush(hair);
        p.drawRoundedRect(QRectF(headBox.left() - head * 0.1, headBox.top() + head * 0.1, head * 1.2, head * 1.15),
                          head * 0.3, head * 0.3);
    }
    // ears
    p.setBrush(skin);
    if (!turn) {
        p.drawEllipse(QRectF(headBox.left() - head * 0.07, headBox.top() + head * 0.45, head * 0.16, head * 0.22));
        p.drawEllipse(QRectF(headBox.right() - head * 0.09, headBox.top() + head * 0.45, head * 0.16, head * 0.22));
    }
    if (style == QLatin1String("pigtails")) {
        p.setBrush(hair);
        p.drawEllipse(QRectF(headBox.left() - head * 0.32, headBox.top() + head * 0.35, head * 0.3, head * 0.5));
        p.drawEllipse(QRectF(headBox.right() + head * 0.02, headBox.top() + head * 0.35, head * 0.3, head * 0.5));
    }
    if (style == QLatin1String("bun")) {
        p.setBrush(hair);
        p.drawEllipse(QRectF(cx - head * 0.22, headBox.top() - head * 0.25, head * 0.44, head * 0.4));
    }
    if (back) {
        p.setBrush(hair);
        p.drawEllipse(headBox);
        if (style == QLatin1String("long"))
            p.drawRoundedRect(QRectF(headBox.left() - head * 0.05, headBox.top() + head * 0.5, head * 1.1, head * 0.85),
                              head * 0.3, head * 0.3);
        return;
    }
    p.setBrush(skin);
    p.drawEllipse(headBox);
    if (style != QLatin1String("bald")) {
        p.setBrush(hair);
        p.drawChord(headBox.adjusted(-1, -2, 1, head * 0.1), 0, 180 * 16);
        if (turn) {
            // the back of the head, away from the face, down to the ear
            const QRectF nape(turn > 0 ? headBox.left() - 1 : headBox.right() - head * 0.36, headBox.top() - 1,
                              head * 0.37, head * 0.85);
            p.drawChord(nape, turn > 0 ? 90 * 16 : -90 * 16, 180 * 16);
        }
    }
    if (turn) {
        // the one ear seen, on the far cheek, in front of the hair
        p.setBrush(skin);
        p.drawEllipse(QRectF(turn > 0 ? headBox.left() + head * 0.1 : headBox.right() - head * 0.26,
                             headBox.top() + head * 0.47, head * 0.16, head * 0.2));
    }
    if (style == QLatin1String("bald")) {
        p.setBrush(hair);
        p.drawChord(headBox.adjusted(-1, head * 0.15, 1, 0), 150 * 16, 60 * 16);
        p.drawChord(headBox.adjusted(-1, head * 0.15, 1, 0), -30 * 16, 60 * 16);
    }

    body::face(p, op, headBox, fx, turn, 1);
}

}  // namespace

namespace draw {

// The poses a front or back view is built for; the others (walking, running, riding ...) and
// every side view take the jointed figure.
static bool frontPose(const QString& pose) {
    static const QStringList poses = {QStringLiteral("stand"), QStringLiteral("sit"),         QStringLiteral("sitSide"),
                                      QStringLiteral("floor"), QStringLiteral("crossLegged"), QStringLiteral("lie")};
    return poses.contains(pose);
}

void person(DrawContext& ctx, const QJsonObject& op, const QRectF& b) {
    QPainter& p = ctx.painter;
    const QString pose = str(op, "pose", QStringLiteral("stand"));
    if (!frontPose(pose) || str(op, "view") == QLatin1String("side")) {
        posed(ctx, op, b);
        return;
    }
    const QColor skin = colour(op, "skin", QColor("#f5c9a0"));
    const QColor shirt = colour(op, "shirt", QColor("#3a80d0"));
    p.save();
    QRectF box = b;
    if (pose == QLatin1String("lie")) {
        // Drawn standing in a frame turned a quarter: the head lies to the left (or "headRight").
        p.translate(b.center());
        p.rotate(flag(op, "headRight") ? 90 : -90);
        box = QRectF(-b.height() / 2, -b.width() / 2, b.height(), b.width());
    }
    Frame f;
    f.H = pose == QLatin1String("lie") ? box.height() : standingHeight(pose, box.height());
    f.head = f.H * 0.17;
    f.bw = f.head * 1.22;
    f.armW = f.bw * 0.26;
    f.top = box.top();
    f.bodyTop = f.top + f.head + f.H * 0.01;
    f.bodyH = f.H * 0.36;
    const int dir = str(op, "facing", QStringLiteral("right")) == QLatin1String("left") ? -1 : 1;
    if (pose == QLatin1String("sitSide") || pose == QLatin1String("floor"))
        f.cx = dir > 0 ? box.left() + f.bw / 2 + f.armW + 2 : box.right() - f.bw / 2 - f.armW - 2;
    else
        f.cx = box.center().x();

    const QJsonValue armLeft =
        op.contains(QStringLiteral("armLeft")) ? op.value(QStringLiteral("armLeft")) : op.value(QStringLiteral("arms"));
    const QJsonValue armRight = op.contains(QStringLiteral("armRight")) ? op.value(QStringLiteral("armRight"))
                                                                        : op.value(QStringLiteral("arms"));
    Arm left = arm(f, armLeft, -1), right = arm(f, armRight, 1);
    if (str(op, "view") == QLatin1String("back")) left.inFront = right.inFront = false;
    const QColor sleeve = shirt.darker(110);

    // "finger": "left" or "right" points with that hand.
    const bool fingerLeft = str(op, "finger") == QLatin1String("left"),
               fingerRight = str(op, "finger") == QLatin1String("right");
    drawLegs(p, op, f, pose);
    if (!left.inFront) drawArm(p, left, sleeve, skin, f.armW, fingerLeft);
    if (!right.inFront) drawArm(p, right, sleeve, skin, f.armW, fingerRight);
    // body
    p.setPen(QPen(Outline, 1));
    p.setBrush(shirt);
    p.drawRoundedRect(QRectF(f.cx - f.bw / 2, f.bodyTop, f.bw, f.bodyH), f.bw * 0.2, f.bw * 0.2);
    body::Anchors at;
    at.head = QRectF(f.cx - f.head / 2, f.top, f.head, f.head);
    at.torso = QRectF(f.cx - f.bw / 2, f.bodyTop, f.bw, f.bodyH);
    at.hands[0] = left.path.back();
    at.hands[1] = right.path.back();
    at.height = f.H;
    at.handRadius = f.armW * 0.55;
    at.back = str(op, "view") == QLatin1String("back");
    at.faceShift = headTurn(op) * f.head * TurnShift;
    body::dressBody(ctx, op, at);
    drawHead(ctx, op, f);
    if (!at.back) body::dressFace(ctx, op, at, colour(op, "hair", QColor("#6b3e1e")));
    body::dressHead(ctx, op, at);
    if (left.inFront) drawArm(p, left, sleeve, skin, f.armW, fingerLeft);
    if (right.inFront) drawArm(p, right, sleeve, skin, f.armW, fingerRight);
    body::holdThings(ctx, op, at, skin);
    p.restore();
}

// The older "figure" options, read as a person's: "bald" is a hair style; the arms hang beside
// the body unless they are "up".
void figure(DrawContext& ctx, const QJsonObject& op, const QRectF& box) {
    QJsonObject person = op;
    if (flag(op, "bald")) person.insert(QStringLiteral("hairStyle"), QStringLiteral("bald"));
    if (!op.contains(QStringLiteral("arms"))) person.insert(QStringLiteral("arms"), QStringLiteral("side"));
    draw::person(ctx, person, box);
}

void registerPeopleShapes(ShapeRegistry& r) {
    // A person in a jointed pose or a side view is drawn by the pose drawing, so it takes its keys.
    // An arm by name or by its angle from hanging down (degrees); a jointed pose's arms as for "pose".
    const scene::ValueType oneArm = type::either({type::choice(shapedArms +
                                                               [] {
                                                                   QStringList names;
                                                                   for (const auto& [name, angle] : armAngles())
                                                                       names << name;
                                                                   return names;
                                                               }()),
                                                  type::number(-360, 360)});
    const scene::ValueType arms = type::either({oneArm, type::numberRows(-360, 360)});
    std::vector<Key> keys = {
        {"pose", type::choice(QStringList{"stand", "sit", "sitSide", "floor", "crossLegged", "lie"} + jointedPoses())},
        "view",
        "facing",
        "headRight",
        {"arms", arms},
        {"armLeft", oneArm},
        {"armRight", oneArm},
        "finger",
        "look",
        "turn",
        "mouth",
        "skin",
        "hair",
        "hairStyle",
        "shirt",
        "legs",
        "shoes",
        "skirt",
        "flip",
        "rotate",
        "torso",
        "legPose",
        "clip",
        "only"};
    for (const Key& k : body::optionKeys()) keys.push_back(k);
    r.add(QStringLiteral("person"), person, keys,
          QStringLiteral("a person standing on the box's bottom: \"pose\" stand, sit, sitSide, floor, crossLegged, "
                         "lie or a jointed pose; arms by name or angle; clothes, hats and what the hands hold"));
    keys.push_back("bald");
    r.add(QStringLiteral("figure"), figure, keys, QStringLiteral("a person under the older name (\"bald\": true)"));
}

}  // namespace draw
