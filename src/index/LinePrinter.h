// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line printing on a printer: a current font and a current vertical position; each printed line
// starts at a column and moves the position down by the font's line height. Column n lies n - 1
// character widths (the font's average character width) from the left edge of the printable
// area, so column 1 is the edge itself. A line that does not fit on the page goes onto a new
// page, starting at its top. Positions are in twips on the paper.
#include <QFont>
#include <QPainter>
#include <QString>

class QPrinter;

class LinePrinter {
public:
    explicit LinePrinter(QPrinter& printer);
    ~LinePrinter();
    LinePrinter(const LinePrinter&) = delete;
    LinePrinter& operator=(const LinePrinter&) = delete;

    // Whether the printer accepted the document and no step has failed since.
    bool ok() const { return ok_; }

    void setFont(const QString& family, double points, bool bold);
    void setFontSize(double points);
    void setBold(bool bold);
    void setCurrentY(int twipsFromTop);

    void printLine(int column, const QString& text);
    void emptyLine();
    // Ends the document, which sends it to the printer; false when the printer failed.
    bool endDocument();
    // Stops after a failure without ending the document: nothing is sent.
    void abandon();

private:
    double lineHeight() const;
    bool fitLine();
    void applyFont();

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    double y_ = 0;  // device units from the top of the printable area
    bool ok_ = false;
    bool open_ = false;
};
