// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's print dialog and printer. The printer stays current between records, so the
// next dialog starts from the printer and settings chosen last.
#include <QPointer>
#include <memory>

#include "index/PrintDevice.h"

class QPrintDialog;

class QtPrintDevice final : public PrintDevice {
public:
    QtPrintDevice();
    ~QtPrintDevice() override;

    void showPrintDialog(QWidget* owner, std::function<void(bool confirmed)> closed) override;
    QPrinter& printer() override;

private:
    std::unique_ptr<QPrinter> printer_;
    QPointer<QPrintDialog> dialog_;
};
