// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/WorkRecord.h"

#include "app/Controls.h"
#include "app/Program.h"
#include "index/GetNameDialog.h"
#include "index/PrintDevice.h"
#include "index/RecordDocument.h"

WorkRecord::WorkRecord(std::function<GetNameDialog&()> getName, PrintDevice& device, std::function<QString()> today)
    : getName_(std::move(getName)), device_(device), today_(today ? std::move(today) : recordDate) {}

std::optional<QString> WorkRecord::nameTooltip(int interfaceLanguage) {
    // Languages 0, 2 and 3 get a fixed text, and -1 gives nullopt. Any other number, including
    // unknown ones, gives an empty text that clears the tooltip.
    switch (interfaceLanguage) {
        case 0:
            return QStringLiteral(" What is your name? ");
        case 2:
            return QStringLiteral(" Wie heißt du? ");
        case 3:
            return QStringLiteral(" Cuál es tu nombre? ");
        case -1:
            return std::nullopt;
        default:
            return QString();  // French, Polish
    }
}

void WorkRecord::print(QWidget* owner, std::function<void(PrintOutcome)> done) {
    GetNameDialog& getName = getName_();
    // The tooltip is set again before each record, so it follows the interface language in use at
    // that moment.
    if (const auto tooltip = nameTooltip(appState().InterfaceLanguage)) getName.question()->setToolTip(*tooltip);
    getName.ask([this, owner, done = std::move(done)] {
        // The name box has closed at this point. A DialogChoice above 1 ends the print here,
        // before the print dialog is shown.
        if (appState().DialogChoice > 1) {
            if (done) done(PrintOutcome::Cancelled);
            return;
        }
        device_.showPrintDialog(owner, [this, done](bool confirmed) {
            if (!confirmed) {
                // Cancelling the print dialog leaves the same DialogChoice as cancelling the name
                // box.
                appState().DialogChoice = 2;
                if (done) done(PrintOutcome::Cancelled);
                return;
            }
            printOnPaper(done);
        });
    });
}

void WorkRecord::printOnPaper(const std::function<void(PrintOutcome)>& done) {
    AppState& s = appState();
    const auto lines = workRecordLines(s.Progress, s.PupilName, today_());
    const bool printed = printRecordDocument(device_.printer(), lines);
    // ProgressToReport is cleared only when the document was ended and sent; a failed job leaves
    // it unchanged.
    if (printed) s.ProgressToReport = False;
    if (done) done(printed ? PrintOutcome::Printed : PrintOutcome::Failed);
}
