// SPDX-License-Identifier: GPL-3.0-or-later
#include "topic/WordLabel.h"

#include <QFontMetrics>

#include <algorithm>

#include "app/Fonts.h"
#include "app/Twips.h"

namespace {
// Room for the border and a little air on each side of the text, in pixels.
constexpr int SidePadding = 3;
}  // namespace

// The label starts at the page's top-left corner, 300 twips wide and one line high;
// setFittedCaption later gives it the size its caption needs. The colour is given in BGR order and
// goes through setBackground.
WordLabel::WordLabel(QWidget* parent) : CaptionLabel(parent) {
    setFont(textFont());
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setBackground(0x00E0FFFF);
    twips::setGeometry(this, 0, 0, 300, LineHeight);
}

QFont WordLabel::textFont() { return fonts::comic(14.25); }

void WordLabel::setFittedCaption(const QString& caption) {
    setCaption(caption);
    const QFontMetrics metrics(font());
    const QStringList lines = caption.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    const int oneLine = twips::toPx(LineHeight);
    // The height is one line of LineHeight converted to pixels, plus the font's line spacing for
    // each line after the first. For example, "un\ndeux" has two lines, so it is one line plus one
    // line spacing. The width is the widest line plus SidePadding on each side.
    const int height = oneLine + int(lines.size() - 1) * metrics.lineSpacing();
    resize(widest + 2 * SidePadding, height);
}

void WordLabel::setBackground(unsigned bgr) { setColors(Qt::black, toolkit::fromBgr(bgr)); }
