// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpWindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include "app/ContentFile.h"
#include "app/Controls.h"
#include "app/DialogKeys.h"
#include "app/Fonts.h"
#include "app/Language.h"
#include "app/LanguageBox.h"
#include "app/LingoSelector.h"
#include "app/Modal.h"
#include "app/PolishHint.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "help/HelpPages.h"

namespace {
// The background of the Back, Next and Close buttons.
const QColor ButtonGrey(192, 192, 192);
const QColor LinkColour(0, 0, 255);
// followLink switches the link to this colour on the first click, and nothing sets it back.
const QColor VisitedLinkColour(128, 128, 0);

// Verdana at 11.25 points: bold for the page title, plain for the text and the link.
QFont verdana(bool bold = false) { return fonts::named(QStringLiteral("Verdana"), 11.25, bold); }

// `page` is both the page a menu entry opens and its slot in menuItems_. Because 0 marks a
// separator, the introduction (page 0) has no menu entry.
struct MenuItem {
    const char* name;
    const char16_t* caption;
    int page;  // 0: a separator
};
const MenuItem MenuItems[] = {
    {"mnuWords", u"Mots", 1},
    {"mnuSentences", u"Phrases", 2},
    {"mnuQuiz", u"Quiz", 3},
    {"mnuWriting", u"Ecrire", 4},
    {"mnuTest", u"Test", 5},
    {"mnuBar1", nullptr, 0},
    {"mnuPrint", u"&Printing a Report", 6},
    {"mnuLanguage", u"&Language", 7},
    {"mnuBar2", nullptr, 0},
    {"mnuAbout", u"About Parlavista", 8},
};
}  // namespace

// A frameless dialog with a white background, fixed at Width by Height twips. The menu is built
// first because the client area is placed under the menu bar's height.
HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), Timer1(20), Timer2(20) {
    setObjectName(QStringLiteral("Help"));
    // Its window has no title: a screen reader announces it by this name as it opens.
    setAccessibleName(QStringLiteral("Notes"));
    setFixedSize(twips::size(Width, Height));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    createMenu();
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("HelpClient"));
    client_->setGeometry(0, menuBar_->height(), width(), height() - menuBar_->height());
    createControls();

    // lingo_ is deleted in the destructor, after destroying_ is set.
    lingo_ = new LingoSelector(this);
    // Enter presses the focused button (Next when the window opens); Escape closes the window.
    new DialogKeys(this);

    Timer1.setHandler([this] { onOpening(); });
    Timer2.setHandler([this] { openGuide(); });

    // Centred on the screen when created.
    const QSize screen = twips::screenSize();
    // Centred in twips. For example, a screen 2000 twips wider than the window puts the left edge
    // at 1000.
    twips::move(this, (screen.width() - Width) / 2, (screen.height() - Height) / 2);
}

// A pending lingo_->ask callback checks destroying_, so deleting an open chooser does not go on to
// show page 0.
HelpWindow::~HelpWindow() {
    // A chooser still open goes first, without running what follows its closing.
    destroying_ = true;
    delete lingo_;
}

void HelpWindow::createMenu() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("HelpMenuBar"));
    menuBar_->setNativeMenuBar(false);
    mnuMenu_ = menuBar_->addMenu(QStringLiteral("Topics"));
    mnuMenu_->setObjectName(QStringLiteral("mnuMenu"));
    // Separators get object names too, but only real entries are stored and connected. A chosen
    // entry sets HelpPage, so Back and Next continue from that page.
    for (const MenuItem& item : MenuItems) {
        QAction* action =
            item.page == 0 ? mnuMenu_->addSeparator() : mnuMenu_->addAction(QString::fromUtf16(item.caption));
        action->setObjectName(QLatin1String(item.name));
        if (item.page == 0) continue;
        menuItems_[size_t(item.page)] = action;
        connect(action, &QAction::triggered, this, [this, page = item.page] {
            HelpPage = page;
            ShowHelpPage(HelpPage);
        });
    }
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
}

void HelpWindow::createControls() {
    helpTitle_ = new CaptionLabel(client_);
    helpTitle_->setObjectName(QStringLiteral("HelpTitle"));
    helpTitle_->setFont(verdana(true));
    helpTitle_->setColors(Qt::black, Qt::white);
    helpTitle_->setTextFormat(Qt::PlainText);
    twips::setGeometry(helpTitle_, 120, 120, 6015, 375);

    helpText_ = new CaptionLabel(client_);
    helpText_->setObjectName(QStringLiteral("HelpText"));
    helpText_->setFont(verdana());
    helpText_->setColors(Qt::black, Qt::white);
    helpText_->setTextFormat(Qt::PlainText);
    helpText_->setWordWrap(true);
    helpText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::setGeometry(helpText_, 120, 540, 6495, 3855);

    // Front to back: NextPolish, PolishLanguage, LanguageBox, Polish; the flags stay usable over
    // a Polish page picture and the link over the page text.
    polish_ = new PictureBox(client_);
    polish_->setObjectName(QStringLiteral("Polish"));
    polish_->setBackground(Qt::white);
    twips::setGeometry(polish_, 120, 480, 6495, 3855);
    polish_->hide();

    languageBox_ = new LanguageBox({{180, 1200, 2340, 3390, 4530}, {735, 900, 855, 855, 735}, 615}, client_);
    twips::setGeometry(languageBox_, 600, 1800, 5535, 1455);
    languageBox_->hide();
    // After a flag is chosen, the Language page is shown again so its title and text switch to the
    // new language at once.
    connect(languageBox_, &LanguageBox::chosen, this, [this](int code) {
        chooseLanguage(code, this);
        ShowHelpPage(help::LanguagePage);
    });

    // Shown only on the About page (ShowHelpPage hides it on every other page); a click calls
    // followLink.
    hyperLabel_ = new CaptionLabel(client_, help::guideCaption());
    hyperLabel_->setObjectName(QStringLiteral("HyperLabel"));
    QFont linkFont = verdana();
    linkFont.setUnderline(true);
    hyperLabel_->setFont(linkFont);
    hyperLabel_->setColors(LinkColour, Qt::white);
    hyperLabel_->setCursor(Qt::PointingHandCursor);
    twips::setGeometry(hyperLabel_, 120, 3600, 4695, 375);
    hyperLabel_->hide();
    connect(hyperLabel_, &CaptionLabel::clicked, this, &HelpWindow::followLink);

    // Shown only on the Polish Language page, where the title text is empty and this picture
    // stands in for it.
    polishLanguage_ = new PictureBox(client_);
    polishLanguage_->setObjectName(QStringLiteral("PolishLanguage"));
    twips::setGeometry(polishLanguage_, 90, 90, 855, 345);
    polishLanguage_->loadFile(Program::current().picturePath(QStringLiteral("Hints\\PolishLanguage.gif")));
    polishLanguage_->setAccessibleName(QStringLiteral("Język"));
    polishLanguage_->hide();

    const struct {
        Button** button;
        const char* name;
        const char* caption;
        int left;
    } buttons[] = {
        {&comBack_, "ComBack", "Back", 480},
        {&comNext_, "ComNext", "Next", 2760},
        {&comClose_, "ComClose", "Close", 5040},
    };
    TooltipTable& tooltips = Program::current().tooltips;
    for (const auto& b : buttons) {
        auto* button = new Button(client_, QLatin1String(b.caption));
        button->setObjectName(QLatin1String(b.name));
        button->setFont(fonts::comic(12));
        button->setBackground(ButtonGrey);
        // Enter is left to DialogKeys, so no button becomes the default merely by taking focus.
        button->setAutoDefault(false);
        twips::setGeometry(button, b.left, 4440, 1215, 495);
        // Tooltip keys are "Help." plus the object name, for example "Help.ComNext".
        tooltips.bind(QStringLiteral("Help.") + QLatin1String(b.name), button);
        *b.button = button;
    }
    connect(comBack_, &QPushButton::clicked, this, &HelpWindow::back);
    connect(comNext_, &QPushButton::clicked, this, &HelpWindow::next);
    connect(comClose_, &QPushButton::clicked, this, &HelpWindow::closeHelp);

    nextPolish_ = new PictureBox(client_);
    nextPolish_->setObjectName(QStringLiteral("NextPolish"));
    nextPolish_->setBackground(QColor(0, 0, 255));
    twips::setGeometry(nextPolish_, 5280, 3720, 810, 255);
    nextPolish_->loadFile(Program::current().picturePath(QStringLiteral("Hints\\PolishNext.gif")));
    nextPolish_->setAccessibleName(QStringLiteral("Dalej"));

    // Over Next, the Polish picture appears after HintDelayMs. Moving onto the window, client
    // area, text or Polish page cancels a pending hint, while Back and Close only hide a shown
    // one.
    hint_ = new PolishHint(HintDelayMs, PolishHint::Placement::Above, this);
    hint_->addTarget(comNext_, nextPolish_);
    hint_->cancelOnPointerOver(this);
    hint_->cancelOnPointerOver(client_);
    hint_->cancelOnPointerOver(helpText_);
    hint_->cancelOnPointerOver(polish_);
    hint_->hideOnPointerOver(comBack_);
    hint_->hideOnPointerOver(comClose_);
}

// Gives nullptr for page 0, which has no entry, and for any page outside 1..8.
QAction* HelpWindow::menuItem(int page) const {
    return page >= 1 && page < help::PageCount ? menuItems_[size_t(page)] : nullptr;
}

// Timer1 is started before the modal showing; its handler, onOpening, does the asking and showing
// of the first page.
void HelpWindow::open() {
    Timer1.start();
    showModal(this);
}

// Timer1 is stopped first so that this opening step runs once.
void HelpWindow::onOpening() {
    Timer1.stop();
    // Closed before this step: the opening is over, nothing is asked or shown.
    if (!isVisible()) return;
    AppState& s = appState();
    s.DialogChoice = 0;
    // A negative InterfaceLanguage means none has been chosen yet, so the chooser is asked first
    // and page 0 follows from its callback.
    if (s.InterfaceLanguage < 0) {
        lingo_->ask([this] {
            if (!destroying_) afterLanguageChosen();
        });
        return;
    }
    afterLanguageChosen();
}

void HelpWindow::afterLanguageChosen() {
    if (appState().DialogChoice == 2) {
        // The chooser was cancelled: the pupil is back on the index.
        hide();
        return;
    }
    // Each opening starts at the introduction, whatever page was shown when the window last
    // closed.
    HelpPage = 0;
    ShowHelpPage(HelpPage);
    comNext_->setFocus();
}

// Everything page-specific is hidden first, then shown for page n. In Polish, pages other than 5
// and 8 show the Polish title and a picture named for the page, for example Polish4.gif for page
// 3, with the English title as its accessible name.
void HelpWindow::ShowHelpPage(int n) {
    helpTitle_->setCaption(QString());
    helpText_->setCaption(QString());
    // Back is disabled on page 0 and Next on page 8, matching the bounds that back and next check.
    comBack_->setEnabled(n > 0);
    comNext_->setEnabled(n < help::PageCount - 1);
    hyperLabel_->hide();
    languageBox_->hide();
    polish_->hide();
    polishLanguage_->hide();

    if (n == help::LanguagePage) languageBox_->show();
    if (n == help::AboutPage) hyperLabel_->show();

    const int lang = appState().InterfaceLanguage;
    if (!language::isPolish(lang) || help::sameInEveryLanguage(n)) {
        helpTitle_->setCaption(help::pageTitle(n, lang));
        helpText_->setCaption(help::pageText(n, lang));
        return;
    }
    helpTitle_->setCaption(help::pageTitle(n, language::Polish));
    if (n == help::LanguagePage) polishLanguage_->show();
    polish_->loadFile(Program::current().picturePath(help::polishPicture(n)));
    polish_->setAccessibleName(help::pageTitle(n, language::English));
    polish_->show();
}

// Any shown hint picture is hidden even when already on the last page.
void HelpWindow::next() {
    hint_->hidePictures();
    if (HelpPage >= help::PageCount - 1) return;
    ++HelpPage;
    ShowHelpPage(HelpPage);
}

void HelpWindow::back() {
    if (HelpPage <= 0) return;
    --HelpPage;
    ShowHelpPage(HelpPage);
}

// HelpPage is kept, but the next opening resets it to 0 in afterLanguageChosen.
void HelpWindow::closeHelp() {
    hyperLabel_->hide();
    helpTitle_->setCaption(QString());
    helpText_->setCaption(QString());
    hide();
}

// The wait cursor is set here; openGuide runs later from Timer2 and puts the cursors back when it
// finishes.
void HelpWindow::followLink() {
    // The link keeps its visited colour for the rest of the run.
    hyperLabel_->setTextColor(VisitedLinkColour);
    setCursor(Qt::WaitCursor);
    hyperLabel_->setCursor(Qt::WaitCursor);
    Timer2.start();
}

void HelpWindow::openGuide() {
    Timer2.stop();
    // Whether a browser opened is not checked: nothing is reported either way. A pipe, a device or
    // a folder in the guide's place is not handed to the browser, which would wait on it for ever.
    const QString guide = appState().AppFolder + help::guideFileName();
    // A missing guide is still passed to the desktop handler. An existing one is passed only when
    // contentfile::open accepts it within GuideMaxBytes.
    if (!QFileInfo::exists(guide) || contentfile::open(guide, contentfile::GuideMaxBytes))
        QDesktopServices::openUrl(QUrl::fromLocalFile(guide));
    unsetCursor();
    hyperLabel_->setCursor(Qt::PointingHandCursor);
}
