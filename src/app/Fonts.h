// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts by the names the program's layouts use ("Comic Sans MS", "Arial", "Times New Roman",
// "Verdana"), mapped to the Debian look-alikes installed by the set-up. Sizes are points at the
// layouts' 96 dots per inch, so text keeps its size relative to the twips geometry on any screen.
#include <QFont>
#include <QString>

namespace fonts {

// Registers the substitutions once; safe to call again.
void installSubstitutes();

QFont named(const QString& family, double points, bool bold = false);

inline QFont comic(double points, bool bold = false) { return named(QStringLiteral("Comic Sans MS"), points, bold); }
inline QFont arial(double points, bool bold = false) { return named(QStringLiteral("Arial"), points, bold); }

}  // namespace fonts
