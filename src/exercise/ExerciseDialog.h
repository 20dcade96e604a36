// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common ground of the exercise dialogs (the quiz result, the test result and the test
// review): a small frameless window on a light-yellow ground framed by a blue line, grey push
// buttons in Comic Sans MS 12, and a 20 ms timer that refreshes the dialog after it is shown.
// Keys as in every dialog (DialogKeys): Escape is the window system's close, Enter the focused
// button or the dialog's default one, Tab in reading order.
// The dialogs are made once and hidden rather than destroyed. The page shows one with
// showModal(dialog, continuation); each button leaves its code in DialogChoice and hides the
// dialog, and the continuation reads the code.
#include <QString>
#include <QWidget>

#include "app/Timer.h"

class Button;
class DialogKeys;
class QAbstractButton;
class PictureBox;
class QCloseEvent;

class ExerciseDialog : public QWidget {
    Q_OBJECT
public:
    // `name` is the window's objectName; size in twips.
    ExerciseDialog(const QString& name, int widthTwips, int heightTwips, QWidget* parent = nullptr);

    // Centred horizontally on the screen of `anchor` and moved `leftShiftTwips` to the left; its top
    // `topOffsetTwips` below the page's Top (its window's outer edge) plus the anchor's place in
    // the window (the page picture's Top).
    void placeBelow(const QWidget* anchor, int topOffsetTwips, int leftShiftTwips = 0);

    // 20 ms, one-shot: the dialog's own refresh after it is shown (enabled by the code that shows it).
    Timer& timer1() { return Timer1; }

protected:
    // A grey push button in Comic Sans MS 12, placed in twips inside `parent` (the dialog itself
    // when none is given).
    Button* makeButton(const char* name, const QString& caption, int left, int top, int width, int height,
                       QWidget* parent = nullptr);
    // `Picture1`: a borderless box in the background colour that takes the keyboard focus when the
    // dialog refreshes, so that no button is preselected.
    PictureBox* makeFocusPicture(int left, int top, int width, int height);
    // The language of the dialog's own texts, 0..4: one not chosen yet reads English, any code
    // beyond Polish reads Polish.
    static int textLanguage();
    // The button Enter presses when the focus is on no button (none: Enter then presses only a
    // focused button). It acts only while it is shown and enabled.
    void setDefaultButton(QAbstractButton* button);
    // Leaves `code` in DialogChoice and hides the dialog, which lets the page go on.
    void answer(int code);
    // What Timer1 does when it fires (it has already disabled itself).
    virtual void refresh() = 0;
    // The window system closed the dialog (it has no close box), or Escape did as it does: leave
    // the "end" choice in DialogChoice.
    virtual void closedByWindowSystem() = 0;
    // Calls closedByWindowSystem() when visible, then accepts.
    void closeEvent(QCloseEvent* event) override;

private:
    Timer Timer1;
    DialogKeys* keys_;
};
