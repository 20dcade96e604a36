// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print dialog and the printer the work record goes to, behind one small interface: the
// program uses the platform's print dialog and printer; tests confirm or cancel the dialog
// themselves and print into a PDF file.
#include <functional>

class QPrinter;
class QWidget;

class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    // ShowPrintDialog: the print dialog, preset to the current printer, modal over `owner`.
    // `closed` runs once it is gone, with true when the pupil confirmed it; the chosen printer
    // and its settings (copies, orientation, paper size, duplex, quality, colour mode, paper
    // source) are then those of printer().
    virtual void showPrintDialog(QWidget* owner, std::function<void(bool confirmed)> closed) = 0;

    // The current printer.
    virtual QPrinter& printer() = 0;
};
