// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Fonts.h"

#include <QStringList>
#include <cmath>

namespace fonts {

void installSubstitutes() {
    // The static flag makes the substitutions register once per process, however often fonts are
    // asked for.
    static bool done = false;
    if (done) return;
    done = true;
    // Qt tries the substitutes in the listed order when the named family is not installed.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               QStringList{QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), QStringList{QStringLiteral("DejaVu Sans")});
}

QFont named(const QString& family, double points, bool bold) {
    installSubstitutes();
    QFont font(family);
    // 96 logical dots per inch: one point is 4/3 of a logical pixel.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 4.0 / 3.0))));
    font.setBold(bold);
    return font;
}

}  // namespace fonts
