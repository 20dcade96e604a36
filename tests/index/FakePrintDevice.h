// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print dialog of the work record as a test drives it: showing it is recorded, and the test
// confirms or cancels it. The printer writes a PDF file.
#include <QPrinter>
#include <QString>
#include <functional>

#include "index/PrintDevice.h"

class FakePrintDevice final : public PrintDevice {
public:
    explicit FakePrintDevice(const QString& pdfPath) : printer_(QPrinter::HighResolution) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(pdfPath);
    }

    void showPrintDialog(QWidget* owner, std::function<void(bool confirmed)> closed) override {
        ++shown;
        owner_ = owner;
        pending_ = std::move(closed);
    }
    QPrinter& printer() override { return printer_; }

    bool showing() const { return bool(pending_); }
    QWidget* owner() const { return owner_; }
    void confirm() { close(true); }
    void cancel() { close(false); }

    int shown = 0;

private:
    void close(bool confirmed) {
        auto closed = std::move(pending_);
        pending_ = nullptr;
        if (closed) closed(confirmed);
    }

    QPrinter printer_;
    QWidget* owner_ = nullptr;
    std::function<void(bool)> pending_;
};
