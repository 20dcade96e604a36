// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces every drawn animal is made of, in one flat picture-book style: filled shapes without
// outlines, the far legs a shade darker than the near ones, a dark eye with a white glint. An
// animal faces left; a flipped one (facing right) is drawn with the same numbers.
//
// Places are fractions of the animal's box (x from its front, y from its top); sizes (radii,
// widths) are fractions of the box's height, so that a round head stays round in a wide box.
#include <QColor>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <functional>
#include <initializer_list>
#include <map>

#include "drawing/DrawOps.h"

namespace animal {

struct Kit {
    QPainter& p;
    drawop::Frame f;

    double unit() const { return f.b.height(); }
    QPointF at(double x, double y) const { return f.p(x, y); }
    // A size in heights, as a fraction of the box's width.
    double across(double size) const { return size * f.b.height() / f.b.width(); }
    // A fraction of the box's width, in heights (for parts as long as the box whatever its shape).
    double along(double fraction) const { return fraction * f.b.width() / f.b.height(); }

    void ellipse(double cx, double cy, double rx, double ry, const QColor& c) const;
    void circle(double cx, double cy, double r, const QColor& c) const { ellipse(cx, cy, r, r, c); }
    // An ellipse turned by `degrees` (positive turns its front end down).
    void tilted(double cx, double cy, double rx, double ry, double degrees, const QColor& c) const;
    void poly(std::initializer_list<double> xy, const QColor& c) const;
    void fillPath(const QPainterPath& path, const QColor& c) const;
    // A line through the points, `width` in heights, with round ends.
    void line(std::initializer_list<double> xy, double width, const QColor& c) const;
    // A smooth stroke from a to b bending towards c1 and c2 (a cubic curve), with round ends.
    void curve(QPointF a, QPointF c1, QPointF c2, QPointF b, double width, const QColor& c) const;
    // An upright leg centred on x from `top` to `bottom`, with a foot (or hoof) of its own colour.
    void leg(double x, double top, double bottom, double width, const QColor& c, const QColor& foot) const;
    // A dark eye with a glint towards the front.
    void eye(double cx, double cy, double r) const;
    // The outline of an ellipse, for `within`.
    QPainterPath oval(double cx, double cy, double rx, double ry) const;
    // Paints `marks` (patches, spots) only where they fall inside `shape`.
    void within(const QPainterPath& shape, const std::function<void()>& marks) const;
};

// The shape of the horse family (a horse, a foal, a donkey, a zebra): where its body, legs, neck
// and head lie.
struct Equine {
    double bodyX, bodyY, bodyRx, bodyRy;     // the barrel
    double legTop, legWidth;                 // legs from legTop to the box's bottom
    double frontLeg, backLeg;                // the near legs' places (the far ones a little behind)
    double headX, headY, headRx, headRy;     // the head, tilted nose down
    double maneWidth;                        // a long flowing mane, or a foal's short brush
    enum Tail { Flowing, Tuft, Rope } tail;  // a horse's long hair, a foal's tuft, a donkey's rope with a tassel
};
// One of the horse family in `fur` with its mane and tail in `hair`; `muzzle` the colour round
// the nose (by default a shade darker than the coat). (AnimalsFarm.cpp)
void equine(const Kit& k, const QColor& fur, const QColor& hair, const Equine& e, QColor muzzle = {});

// The coat's colour: the scene's "fill" if it gives one.
QColor coat(const QJsonObject& op, const char* fallback);

using Recipe = std::function<void(const Kit&, const QJsonObject&)>;
using Recipes = std::map<QString, Recipe>;

// The animals of the zoo and the wild (AnimalsWild.cpp), those kept at home (AnimalsHome.cpp),
// the farmyard's birds (AnimalsPoultry.cpp) and the garden's hedgehog and tortoise
// (AnimalsGarden.cpp), each under its kind's name.
void addWildAnimals(Recipes& r);
void addHomeAnimals(Recipes& r);
void addPoultry(Recipes& r);
void addGardenAnimals(Recipes& r);
// The elephant, the giraffe, the zebra, the rhinoceros, the hippopotamus and the camel
// (AnimalsSavanna.cpp).
void addSavannaAnimals(Recipes& r);
// The flamingo and the parrot (AnimalsBirds.cpp); the snake and the lizard (AnimalsReptiles.cpp);
// the ladybird and the spider (AnimalsBugs.cpp).
void addBirds(Recipes& r);
void addReptiles(Recipes& r);
void addBugs(Recipes& r);
// The grown farm animals (the horse, the donkey, the cow, the sheep, the goat and the pig) and the
// young ones (AnimalsFarm.cpp).
void addFarmAnimals(Recipes& r);

}  // namespace animal
