// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal showing without a nested event loop: the dialog is shown application-modal and the call
// returns at once; what the caller does "when it closes" runs as a continuation when the dialog
// is hidden by the program (one of its buttons, or its close handling). A hide that the window
// system makes (iconifying, a workspace switch) is not an answer: the dialog stays pending and
// its continuation runs once, when the pupil answers. Timers of the windows behind keep firing
// while it is up. As it closes, the keyboard focus goes back to the control that had it when the
// dialog came up (unless another dialog is up by then), before the continuation runs.
#include <functional>

class QWidget;

void showModal(QWidget* dialog, std::function<void()> whenClosed = {});
