#include "index/Shell.h"

#include "app/MessagesDialog.h"
#include "app/Program.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/WindowPlacement.h"
#include "index/IndexPage.h"

Shell::Shell() = default;

Shell::~Shell() {
    if (Program::exists()) {
        Program::current().messages = nullptr;
        Program::current().indexWindow = nullptr;
        Program::current().returnToIndex = nullptr;
    }
}

void Shell::start() {
    splash_.reset(StartUp({[this] { createHiddenWindows(); }, [this] { showIndex(); }}));
}

void Shell::createHiddenWindows() {
    Program& program = Program::current();
    index_ = std::make_unique<IndexPage>();
    program.indexWindow = index_.get();
    messages_ = std::make_unique<MessagesDialog>(index_.get());
    program.messages = messages_.get();
    program.returnToIndex = [this](bool byMenuButton) { returnFromTopic(byMenuButton); };
}

void Shell::returnFromTopic(bool byMenuButton) {
    Program& program = Program::current();
    if (byMenuButton) {
        index_->timerSetup().start();
        program.music().menuReturn(program.state.MusicOn == True);
    }
    placement::returnToIndex(index_.get());
}

void Shell::showIndex() {
    index_->show();
    index_->applyPlacement();
}
