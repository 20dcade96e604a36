// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's floating caption `Label`: light-yellow, single border, centred text in "Comic Sans
// MS" 14.25, 420 twips high for one line. It shows a word in Words mode, a sentence in Sentences
// mode and the question in Quiz and Test, and sizes itself to its caption measured on its font,
// so the clamps that keep it on the page use its real width.
#include "app/Controls.h"

class WordLabel : public CaptionLabel {
    Q_OBJECT
public:
    static constexpr int LineHeight = 420;  // twips, one line

    explicit WordLabel(QWidget* parent = nullptr);
    // The font of the word shown: the size a pupil reads comfortably, which the pages' other
    // text (the number and letter cards) never goes below.
    static QFont textFont();
    // Sets the caption and the size that fits it (a line feed starts a second line).
    void setFittedCaption(const QString& caption);
    void setBackground(unsigned bgr);
};
