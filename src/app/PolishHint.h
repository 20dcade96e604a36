// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Polish text that the interface cannot show as a tooltip is shown as a small picture near the
// pointer instead. Each window makes one hint with its delay and placement, registers the hinted
// controls (each with its own picture; the index has eight, the dialogs one; the quiz dialog's
// button has two, "Next" and "Try again", chosen by its caption) and the controls whose pointer
// moves take the picture away again.
//
//  - Pointer moves over a hinted control at (x, y) twips inside it: nothing happens unless the
//    interface language is Polish and that control's pictures are hidden. Then the position is
//    kept, the countdown starts (one already running is not restarted) and every picture of the
//    hint is hidden.
//  - When the countdown ends the control's picture (for a control with several, the one chosen
//    at that moment) is placed 240 twips left of the kept position and 300 twips below it
//    (labels) or above it (buttons at the bottom of a dialog), and shown. A window may set another
//    distance from the pointer and keep the picture's Left within bounds.
//  - Pointer moves over the window's background or its other listed controls stop the countdown
//    and hide the pictures; some controls only hide the picture and let a countdown run on.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "app/Timer.h"

class PictureBox;
class QWidget;

class PolishHint : public QObject {
    Q_OBJECT
public:
    enum class Placement { Below, Above };

    PolishHint(int delayMs, Placement placement, QObject* parent = nullptr);

    // A hinted control and the picture shown for it (hidden until the countdown ends).
    void addTarget(QWidget* control, PictureBox* picture);
    // A hinted control with several pictures: `choose` picks the one to show when the countdown
    // ends. While any of them shows, moves over the control change nothing.
    void addTarget(QWidget* control, std::vector<PictureBox*> pictures, std::function<PictureBox*()> choose);
    // The picture's Left never goes beyond this, nor below setMinLeft's (twips, in the picture's
    // parent).
    void setMaxLeft(int twips) { maxLeft_ = twips; }
    void setMinLeft(int twips) { minLeft_ = twips; }
    // How far below (or above) the pointer the picture's edge goes: 300 twips unless set.
    void setPointerGap(int twips) { pointerGap_ = twips; }
    // Pointer moves over this widget stop the countdown and hide the pictures.
    void cancelOnPointerOver(QWidget* widget);
    // Pointer moves over this widget hide the pictures; a running countdown goes on.
    void hideOnPointerOver(QWidget* widget);

    // The pointer moved over a hinted control, at a position in twips inside it.
    void pointerOver(QWidget* control, QPoint twipsPos);
    // Stop the countdown and hide every picture.
    void cancel();
    // Hide every picture; the countdown is left as it is.
    void hidePictures();

    Timer& timer() { return timer_; }
    // The control whose picture is pending or shown (nullptr before the first hover).
    QWidget* hoverControl() const { return hover_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Target {
        QPointer<QWidget> control;
        std::vector<QPointer<PictureBox>> pictures;
        std::function<PictureBox*()> choose;  // empty: the one picture
    };
    enum class Role { Cancels, Hides };

    const Target* targetOf(const QObject* control) const;
    void showPending();
    void watch(QWidget* widget);

    Placement placement_;
    std::optional<int> maxLeft_;
    std::optional<int> minLeft_;
    int pointerGap_;
    Timer timer_;
    std::vector<Target> targets_;
    std::vector<std::pair<QPointer<QWidget>, Role>> movers_;
    QPointer<QWidget> hover_;
    QPoint hoverPos_;
};
