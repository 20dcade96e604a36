// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/QtPrintDevice.h"

#include <QPrintDialog>
#include <QPrinter>

#include "app/Modal.h"

QtPrintDevice::QtPrintDevice() = default;

QPrinter& QtPrintDevice::printer() {
    // Made on first use: asking the print system for its printers takes a noticeable time, and
    // start-up does not need it.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

QtPrintDevice::~QtPrintDevice() { delete dialog_.data(); }

void QtPrintDevice::showPrintDialog(QWidget* owner, std::function<void(bool confirmed)> closed) {
    // A fresh dialog each time reads the current printer's name and settings as its preset; on
    // "Print" it writes the chosen printer and settings back into the printer.
    delete dialog_.data();
    dialog_ = new QPrintDialog(&printer(), owner);
    dialog_->setObjectName(QStringLiteral("PrintDialog"));
    QPrintDialog* dialog = dialog_;
    showModal(dialog, [dialog, closed = std::move(closed)] {
        const bool confirmed = dialog->result() == QDialog::Accepted;
        dialog->deleteLater();
        if (closed) closed(confirmed);
    });
}
