#pragma once
// Puts the program's windows together and starts it: the index, the prompts, the name box, the
// Help window and the work record, created hidden at start-up with their tooltips bound.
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

    IndexPage* index() const { return index_.get(); }
    MessagesDialog* messages() const { return messages_.get(); }
    GetNameDialog* getName() const { return getName_.get(); }
    HelpWindow* help() const { return help_.get(); }
    WorkRecord* workRecord() const { return workRecord_.get(); }
    PrintDevice* printDevice() const { return printDevice_.get(); }
    Titles* splash() const { return splash_.get(); }

private:
    void createHiddenWindows();
    void showIndex();
    void returnFromTopic(bool byMenuButton);

    std::unique_ptr<PrintDevice> printDevice_;
    std::unique_ptr<IndexPage> index_;
    std::unique_ptr<MessagesDialog> messages_;
    std::unique_ptr<GetNameDialog> getName_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<WorkRecord> workRecord_;
    std::unique_ptr<Titles> splash_;
};
