// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language chooser `LingoSelector`: five flags with the language names under them and a
// "Cancel" button, shown modally by the Help window while no language has been chosen. A flag or
// a name chooses that language and leaves DialogChoice 1; "Cancel" leaves DialogChoice 2.
#include <QWidget>
#include <functional>

class Button;
class LanguageBox;

class LingoSelector : public QWidget {
    Q_OBJECT
public:
    explicit LingoSelector(QWidget* parent = nullptr);

    // Shows the chooser modally; `whenClosed` runs once it has hidden itself.
    void ask(std::function<void()> whenClosed);

    LanguageBox* languageBox() const { return box_; }
    Button* cancelButton() const { return comCancel_; }

protected:
    // Closed by the window system: the same as "Cancel".
    void closeEvent(QCloseEvent* event) override;

private:
    LanguageBox* box_;
    Button* comCancel_;
};
