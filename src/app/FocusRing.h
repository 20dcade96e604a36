// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame that shows which object of a picture or of the index has the keyboard focus: two
// rings, a dark one outside and a light one inside, so that it shows on any background, while
// the objects themselves stay invisible. It lies above everything else on its canvas, takes no
// mouse input and no focus; screen readers announce the object itself, not the ring.
#include <QColor>
#include <QPointer>
#include <QWidget>

class FocusRing final : public QWidget {
public:
    static constexpr int RingPx = 3;  // the width of each of the two rings

    FocusRing(QWidget* canvas, const QColor& outer, const QColor& inner);

    // Shows the ring around `target` (a widget anywhere on the canvas), or hides it (nullptr).
    void follow(QWidget* target);
    QWidget* target() const { return target_; }
    QColor outerColour() const { return outer_; }
    QColor innerColour() const { return inner_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QPointer<QWidget> target_;
    QColor outer_;
    QColor inner_;
};
