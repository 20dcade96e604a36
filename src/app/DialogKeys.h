// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the program's dialogs, as a person expects them:
// - Escape does what the window system's close does for that window: the window's own close
//   handling decides, so a dialog that refuses to close stays, and one whose close means "end"
//   or "Cancel" ends or cancels.
// - Enter presses the focused push button; when the focus is on no button, it presses the
//   dialog's default button while that is shown and enabled (a dialog may have none, so that no
//   answer is preselected). A control that takes Enter itself (a text box that checks or
//   confirms what was typed) keeps it.
// - A key held down does not press again and again.
// - Tab goes round the controls in reading order, top to bottom and then left to right; the
//   order is taken each time the dialog is shown, so controls placed per showing follow it.
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

class DialogKeys final : public QObject {
public:
    // Lives as long as `dialog` (a window), which it belongs to.
    explicit DialogKeys(QWidget* dialog, QAbstractButton* defaultButton = nullptr);

    void setDefaultButton(QAbstractButton* button) { default_ = button; }
    QAbstractButton* defaultButton() const { return default_; }

    // Sets the Tab order of the window's controls that the Tab key reaches to reading order.
    static void tabInReadingOrder(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressEnter();

    QWidget* dialog_;
    QPointer<QAbstractButton> default_;
};
