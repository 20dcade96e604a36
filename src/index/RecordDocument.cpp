// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/RecordDocument.h"

#include <QDate>
#include <QLocale>

#include "content/Catalogue.h"
#include "index/LinePrinter.h"

namespace {
// Columns count from 1 at the left edge of the printable area, one average character width apart.
// So the title starts seven widths in, the date, name and page titles nine widths in, and the
// activity lines fourteen widths in.
constexpr int TitleColumn = 8;
constexpr int HeaderColumn = 10;
constexpr int ActivityColumn = 15;
// This is where the first line starts, measured down from the top of the printable area.
// printRecordDocument sets it before any line is printed.
constexpr int FirstLineTwips = 900;
const QString ProductName = QStringLiteral("Parlavista");

// Column 0 is the only thing printRecordDocument looks at to print an empty line. The text of such
// a line is never printed.
RecordLine empty() { return {RecordLine::Style::Body, 0, QString()}; }
RecordLine body(int column, const QString& text) { return {RecordLine::Style::Body, column, text}; }
}  // namespace

// A value of 0 or more gets a leading space where a sign would stand, and a negative value keeps
// its own minus sign. For example, 7 gives " 7 " and -3 gives "-3 ".
QString printedNumber(int value) {
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + QLatin1Char(' ');
}

std::vector<RecordLine> workRecordLines(const ProgressRecord& progress, const QString& pupilName, const QString& date) {
    std::vector<RecordLine> lines;
    lines.push_back(
        {RecordLine::Style::Title, TitleColumn, QLatin1Char('"') + ProductName + QStringLiteral("\" Work Record")});
    lines.push_back(empty());
    lines.push_back(empty());
    lines.push_back(body(HeaderColumn, QStringLiteral("Date: ") + date));
    lines.push_back(empty());
    lines.push_back(body(HeaderColumn, QStringLiteral("Name: ") + pupilName));
    lines.push_back(empty());
    lines.push_back(empty());
    // A topic that was not visited adds no lines at all. A visited topic adds its title, then one
    // line for each counter that shows the activity was done.
    for (int t = 0; t < TopicCount; ++t) {
        const size_t i = size_t(t);
        if (progress.Visited[i] == 0) continue;
        QString title = content::topic(t).indexCaption;
        // Every ampersand is removed from the caption before it is printed.
        title.remove(QLatin1Char('&'));
        lines.push_back(body(HeaderColumn, QStringLiteral("Page Title: ") + title));
        if (progress.WordsUsed[i] != 0) lines.push_back(body(ActivityColumn, QStringLiteral("Listened to words")));
        if (progress.SentencesDone[i] != 0) {
            lines.push_back(body(ActivityColumn, QStringLiteral("Sentences exercise completed.")));
        }
        // A negative best score adds no line, while a score of 0 is printed. For example, 12 gives
        // "Quiz.  Best score:  12  sur 30.".
        if (progress.BestQuiz[i] >= 0) {
            lines.push_back(body(ActivityColumn, QStringLiteral("Quiz.  Best score: ") +
                                                     printedNumber(progress.BestQuiz[i]) + QStringLiteral(" sur 30.")));
        }
        if (progress.BestWrite[i] >= 0) {
            lines.push_back(body(ActivityColumn, QStringLiteral("Writing.  Best score: ") +
                                                     printedNumber(progress.BestWrite[i]) +
                                                     QStringLiteral(" sur 30.")));
        }
        if (progress.BestTest[i] >= 0) {
            lines.push_back(body(ActivityColumn, QStringLiteral("Test.  Best score: ") +
                                                     printedNumber(progress.BestTest[i]) + QStringLiteral(" out of ") +
                                                     QString::number(progress.TestLength[i]) + QLatin1Char('.')));
        }
        // An empty line closes the block of each visited topic, the last one included.
        lines.push_back(empty());
    }
    return lines;
}

QString recordDate() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }

bool printRecordDocument(QPrinter& printer, const std::vector<RecordLine>& lines) {
    LinePrinter out(printer);
    // If the printer did not accept the document, this returns before any font is set or any line
    // is printed.
    if (!out.ok()) return false;
    out.setCurrentY(FirstLineTwips);
    out.setFont(QStringLiteral("Times New Roman"), 14, true);
    // This holds the style of the previous line, so the font changes only when the style switches.
    // It starts true because the font was just set for a title.
    bool title = true;
    for (const RecordLine& line : lines) {
        const bool isTitle = line.style == RecordLine::Style::Title;
        // For a title followed by five body lines, the first body line switches to 12 pt regular,
        // and the other four keep that font.
        if (title && !isTitle) {
            // After the title: 12 pt, not bold.
            out.setFontSize(12);
            out.setBold(false);
        } else if (!title && isTitle) {
            out.setFontSize(14);
            out.setBold(true);
        }
        title = isTitle;
        if (line.column == 0) {
            out.emptyLine();
        } else {
            out.printLine(line.column, line.text);
        }
        // The state is checked after every line. The first failure abandons the document instead
        // of ending it, so no partial record is sent.
        if (!out.ok()) {
            out.abandon();
            return false;
        }
    }
    // Ending the document is what sends it, and its result is what the caller reports as printed
    // or failed.
    return out.endDocument();
}
