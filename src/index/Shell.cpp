// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/Shell.h"

#include "app/MessagesDialog.h"
#include "app/Program.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/WindowPlacement.h"
#include "exercise/ExerciseModes.h"
#include "help/HelpWindow.h"
#include "index/GetNameDialog.h"
#include "index/IndexPage.h"
#include "index/PrintDevice.h"
#include "index/QtPrintDevice.h"
#include "index/WorkRecord.h"
#include "topic/TopicPages.h"

Shell::Shell(std::unique_ptr<PrintDevice> printDevice) : printDevice_(std::move(printDevice)) {
    // A null device falls back to the platform's print dialog and printer.
    if (!printDevice_) printDevice_ = std::make_unique<QtPrintDevice>();
}

Shell::~Shell() {
    // Each hook captures this shell. Clearing them means the program cannot call into a destroyed
    // shell, and the check covers the case where the program itself is already gone.
    if (Program::exists()) {
        Program& program = Program::current();
        program.messages = nullptr;
        program.createHiddenWindows = nullptr;
        program.indexWindow = nullptr;
        program.returnToIndex = nullptr;
        program.printWorkRecord = nullptr;
    }
    // The dialogs go before the index that owns them.
    help_.reset();
    getName_.reset();
    messages_.reset();
}

void Shell::start() {
    // The hooks pointing upwards are wired at once; the windows behind them may come later.
    Program& program = Program::current();
    program.createHiddenWindows = [this] { createHiddenWindows(); };
    program.returnToIndex = [this](bool byMenuButton) { returnFromTopic(byMenuButton); };
    // The caller's `done` runs for every outcome: cancelled, failed or printed. The outcome itself
    // is not passed on.
    program.printWorkRecord = [this](std::function<void()> done) {
        workRecord()->print(index(), [done = std::move(done)](PrintOutcome) {
            if (done) done();
        });
    };
    TopicPages::current().setExerciseModes(std::make_shared<exercise::ExerciseModes>());
    // The splash that StartUp returns is kept in splash_, so it lives as long as the shell or
    // until it is replaced.
    splash_.reset(StartUp({IndexPage::creationStep, [this] { createHiddenWindows(); }, [this] { showIndex(); }}));
}

IndexPage* Shell::index() const {
    // Every accessor goes through here. Asking for any window therefore first builds the index and
    // its hidden companions, and createHiddenWindows returns at once when they already exist.
    const_cast<Shell*>(this)->createHiddenWindows();
    return index_.get();
}

MessagesDialog* Shell::messages() const {
    // This is called only to make sure the hidden windows exist; messages_ is set together with
    // the index.
    index();
    return messages_.get();
}

WorkRecord* Shell::workRecord() const {
    index();
    return workRecord_.get();
}

GetNameDialog* Shell::getName() const {
    // The name box needs the index as its parent, so the first call may build all the hidden
    // windows before the box itself.
    if (!getName_) getName_ = std::make_unique<GetNameDialog>(index());
    return getName_.get();
}

HelpWindow* Shell::help() const {
    if (!help_) help_ = std::make_unique<HelpWindow>(index());
    return help_.get();
}

void Shell::createHiddenWindows() {
    // index_ marks that the hidden windows exist. This lets the start-up step, the program hook
    // and the accessors all call this, while the windows are built only once.
    if (index_) return;
    Program& program = Program::current();
    index_ = std::make_unique<IndexPage>();
    program.indexWindow = index_.get();
    messages_ = std::make_unique<MessagesDialog>(index_.get());
    program.messages = messages_.get();
    // The name box is passed as a getter rather than an object, so it is still made only when a
    // record is first printed.
    workRecord_ = std::make_unique<WorkRecord>([this]() -> GetNameDialog& { return *getName(); }, *printDevice_);

    index_->setWorkRecord(workRecord_.get());
    // Help is passed as a getter for the same reason: the Help window is made on its first
    // request.
    index_->setHelpWindow([this] { return help(); });
    index_->setTopicOpener([](int topicId) { openTopicPage(topicId); });
    // The content folders are listed and what the pictures show is read now, while the start-up
    // screen waits, not when the first page opens.
    program.pictures.listEveryFolder();
    program.sounds.listEveryFolder();
    program.pictureManifest.preload();
}

void Shell::returnFromTopic(bool byMenuButton) {
    Program& program = Program::current();
    if (byMenuButton) {
        // Only a return through the menu button restarts the index's timer and plays the return
        // music. The music plays only when the state says music is on.
        index()->timerSetup().start();
        program.music().menuReturn(program.state.MusicOn == True);
    }
    placement::returnToIndex(index_.get());
}

void Shell::showIndex() {
    // index() builds the windows first if start-up has not done so yet. That is why index_ is set
    // on the next line.
    index()->show();
    index_->applyPlacement();
}
