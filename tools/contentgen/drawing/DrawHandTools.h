// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small tools of a trade that no icon set draws, for a person to hold (the "hold" of a person
// takes a drawing): a dentist's mouth mirror and probe.
#include <QJsonObject>
#include <QRectF>

struct DrawContext;

namespace draw {
// "handtool": "kind" mirror (a dentist's mouth mirror: a steel handle, a thin neck bent at its
// end and a small round mirror) or probe (the same handle, its neck ending in a fine hook).
// Drawn upright on a 20 x 100 grid fitted into the box keeping its shape (the handle at the
// bottom, the working end at the top), so a hand holds it at about [0.5, 0.75] of its box.
void handTool(DrawContext& ctx, const QJsonObject& op, const QRectF& box);
}  // namespace draw
