#pragma once
// Puts the program's windows together and starts it.
#include <memory>

class IndexPage;
class MessagesDialog;
class Titles;

class Shell {
public:
    Shell();
    ~Shell();
    // The start-up sequence: returns once the splash is showing.
    void start();

    IndexPage* index() const { return index_.get(); }
    MessagesDialog* messages() const { return messages_.get(); }
    Titles* splash() const { return splash_.get(); }

private:
    void createHiddenWindows();
    void showIndex();
    void returnFromTopic(bool byMenuButton);

    std::unique_ptr<IndexPage> index_;
    std::unique_ptr<MessagesDialog> messages_;
    std::unique_ptr<Titles> splash_;
};
