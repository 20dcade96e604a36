// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Modal.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <typeinfo>

namespace {

// Watches one showing of a dialog and runs the continuation once, when the dialog hides.
class CloseWatcher final : public QObject {
public:
    CloseWatcher(QWidget* dialog, std::function<void()> whenClosed)
        : QObject(dialog), whenClosed_(std::move(whenClosed)), dialogClass_(&typeid(*dialog)) {
        dialog->installEventFilter(this);
        // Where the pupil was when the dialog came up: the focus goes back there as it closes.
        returnTo_ = QApplication::focusWidget();
        if ((!returnTo_ || returnTo_->window() == dialog) && dialog->parentWidget())
            returnTo_ = dialog->parentWidget()->window()->focusWidget();
        if (returnTo_ && returnTo_->window() == dialog) returnTo_ = nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // HideToParent comes after the program has hidden the dialog (by a button or its close
        // handling), once the dialog and its controls are down, so the continuation may show it
        // again. A hide that the window system makes (the window iconified with its owner, a
        // workspace switch) sends no such event: the dialog is still up, waiting for its answer.
        if (event->type() == QEvent::HideToParent && watched == parent() && !done_) {
            // A dialog destroyed while showing is hidden by QWidget's destructor, when its own
            // class is already gone (its dynamic type is back to QWidget): that is no answer, and nothing may run on
            // its behalf.
            if (typeid(*watched) != *dialogClass_) {
                done_ = true;
                return false;
            }
            done_ = true;
            watched->removeEventFilter(this);
            auto continuation = std::move(whenClosed_);
            deleteLater();
            giveFocusBack();
            if (continuation) continuation();
        }
        return false;
    }

private:
    void giveFocusBack() const {
        if (!returnTo_ || !returnTo_->isVisible()) return;
        QWidget* window = returnTo_->window();
        // Another dialog already up (one shown from this one's buttons) keeps the keyboard.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) return;
        window->activateWindow();
        returnTo_->setFocus(Qt::OtherFocusReason);
    }

    std::function<void()> whenClosed_;
    QPointer<QWidget> returnTo_;
    const std::type_info* dialogClass_;
    bool done_ = false;
};

}  // namespace

void showModal(QWidget* dialog, std::function<void()> whenClosed) {
    if (dialog->isVisible()) dialog->hide();
    dialog->setWindowModality(Qt::ApplicationModal);
    new CloseWatcher(dialog, std::move(whenClosed));
    dialog->show();
    dialog->activateWindow();
}
