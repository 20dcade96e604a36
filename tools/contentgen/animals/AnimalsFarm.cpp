// SPDX-License-Identifier: GPL-3.0-or-later
// The farm's grown animals standing on their four legs (the horse, the donkey, the cow, the
// sheep, the goat and the pig) and their young drawn as young ones (a short body, a big head,
// short legs, no horns, a short tail): the foal, the calf, the lamb and the piglet. A young one has its mother's
// colours (a chestnut horse, a black and white cow, a pale woolly ewe with a tan face, a pink pig).
#include "animals/AnimalKit.h"

namespace animal {

namespace {
const QColor Dark("#2a2220");
}  // namespace

void equine(const Kit& k, const QColor& fur, const QColor& hair, const Equine& e, QColor muzzle) {
    if (!muzzle.isValid()) muzzle = fur.darker(112);
    const QColor far = fur.darker(118);
    // The tail: a long fall of hair, or a foal's short tuft.
    const double tailTop = e.bodyY - e.bodyRy * 0.6;
    const double tailX = e.bodyX + k.across(e.bodyRx) * 0.95;
    if (e.tail == Equine::Flowing) {
        QPainterPath tail(k.at(tailX, tailTop));
        tail.cubicTo(k.at(tailX + 0.1, tailTop + 0.05), k.at(tailX + 0.08, tailTop + 0.4),
                     k.at(tailX + 0.06, tailTop + 0.5));
        tail.cubicTo(k.at(tailX, tailTop + 0.38), k.at(tailX, tailTop + 0.15), k.at(tailX - 0.03, tailTop + 0.08));
        tail.closeSubpath();
        k.fillPath(tail, hair);
    } else if (e.tail == Equine::Rope) {
        k.curve({tailX, tailTop}, {tailX + 0.06, tailTop + 0.05}, {tailX + 0.05, tailTop + 0.25},
                {tailX + 0.05, tailTop + 0.34}, 0.025, fur.darker(110));
        k.tilted(tailX + 0.05, tailTop + 0.38, 0.03, 0.07, 0, hair);
    } else {
        k.tilted(tailX + 0.03, tailTop + 0.09, 0.035, 0.1, -30, hair);
    }
    k.leg(e.frontLeg + 0.06, e.legTop, 0.97, e.legWidth, far, hair);
    k.leg(e.backLeg + 0.06, e.legTop, 0.97, e.legWidth, far, hair);
    k.ellipse(e.bodyX, e.bodyY, e.bodyRx, e.bodyRy, fur);
    // A rounded rump and a deep chest, so that the barrel is not a plain oval.
    k.circle(e.bodyX + k.across(e.bodyRx) * 0.6, e.bodyY - e.bodyRy * 0.02, e.bodyRy * 0.96, fur);
    k.circle(e.bodyX - k.across(e.bodyRx) * 0.62, e.bodyY + e.bodyRy * 0.05, e.bodyRy * 1.05, fur);
    // The neck rises from the chest to the head.
    const double chest = e.bodyX - k.across(e.bodyRx) * 0.75;
    k.poly({chest - 0.06, e.bodyY + 0.02, e.headX + 0.02, e.headY - 0.04, e.headX + 0.1, e.headY - 0.06, chest + 0.12,
            e.bodyY - 0.06},
           fur);
    k.leg(e.frontLeg, e.legTop + 0.04, 1.0, e.legWidth, fur, hair);
    k.leg(e.backLeg, e.legTop + 0.04, 1.0, e.legWidth, fur, hair);
    // The mane along the top of the neck.
    k.curve({e.headX + 0.07, e.headY - 0.07}, {e.headX + 0.14, e.headY - 0.02}, {chest + 0.06, e.bodyY - 0.2},
            {chest + 0.14, e.bodyY - 0.1}, e.maneWidth, hair);
    // Ears, then the long head tilted nose down, its muzzle and nostril.
    k.poly({e.headX + 0.03, e.headY - 0.05, e.headX + 0.05, e.headY - e.headRy * 2.4, e.headX + 0.08, e.headY - 0.06},
           fur.darker(110));
    k.tilted(e.headX, e.headY, e.headRx, e.headRy, 50, fur);
    const double noseX = e.headX - k.across(e.headRx) * 0.55, noseY = e.headY + e.headRx * 0.55;
    k.circle(noseX, noseY, e.headRy * 0.75, muzzle);
    k.circle(noseX - k.across(e.headRy) * 0.2, noseY, e.headRy * 0.2, Dark);
    k.eye(e.headX + k.across(e.headRy) * 0.3, e.headY - e.headRy * 0.55, e.headRy * 0.3);
}

namespace {

// A grown horse standing quietly: long legs, a long neck held up, a long mane and tail.
void horse(const Kit& k, const QJsonObject& op) {
    equine(k, coat(op, "#c06a40"), QColor("#2e2426"),
           Equine{0.56, 0.42, 0.42, 0.17, 0.44, 0.085, 0.33, 0.75, 0.15, 0.2, 0.2, 0.08, 0.07, Equine::Flowing});
}

// A foal: a short body, a big head for its size, a short brush of a mane and a tuft of a tail.
void foal(const Kit& k, const QJsonObject& op) {
    equine(k, coat(op, "#c98058"), QColor("#4a3430"),
           Equine{0.6, 0.55, 0.34, 0.18, 0.6, 0.09, 0.4, 0.76, 0.2, 0.3, 0.2, 0.09, 0.04, Equine::Tuft});
}

// The far pair of a young animal's short legs, a shade darker, a little behind the near pair.
void farLegs(const Kit& k, double top, double width, double front, double back, const QColor& far, const QColor& foot) {
    k.leg(front + 0.07, top, 0.97, width, far, foot);
    k.leg(back + 0.07, top, 0.97, width, far, foot);
}

// A calf: black and white like its mother, a big head with ears sticking out sideways, a pink
// nose, no horns and no udder, a thin tail with a tuft.
void calf(const Kit& k, const QJsonObject& op) {
    const QColor hide = coat(op, "#f0f0ee");
    const QColor patch("#4a4a50"), pink("#f08a9a");
    k.curve({0.9, 0.42}, {0.97, 0.49}, {0.95, 0.64}, {0.96, 0.74}, 0.025, hide.darker(115));
    k.circle(0.96, 0.76, 0.035, patch);
    farLegs(k, 0.56, 0.1, 0.3, 0.74, hide.darker(118), patch);
    k.ellipse(0.6, 0.52, 0.36, 0.2, hide);
    k.ellipse(0.7, 0.46, 0.12, 0.1, patch);
    k.ellipse(0.5, 0.6, 0.08, 0.07, patch);
    k.leg(0.36, 0.6, 1.0, 0.11, hide, patch);
    k.leg(0.8, 0.6, 1.0, 0.11, hide, patch);
    k.tilted(0.34, 0.15, 0.1, 0.04, 20, patch);
    k.ellipse(0.24, 0.3, 0.17, 0.19, hide);
    k.ellipse(0.28, 0.2, 0.1, 0.08, patch);
    k.tilted(0.12, 0.17, 0.09, 0.04, -20, hide.darker(108));
    k.ellipse(0.14, 0.42, 0.12, 0.08, pink);
    k.circle(0.1, 0.42, 0.018, Dark);
    k.circle(0.18, 0.42, 0.018, Dark);
    k.eye(0.2, 0.27, 0.03);
}

// A lamb: a round fleece of curls, a big tan head with drooping ears, short tan legs.
void lamb(const Kit& k, const QJsonObject& op) {
    const QColor wool = coat(op, "#e8e2ee");
    const QColor face("#f0b070");
    farLegs(k, 0.55, 0.09, 0.34, 0.72, face.darker(120), face.darker(150));
    k.circle(0.92, 0.42, 0.06, wool.darker(106));
    k.ellipse(0.6, 0.5, 0.34, 0.2, wool);
    for (const auto& [x, y] :
         {std::pair{0.4, 0.34}, {0.56, 0.3}, {0.72, 0.32}, {0.84, 0.42}, {0.8, 0.6}, {0.62, 0.66}, {0.44, 0.62}})
        k.circle(x, y, 0.1, wool);
    k.leg(0.38, 0.62, 1.0, 0.1, face, face.darker(150));
    k.leg(0.76, 0.62, 1.0, 0.1, face, face.darker(150));
    k.circle(0.3, 0.24, 0.12, wool);
    k.tilted(0.34, 0.36, 0.08, 0.035, 45, face.darker(115));
    k.ellipse(0.2, 0.36, 0.13, 0.14, face);
    k.ellipse(0.12, 0.43, 0.06, 0.05, face.lighter(112));
    k.circle(0.1, 0.42, 0.018, Dark);
    k.eye(0.17, 0.32, 0.028);
}

// A piglet: pink and round, a big head with a flat snout and pointed ears, short trotters and a
// curly tail.
void piglet(const Kit& k, const QJsonObject& op) {
    const QColor skin = coat(op, "#f68e8e");
    const QColor deep = skin.darker(118);
    k.curve({0.9, 0.42}, {1.0, 0.3}, {0.86, 0.22}, {0.94, 0.34}, 0.03, deep);
    farLegs(k, 0.6, 0.1, 0.32, 0.72, deep, deep.darker(115));
    k.ellipse(0.6, 0.55, 0.36, 0.24, skin);
    k.leg(0.36, 0.68, 1.0, 0.11, skin, deep.darker(110));
    k.leg(0.78, 0.68, 1.0, 0.11, skin, deep.darker(110));
    k.poly({0.3, 0.26, 0.3, 0.12, 0.4, 0.28}, deep);
    k.circle(0.27, 0.42, 0.2, skin);
    k.poly({0.2, 0.3, 0.14, 0.2, 0.3, 0.27}, deep);
    k.ellipse(0.09, 0.48, 0.05, 0.08, deep);
    k.circle(0.085, 0.45, 0.014, Dark);
    k.circle(0.085, 0.52, 0.014, Dark);
    k.eye(0.2, 0.38, 0.03);
}

// A milking cow: a long square body in black and white patches on long legs, a pink udder, short
// horns, ears sticking out sideways, a pink muzzle and a thin tail ending in a tuft.
void cow(const Kit& k, const QJsonObject& op) {
    const QColor hide = coat(op, "#f4f4f0");
    const QColor patch("#34343a"), pink("#f2a0aa"), horn("#ece0c0");
    k.curve({0.9, 0.28}, {0.99, 0.36}, {0.96, 0.55}, {0.97, 0.68}, 0.025, hide.darker(115));
    k.tilted(0.97, 0.72, 0.03, 0.06, 0, patch);
    farLegs(k, 0.5, 0.09, 0.31, 0.71, hide.darker(118), patch);
    // The white hide has a grey edge, so that the cow keeps its shape on a pale page.
    const QColor edge = hide.darker(125);
    const double rim = 0.012 * k.unit();
    QPainterPath body;
    const QRectF barrel = k.f.r(0.26, 0.2, 0.68, 0.42);
    body.addRoundedRect(barrel, 0.15 * k.unit(), 0.15 * k.unit());
    k.fillPath(body, edge);
    QPainterPath inner;
    inner.addRoundedRect(barrel.adjusted(rim, rim, -rim, -rim), 0.15 * k.unit() - rim, 0.15 * k.unit() - rim);
    k.fillPath(inner, hide);
    k.within(body, [&k, &patch] {
        k.ellipse(0.5, 0.28, 0.14, 0.11, patch);
        k.ellipse(0.8, 0.46, 0.13, 0.12, patch);
        k.ellipse(0.62, 0.6, 0.09, 0.06, patch);
        k.ellipse(0.92, 0.22, 0.09, 0.08, patch);
    });
    k.ellipse(0.74, 0.64, 0.09, 0.055, pink);
    for (double x : {0.7, 0.78}) k.line({x, 0.67, x, 0.73}, 0.025, pink.darker(110));
    k.leg(0.3, 0.55, 1.0, 0.1, hide, patch);
    k.leg(0.86, 0.55, 1.0, 0.1, hide, patch);
    k.poly({0.32, 0.22, 0.2, 0.2, 0.14, 0.4, 0.32, 0.52}, hide);
    k.line({0.11, 0.16, 0.08, 0.07}, 0.035, horn);
    k.line({0.2, 0.16, 0.23, 0.07}, 0.035, horn);
    k.tilted(0.055, 0.21, 0.06, 0.03, -20, hide.darker(110));
    k.tilted(0.255, 0.21, 0.06, 0.03, 20, hide.darker(110));
    const QPainterPath head = k.oval(0.155, 0.3, 0.1, 0.16);
    k.fillPath(head, edge);
    k.ellipse(0.155, 0.3, 0.1 - 0.012, 0.16 - 0.012, hide);
    k.within(head, [&k, &patch] { k.ellipse(0.21, 0.2, 0.08, 0.09, patch); });
    k.ellipse(0.155, 0.43, 0.105, 0.07, pink);
    k.circle(0.12, 0.43, 0.016, Dark);
    k.circle(0.19, 0.43, 0.016, Dark);
    k.eye(0.115, 0.29, 0.024);
    k.eye(0.2, 0.29, 0.024);
}

// A ewe: a long body of thick curly fleece on thin dark legs, a long tan face with drooping ears
// under a cap of wool, and a stub of a woolly tail.
void sheep(const Kit& k, const QJsonObject& op) {
    const QColor wool = coat(op, "#ece6f0");
    const QColor face("#d89a66"), shin("#5a4038");
    farLegs(k, 0.5, 0.07, 0.3, 0.72, shin.darker(115), Dark);
    k.circle(0.93, 0.31, 0.07, wool.darker(106));
    k.ellipse(0.6, 0.37, 0.4, 0.22, wool);
    for (double x : {0.36, 0.48, 0.6, 0.72, 0.84}) {
        k.circle(x, 0.17, 0.09, wool);
        k.circle(x, 0.55, 0.09, wool.darker(103));
    }
    k.circle(0.9, 0.37, 0.1, wool);
    k.circle(0.32, 0.37, 0.11, wool);
    k.leg(0.32, 0.57, 1.0, 0.075, shin, Dark);
    k.leg(0.8, 0.57, 1.0, 0.075, shin, Dark);
    k.tilted(0.29, 0.33, 0.1, 0.04, -25, face.darker(115));
    k.tilted(0.16, 0.36, 0.15, 0.115, 35, face);
    k.circle(0.085, 0.45, 0.065, face.lighter(110));
    k.circle(0.23, 0.23, 0.1, wool);
    k.circle(0.06, 0.44, 0.016, Dark);
    k.eye(0.15, 0.33, 0.027);
}

// A sow: a long round pink body on short trotters, a row of teats along her belly, a big head
// with a flat snout, ears flopping forward over her eyes and a curly tail.
void pig(const Kit& k, const QJsonObject& op) {
    const QColor skin = coat(op, "#f4949a");
    const QColor deep = skin.darker(118);
    k.curve({0.91, 0.4}, {1.0, 0.28}, {0.87, 0.2}, {0.96, 0.32}, 0.03, deep);
    farLegs(k, 0.66, 0.1, 0.3, 0.72, deep, deep.darker(115));
    k.ellipse(0.58, 0.5, 0.44, 0.29, skin);
    for (double x : {0.46, 0.56, 0.66, 0.76}) k.circle(x, 0.78, 0.018, deep);
    k.leg(0.3, 0.7, 1.0, 0.1, skin, deep.darker(110));
    k.leg(0.84, 0.7, 1.0, 0.1, skin, deep.darker(110));
    k.poly({0.26, 0.24, 0.32, 0.14, 0.36, 0.34}, deep);
    k.ellipse(0.18, 0.48, 0.16, 0.16, skin);
    k.ellipse(0.045, 0.52, 0.045, 0.075, deep);
    k.circle(0.04, 0.49, 0.013, Dark);
    k.circle(0.04, 0.55, 0.013, Dark);
    k.eye(0.12, 0.47, 0.026);
    k.poly({0.19, 0.32, 0.29, 0.35, 0.13, 0.42}, deep);
}

// A donkey: grey, with long ears, a short upright mane, a pale muzzle and belly, and a tufted
// tail; smaller than the horse.
void donkey(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#9a98a0");
    const QColor pale("#e8e4dc");
    const Equine shape{0.56, 0.48, 0.38, 0.18, 0.52, 0.09, 0.33, 0.76, 0.16, 0.33, 0.2, 0.085, 0.05, Equine::Rope};
    // The long ears first, standing up behind the head and leaning back.
    k.tilted(shape.headX + 0.11, shape.headY - 0.16, 0.04, 0.14, 30, fur.darker(115));
    k.tilted(shape.headX + 0.05, shape.headY - 0.17, 0.045, 0.14, 12, fur);
    k.tilted(shape.headX + 0.05, shape.headY - 0.17, 0.02, 0.1, 12, fur.darker(150));
    equine(k, fur, QColor("#4a4650"), shape, pale);
    k.within(k.oval(0.56, 0.46, 0.38, 0.18), [&k, &pale] { k.ellipse(0.5, 0.66, 0.3, 0.08, pale); });
}

// A goat: a short tan and white coat, slim legs, horns curving back, a beard, upright ears and a
// short tail held up.
void goat(const Kit& k, const QJsonObject& op) {
    const QColor fur = coat(op, "#d89a58");
    const QColor white("#f6f0e6"), horn("#8a8478"), hoof("#4a3a30");
    k.poly({0.86, 0.34, 0.96, 0.2, 0.92, 0.38}, fur.darker(110));
    farLegs(k, 0.5, 0.07, 0.3, 0.68, fur.darker(120), hoof);
    k.ellipse(0.58, 0.42, 0.36, 0.16, fur);
    k.ellipse(0.52, 0.52, 0.26, 0.07, white);
    k.leg(0.3, 0.5, 1.0, 0.075, fur, hoof);
    k.leg(0.82, 0.5, 1.0, 0.075, fur, hoof);
    k.poly({0.24, 0.46, 0.16, 0.24, 0.26, 0.2, 0.36, 0.36}, fur);
    k.curve({0.19, 0.15}, {0.2, 0.04}, {0.27, 0.0}, {0.33, 0.05}, 0.035, horn);
    k.tilted(0.26, 0.2, 0.07, 0.03, -25, fur.darker(112));
    k.tilted(0.14, 0.24, 0.14, 0.075, 40, fur);
    k.tilted(0.065, 0.31, 0.045, 0.04, 40, white);
    k.poly({0.08, 0.34, 0.13, 0.36, 0.08, 0.48}, QColor("#6a5a4a"));
    k.circle(0.045, 0.3, 0.014, Dark);
    k.eye(0.15, 0.19, 0.024);
}

}  // namespace

void addFarmAnimals(Recipes& r) {
    r[QStringLiteral("horse")] = horse;
    r[QStringLiteral("foal")] = foal;
    r[QStringLiteral("calf")] = calf;
    r[QStringLiteral("lamb")] = lamb;
    r[QStringLiteral("piglet")] = piglet;
    r[QStringLiteral("cow")] = cow;
    r[QStringLiteral("sheep")] = sheep;
    r[QStringLiteral("pig")] = pig;
    r[QStringLiteral("donkey")] = donkey;
    r[QStringLiteral("goat")] = goat;
}

}  // namespace animal
