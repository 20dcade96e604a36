// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the program's windows together and starts it: the index, the prompts and the work record,
// created hidden once the splash is on screen; the name box and the Help window, made on first
// use. Each binds its tooltips as it is made, so it shows the language table applied last. The
// accessors make a window that does not exist yet.
#include <functional>
#include <memory>

#include "index/PrintDevice.h"

class GetNameDialog;
class HelpWindow;
class IndexPage;
class MessagesDialog;
class Titles;
class WorkRecord;

class Shell {
public:
    // `printDevice`: the print dialog and printer of the work record (nullptr: the platform's).
    explicit Shell(std::unique_ptr<PrintDevice> printDevice = nullptr);
    ~Shell();
    // The start-up sequence: returns once the splash is showing.
    void start();

    IndexPage* index() const;
    MessagesDialog* messages() const;
    GetNameDialog* getName() const;
    HelpWindow* help() const;
    WorkRecord* workRecord() const;
    // Whether the name box and the Help window have been made (they are, on first use only).
    bool hasGetName() const { return getName_ != nullptr; }
    bool hasHelp() const { return help_ != nullptr; }
    PrintDevice* printDevice() const { return printDevice_.get(); }
    Titles* splash() const { return splash_.get(); }

private:
    void createHiddenWindows();
    void showIndex();
    void returnFromTopic(bool byMenuButton);

    std::unique_ptr<PrintDevice> printDevice_;
    // Made when first needed, hence mutable.
    mutable std::unique_ptr<IndexPage> index_;
    mutable std::unique_ptr<MessagesDialog> messages_;
    mutable std::unique_ptr<GetNameDialog> getName_;
    mutable std::unique_ptr<HelpWindow> help_;
    mutable std::unique_ptr<WorkRecord> workRecord_;
    std::unique_ptr<Titles> splash_;
};
