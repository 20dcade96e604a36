// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturepack/PictureShared.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "content/Catalogue.h"
#include "scene/SceneFile.h"

namespace {

// A picture of w x h at `scale` pixels per pixel of its size.
QImage canvas(int w, int h, const QColor& fill, int scale) {
    // The canvas is `scale` times the requested size, so Splash at 426 x 310 becomes 852 x 620 at
    // scale 2. ARGB32 keeps the alpha channel, so a transparent fill stays transparent.
    QImage image(w * scale, h * scale, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

// A painter on a canvas that draws in the picture's own pixels.
void begin(QPainter& p, QImage& image, int scale) {
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The scale is set after begin(), so every later coordinate is in the picture's own pixels.
    // Each caller must call p.end() before it returns the image.
    p.scale(scale, scale);
}

// Asks the icon set for the name first. If the name is missing, the build stops with a SceneError
// carrying the icon set's reason. Otherwise the icon is drawn into `box`.
void icon(PictureTools& tools, QPainter& p, const QRectF& box, const QString& name) {
    QString why;
    if (!tools.icons().has(name, &why)) throw SceneError(QStringLiteral("shared pictures: ") + why);
    tools.icons().draw(p, box, name);
}

// The arrow points right at angle 0 and is turned about the centre of a 40 x 40 canvas. Qt's y
// axis points down, so 90 degrees points down, and any direction other than Right, Down or Left
// gets 270 (up). The shape reaches x -17..18 and y -15..15. With half the 3-pixel pen added, its
// farthest point is 19.5 from the centre, which stays inside the 20 available.
QImage arrow(const QString& direction, int scale) {
    const int n = 40;
    QImage image = canvas(n, n, Qt::transparent, scale);
    QPainter p;
    begin(p, image, scale);
    p.translate(n / 2.0, n / 2.0);
    const double angle = direction == QLatin1String("Right")  ? 0
                         : direction == QLatin1String("Down") ? 90
                         : direction == QLatin1String("Left") ? 180
                                                              : 270;
    p.rotate(angle);
    const QPolygonF shape{QPointF(-17, -6), QPointF(2, -6), QPointF(2, -15), QPointF(18, 0),
                          QPointF(2, 15),   QPointF(2, 6),  QPointF(-17, 6)};
    p.setPen(QPen(QColor("#ffffff"), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor("#e02020"));
    p.drawPolygon(shape);
    p.end();
    return image;
}

}  // namespace

// Each out.picture call takes a file name, a function that draws the picture at a given scale, and
// a description.
void buildSharedPictures(PictureTools& tools, PictureOutput& out) {
    // Splash: 6390 x 4650 twips, shown stretched; the title labels lie along its top.
    out.picture(
        QStringLiteral("Splash.jpg"),
        [&](int scale) {
            // Twips divided by 15 give the sizes: 6390 / 15 = 426 and 4650 / 15 = 310. The blue
            // fill is painted over at once by the gradient. Under the painter's scale,
            // image.rect() covers at least the whole canvas.
            QImage image = canvas(426, 310, QColor(0, 0, 255), scale);
            QPainter p;
            begin(p, image, scale);
            QLinearGradient g(0, 0, 0, 310);
            g.setColorAt(0, QColor("#1030c0"));
            g.setColorAt(1, QColor("#3060e0"));
            p.fillRect(image.rect(), g);
            // The flag is 100 x 75 with its left edge at 163, so its centre is at 163 + 50 = 213,
            // the middle of the 426-wide splash.
            QSvgRenderer flag(tools.flagFolder() + QStringLiteral("/fr.svg"));
            flag.render(&p, QRectF(163, 70, 100, 75));
            const char* around[] = {"fe:house",
                                    "fe:red-apple",
                                    "fe:soccer-ball",
                                    "fe:bus",
                                    "fe:cat",
                                    "fe:alarm-clock",
                                    "fe:globe-showing-europe-africa",
                                    "fe:violin"};
            // Eight icons sit on an ellipse centred at (213, 148), 150 wide and 70 high in radius,
            // a step of 45 degrees apart. Each 48-pixel box is centred on its point. For example,
            // i = 0 gives a box at (339, 124), and i = 2 (straight down) gives (189, 194).
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                icon(tools, p, QRectF(213 + std::cos(a) * 150 - 24, 108 + std::sin(a) * 70 - 24 + 40, 48, 48),
                     QLatin1String(around[i]));
            }
            p.end();
            return image;
        },
        QStringLiteral("splash: the French flag among pictures of the topics, on blue"));
    // Index artwork: 13995 x 9999 twips; the labels stand in three columns, so pictures go in
    // the gutters and along the top.
    out.picture(
        QStringLiteral("Index.jpg"),
        [&](int scale) {
            // The size is 13995 / 15 = 933 wide and 9999 / 15 = 666.6 high, rounded to 667.
            QImage image = canvas(933, 667, QColor(155, 215, 164), scale);
            QPainter p;
            begin(p, image, scale);
            const char* left[] = {"fe:house", "fe:people-hugging", "fe:cat", "fe:bathtub", "fe:bed"};
            const char* middle[] = {"fe:books", "fe:abacus", "fe:globe-showing-europe-africa", "fe:violin",
                                    "fe:soccer-ball"};
            const char* right[] = {"fe:bus", "fe:shopping-cart", "fe:elephant", "fe:red-apple", "fe:cow"};
            // Five rows are spaced 105 apart, starting at 80, so the last row ends at 500 + 60 =
            // 560. The four gutters are at x 8, 290, 570 and 862, and the last one ends at 922,
            // inside 933. The fourth gutter takes odd rows from `middle` and even rows from
            // `left`: house, abacus, cat, violin, bed.
            for (int i = 0; i < 5; ++i) {
                icon(tools, p, QRectF(8, 80 + i * 105, 60, 60), QLatin1String(left[i]));
                icon(tools, p, QRectF(290, 80 + i * 105, 60, 60), QLatin1String(middle[i]));
                icon(tools, p, QRectF(570, 80 + i * 105, 60, 60), QLatin1String(right[i]));
                icon(tools, p, QRectF(862, 80 + i * 105, 60, 60), QLatin1String(i % 2 ? middle[i] : left[i]));
            }
            p.end();
            return image;
        },
        QStringLiteral("index artwork: small pictures of the topics between the three columns"));
    // The program's icon.
    out.picture(
        QStringLiteral("Icon.png"),
        [&](int scale) {
            // The rounded square is inset 4 pixels. The 88-pixel balloon is centred on 20 + 44 =
            // 64, the middle of the 128-pixel icon.
            QImage image = canvas(128, 128, Qt::transparent, scale);
            QPainter p;
            begin(p, image, scale);
            p.setBrush(QColor("#2050d0"));
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRectF(4, 4, 120, 120), 24, 24);
            icon(tools, p, QRectF(20, 20, 88, 88), QStringLiteral("fe:speech-balloon"));
            p.end();
            return image;
        },
        QStringLiteral("program icon: a speech balloon on blue"));
    // Flags of the language buttons (615 x 465 twips).
    const struct {
        const char* name;
        const char* code;
    } flags[] = {{"English", "gb"}, {"French", "fr"}, {"German", "de"}, {"Spanish", "es"}, {"Polish", "pl"}};
    for (const auto& f : flags) {
        out.picture(
            QStringLiteral("Flags\\%1.gif").arg(QLatin1String(f.name)),
            [&](int scale) {
                QImage image = canvas(41, 31, Qt::white, scale);
                QPainter p;
                begin(p, image, scale);
                QSvgRenderer svg(tools.flagFolder() + QLatin1Char('/') + QLatin1String(f.code) +
                                 QStringLiteral(".svg"));
                // An SVG that did not load stops the build and names the missing flag code.
                if (!svg.isValid())
                    throw SceneError(
                        QStringLiteral("shared pictures: no flag %1 in flag-icons").arg(QLatin1String(f.code)));
                // The flag is stretched to fill all 41 x 31 pixels (615 / 15 by 465 / 15),
                // whatever its own proportions.
                svg.render(&p, QRectF(0, 0, 41, 31));
                p.end();
                return image;
            },
            QStringLiteral("flag of the %1 language button").arg(QLatin1String(f.name)));
    }
    // Gives ArrowRight.gif, ArrowLeft.gif, ArrowDown.gif and ArrowUp.gif. The description uses the
    // lower-case direction, as in "pointing right".
    for (const char* d : {"Right", "Left", "Down", "Up"})
        out.picture(
            QStringLiteral("Arrow%1.gif").arg(QLatin1String(d)),
            [&](int scale) { return arrow(QLatin1String(d), scale); },
            QStringLiteral("red highlight arrow pointing %1").arg(QString::fromLatin1(d).toLower()));
}
