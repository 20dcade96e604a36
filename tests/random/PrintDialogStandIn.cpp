// SPDX-License-Identifier: GPL-3.0-or-later
#include "random/PrintDialogStandIn.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QWidget>

#include "app/Modal.h"

namespace {

// Closed by the window system, the dialog is cancelled.
class StandInWindow final : public QWidget {
public:
    StandInWindow(QWidget* owner, bool& confirmed) : QWidget(owner, Qt::Dialog), confirmed_(confirmed) {
        setObjectName(QStringLiteral("PrintDialog"));
        resize(300, 120);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OK"));
        ok->setGeometry(20, 60, 110, 30);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setObjectName(QStringLiteral("Cancel"));
        cancel->setGeometry(170, 60, 110, 30);
        QObject::connect(ok, &QPushButton::clicked, this, [this] { close(true); });
        QObject::connect(cancel, &QPushButton::clicked, this, [this] { close(false); });
    }

protected:
    // A close from the window system always counts as cancel; the buttons only hide the window, so
    // their answer is never overwritten here.
    void closeEvent(QCloseEvent* event) override {
        confirmed_ = false;
        event->accept();
    }

private:
    void close(bool confirmed) {
        confirmed_ = confirmed;
        hide();
    }
    bool& confirmed_;
};

}  // namespace

PrintDialogStandIn::PrintDialogStandIn(const QString& pdfPath) : printer_(QPrinter::HighResolution) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(pdfPath);
}

// dialog_ is a QPointer: if the owner already destroyed the window, data() is null and the delete
// does nothing.
PrintDialogStandIn::~PrintDialogStandIn() { delete dialog_.data(); }

void PrintDialogStandIn::showPrintDialog(QWidget* owner, std::function<void(bool confirmed)> closed) {
    // Built once, with the first owner; later owners are ignored and the hidden window is reused.
    if (!dialog_) dialog_ = new StandInWindow(owner, confirmed_);
    confirmed_ = false;
    // The callback reads confirmed_ when it runs, not when the dialog is shown.
    showModal(dialog_, [this, closed = std::move(closed)] {
        if (closed) closed(confirmed_);
    });
}
