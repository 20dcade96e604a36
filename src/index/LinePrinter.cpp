// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/LinePrinter.h"

#include <QFontMetricsF>
#include <QPrinter>

// If begin fails, ok_ and open_ are both false, so every later call does nothing and endDocument
// reports failure.
LinePrinter::LinePrinter(QPrinter& printer) : printer_(printer) {
    ok_ = painter_.begin(&printer_);
    open_ = ok_;
}

// A document never ended is aborted, not sent.
LinePrinter::~LinePrinter() {
    if (open_) abandon();
}

void LinePrinter::applyFont() {
    if (open_) painter_.setFont(font_);
}

void LinePrinter::setFont(const QString& family, double points, bool bold) {
    font_ = QFont(family);
    font_.setPointSizeF(points);
    font_.setBold(bold);
    applyFont();
}

void LinePrinter::setFontSize(double points) {
    font_.setPointSizeF(points);
    applyFont();
}

void LinePrinter::setBold(bool bold) {
    font_.setBold(bold);
    applyFont();
}

// Twips to device pixels at 1440 twips per inch: 720 twips at 600 dpi gives y = 300.
void LinePrinter::setCurrentY(int twipsFromTop) { y_ = twipsFromTop * printer_.resolution() / 1440.0; }

double LinePrinter::lineHeight() const { return QFontMetricsF(font_, &printer_).lineSpacing(); }

bool LinePrinter::fitLine() {
    if (!ok_) return false;
    const double pageHeight = printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
    // Only a line that does not start at the top can force a new page, so a line taller than the
    // page is printed once rather than starting page after page.
    if (y_ > 0 && y_ + lineHeight() > pageHeight) {
        if (!printer_.newPage()) {
            ok_ = false;
            return false;
        }
        y_ = 0;
    }
    return true;
}

void LinePrinter::printLine(int column, const QString& text) {
    if (!fitLine()) return;
    const QFontMetricsF metrics(font_, &printer_);
    // Columns are 1-based in average character widths: column 1 is x = 0.
    const double x = (column - 1) * metrics.averageCharWidth();
    // drawText takes the baseline, so the ascent is added to the line's top.
    painter_.drawText(QPointF(x, y_ + metrics.ascent()), text);
    y_ += lineHeight();
    if (printer_.printerState() == QPrinter::Error) ok_ = false;
}

void LinePrinter::emptyLine() {
    if (!fitLine()) return;
    y_ += lineHeight();
}

bool LinePrinter::endDocument() {
    if (!open_) return false;
    open_ = false;
    // After any failed page or drawing error the job is aborted instead of finished.
    if (!ok_) {
        printer_.abort();
        painter_.end();
        return false;
    }
    ok_ = painter_.end() && printer_.printerState() != QPrinter::Error;
    return ok_;
}

void LinePrinter::abandon() {
    if (!open_) return;
    open_ = false;
    ok_ = false;
    printer_.abort();
    painter_.end();
}
