// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way scene files are written, so that a diff shows what changed and nothing else:
//   - two spaces of indentation, a newline at the end;
//   - an object or array that fits in 120 columns (with its indentation and key) stays on one
//     line, and an array of numbers always does;
//   - keys in a fixed order: "version", "shape", "item" and "name" first, then keys that are
//     numbers (items, sentences) in numeric order, then the others in alphabetical order.
// Numbers are written as short as they read back the same (74.0 becomes 74).
#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

namespace scene {

constexpr int FormatColumns = 120;

// The canonical text of a scene.
QByteArray canonicalText(const QJsonObject& root);
// The keys of `o` in canonical order.
QStringList canonicalKeyOrder(const QJsonObject& o);

}  // namespace scene
