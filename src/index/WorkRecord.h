// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PrintWorkRecord: asks the pupil's name, shows the print dialog and prints the record of what
// the pupil did. Cancelling either step leaves DialogChoice 2 and prints nothing; a record
// printed to the end sets ProgressToReport to 0. A print job that fails leaves ProgressToReport
// as it was (-1 after a topic was opened) and is reported as failed, so the caller does not go on
// as if the record were on paper.
#include <QString>
#include <functional>
#include <optional>

class GetNameDialog;
class PrintDevice;
class QWidget;

enum class PrintOutcome { Cancelled, Failed, Printed };

class WorkRecord {
public:
    // `getName` gives the name box when a record is printed (it is made on first use).
    // `today` gives the date printed on the record (the system's short format by default).
    WorkRecord(std::function<GetNameDialog&()> getName, PrintDevice& device, std::function<QString()> today = {});

    // `owner`: the window the print dialog is modal over (the index). `done` runs at the end.
    void print(QWidget* owner, std::function<void(PrintOutcome)> done);

    // The name question's tooltip set before each record, by interface language; for -1 the
    // language table's text is left as it is (nullopt).
    static std::optional<QString> nameTooltip(int interfaceLanguage);

private:
    void printOnPaper(const std::function<void(PrintOutcome)>& done);

    std::function<GetNameDialog&()> getName_;
    PrintDevice& device_;
    std::function<QString()> today_;
};
