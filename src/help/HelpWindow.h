// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Help window `Help`: nine pages of notes for pupils and teachers, in the interface language
// (English, French, German and Spanish as text, Polish as pictures of the text), moved through
// with "Back" and "Next" or the "Topics" menu. Its Language page carries the five flags; its
// About page a link to the program's guide. The index's "Notes" button opens it modally; while no
// language has been chosen, opening it asks for one first.
#include <QWidget>
#include <array>

#include "app/Timer.h"

class Button;
class CaptionLabel;
class LanguageBox;
class LingoSelector;
class PictureBox;
class PolishHint;
class QAction;
class QMenu;
class QMenuBar;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 7095;
    static constexpr int Height = 5505;
    static constexpr int HintDelayMs = 700;

    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Starts the opening timer and shows the window modally; it returns at once.
    void open();
    // ShowHelpPage: shows page n (0..8) in the interface language.
    void ShowHelpPage(int n);

    int helpPage() const { return HelpPage; }

    CaptionLabel* helpTitle() const { return helpTitle_; }
    CaptionLabel* helpText() const { return helpText_; }
    PictureBox* polish() const { return polish_; }
    PictureBox* polishLanguage() const { return polishLanguage_; }
    LanguageBox* languageBox() const { return languageBox_; }
    CaptionLabel* hyperLabel() const { return hyperLabel_; }
    Button* backButton() const { return comBack_; }
    Button* nextButton() const { return comNext_; }
    Button* closeButton() const { return comClose_; }
    PictureBox* nextPolish() const { return nextPolish_; }
    LingoSelector* lingoSelector() const { return lingo_; }
    QMenuBar* menuBar() const { return menuBar_; }
    // The menu item that shows a page (mnuWords 1 .. mnuAbout 8).
    QAction* menuItem(int page) const;
    PolishHint& hint() const { return *hint_; }
    Timer& timer1() { return Timer1; }

private:
    void createMenu();
    void createControls();
    void onOpening();
    void afterLanguageChosen();
    void next();
    void back();
    void closeHelp();
    void followLink();
    void openGuide();

    QMenuBar* menuBar_;
    QMenu* mnuMenu_;
    std::array<QAction*, 9> menuItems_{};
    QWidget* client_;
    CaptionLabel* helpTitle_;
    CaptionLabel* helpText_;
    PictureBox* polish_;
    PictureBox* polishLanguage_;
    LanguageBox* languageBox_;
    CaptionLabel* hyperLabel_;
    Button* comBack_;
    Button* comNext_;
    Button* comClose_;
    PictureBox* nextPolish_;
    PolishHint* hint_;
    LingoSelector* lingo_;
    Timer Timer1;
    Timer Timer2;
    int HelpPage = 0;
    bool destroying_ = false;
};
