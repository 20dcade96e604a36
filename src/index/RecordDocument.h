// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed work record: a title line, the date and the pupil's name, then for every visited
// topic its title and one line for each activity done there, with the best scores.
#include <QString>
#include <vector>

#include "app/AppState.h"

class QPrinter;

struct RecordLine {
    enum class Style { Title, Body };
    Style style = Style::Body;
    int column = 0;  // 0: an empty line
    QString text;

    bool operator==(const RecordLine&) const = default;
};

// A number as line printing writes it: a space in place of a plus sign, the digits, a space.
QString printedNumber(int value);

// The lines of the record, in order. `date` is today's date as the record shows it.
std::vector<RecordLine> workRecordLines(const ProgressRecord& progress, const QString& pupilName, const QString& date);

// Today's date in the system's short date format.
QString recordDate();

// Prints the lines on the printer, starting 900 twips below the top of the printable area, title
// lines in Times New Roman 14 pt bold and the rest in 12 pt. False when the printer failed; the
// document is then not ended.
bool printRecordDocument(QPrinter& printer, const std::vector<RecordLine>& lines);
