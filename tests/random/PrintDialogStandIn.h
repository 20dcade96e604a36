// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work record's print dialog as the program meets it on a desktop: a real window shown
// application-modal over its owner with "OK" and "Cancel", which random use presses, closes or
// leaves open like any other dialog. The printer writes a PDF file.
#include <QPointer>
#include <QPrinter>
#include <QString>
#include <functional>

#include "index/PrintDevice.h"

class QWidget;

class PrintDialogStandIn final : public PrintDevice {
public:
    explicit PrintDialogStandIn(const QString& pdfPath);
    ~PrintDialogStandIn() override;

    void showPrintDialog(QWidget* owner, std::function<void(bool confirmed)> closed) override;
    QPrinter& printer() override { return printer_; }

    // The dialog, once it has been shown (it is kept, hidden, between showings).
    QWidget* dialog() const { return dialog_.data(); }

private:
    QPrinter printer_;
    QPointer<QWidget> dialog_;
    bool confirmed_ = false;
};
