#pragma once
// Modal showing without a nested event loop: the dialog is shown application-modal and the call
// returns at once; what the caller does "when it closes" runs as a continuation when the dialog
// hides. Timers of the windows behind keep firing while it is up.
#include <functional>

class QWidget;

void showModal(QWidget* dialog, std::function<void()> whenClosed = {});
