// SPDX-License-Identifier: GPL-3.0-or-later
#include "index/IndexPage.h"

#include <QCloseEvent>
#include <algorithm>

#include "app/Controls.h"
#include "app/Exit.h"
#include "app/Fonts.h"
#include "app/Language.h"
#include "app/MessagesDialog.h"
#include "app/ObjectKeys.h"
#include "app/PolishHint.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "help/HelpWindow.h"
#include "index/WorkRecord.h"

// Topic label text colours: blue until the topic has been opened, green after.
const QColor IndexPage::Unvisited(0, 0, 255);
const QColor IndexPage::Visited(0, 128, 0);

namespace {
const QColor PageColour(155, 215, 164);
const QColor SelectorBackground(0, 255, 255);
const QColor HeadingText(0, 0, 128);
const QColor ButtonGrey(192, 192, 192);
// The focused topic's frame: the headings' dark blue against the label, white against the artwork.
const QColor FocusInner = HeadingText;
const QColor FocusOuter(255, 255, 255);

// Left edges of the three columns in twips; each column, heading and label is ColumnWidth wide.
constexpr int ColumnLeft[3] = {1200, 5520, 9720};
constexpr int HeadingTop = 480;
constexpr int ColumnWidth = 2955;
constexpr int HeadingHeight = 255;
constexpr int SelectorHeight = 390;

struct Heading {
    const char16_t* caption;
    const char16_t* tooltip;  // the same in every interface language
};
const Heading Headings[3] = {
    {u"La maison et la famille", u" Home and family "},
    {u"L'éducation et les loisirs", u" Education and leisure "},
    {u"On sort", u" Out and about "},
};

// Where each topic's label sits: its column, its top and its height (twips).
struct SelectorPlace {
    int topic;
    int column;
    int top;
    int height = SelectorHeight;
};
// Each topic id 0..35 appears exactly once, so every slot of selectors_ gets a label; the loops
// over selectors_ below read every slot.
const SelectorPlace Selectors[36] = {
    {7, 0, 1080},  {1, 0, 1770},  {2, 0, 2460},  {4, 0, 3120},       {3, 0, 3840},  {0, 0, 4530},
    {5, 0, 5220},  {6, 0, 5910},  {8, 0, 6600},  {9, 0, 7305},       {10, 0, 8010}, {11, 1, 1080},
    {12, 1, 1620}, {13, 1, 2160}, {35, 1, 2700}, {14, 1, 3240, 375}, {15, 1, 3780}, {16, 1, 4320, 750},
    {17, 1, 5235}, {18, 1, 5760}, {19, 1, 6345}, {20, 1, 6900},      {21, 1, 7440}, {22, 1, 8010},
    {24, 2, 1080}, {23, 2, 1680}, {32, 2, 2340}, {25, 2, 2970},      {28, 2, 3600}, {29, 2, 4200},
    {26, 2, 4860}, {33, 2, 5490}, {34, 2, 6120}, {30, 2, 6720},      {31, 2, 7380}, {27, 2, 8010},
};

// The Polish title pictures: size (twips) and background.
struct PolishPicture {
    int topic;
    int width;
    int height;
    QColor background;
};
// The same eight topics as PolishPictureTopics; every slot of polishLabels_ not named here stays
// nullptr.
const PolishPicture PolishPictures[8] = {
    {0, 960, 285, QColor(0, 0, 192)},   {6, 1050, 270, QColor(0, 0, 255)},  {14, 1395, 285, QColor(0, 0, 255)},
    {16, 2970, 300, QColor(0, 0, 255)}, {17, 585, 270, QColor(0, 0, 255)},  {19, 660, 285, QColor(0, 0, 255)},
    {24, 1140, 285, QColor(0, 0, 255)}, {25, 1605, 300, QColor(0, 0, 255)},
};

struct ButtonPlace {
    const char16_t* caption;
    int left;
};
const ButtonPlace ButtonPlaces[4] = {{u"Musique", 1200}, {u"Bulletin", 7730}, {u"Notes", 4465}, {u"Sortir", 10980}};
constexpr int ButtonTop = 9360;
constexpr int ButtonWidth = 1695;
constexpr int ButtonHeight = 600;

}  // namespace

// TimerSetup gets a 20 ms interval; its handler is set at the end of the constructor.
IndexPage::IndexPage(QWidget* parent) : PlacedWindow(parent), TimerSetup(20) {
    setObjectName(QStringLiteral("IndexPage"));
    setWindowTitle(QStringLiteral("Parlavista"));
    QPalette p = palette();
    p.setColor(QPalette::Window, PageColour);
    setPalette(p);
    setAutoFillBackground(true);

    picture1_ = new PictureBox(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setBackground(PageColour);
    // The panel covers the whole window; every control is its child, so all twips positions below
    // are relative to the artwork.
    twips::setGeometry(picture1_, 0, 0, PanelWidth, PanelHeight);
    picture1_->loadFile(Program::current().picturePath(QStringLiteral("Index.jpg")));
    picture1_->setAccessibleName(QStringLiteral("Parlavista"));
    setPanel(picture1_);

    // The hint must exist before the create steps, which register targets and cancel areas on it.
    // createKeys runs last because it reads the finished selectors_ and buttons_.
    hint_ = new PolishHint(HintDelayMs, PolishHint::Placement::Below, this);
    createHeadings();
    createSelectors();
    createButtons();
    createKeys();
    hint_->cancelOnPointerOver(picture1_);

    // WindowLeft and WindowTop are the shared position computed by creationStep.
    twips::move(this, appState().WindowLeft, appState().WindowTop);

    TimerSetup.setHandler([this] {
        // Stopping first makes each arming apply the placement once.
        TimerSetup.stop();
        applyPlacement();
    });
}

void IndexPage::creationStep() {
    // The one normal-state position shared with every topic window.
    AppState& s = appState();
    placement::setSharedPosition(s, twips::screenGeometry());
    s.MusicOn = True;
}

void IndexPage::createHeadings() {
    for (int i = 0; i < 3; ++i) {
        auto* heading = new CaptionLabel(picture1_, QString::fromUtf16(Headings[i].caption));
        heading->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        heading->setFont(fonts::arial(12, true));
        heading->setTextColor(HeadingText);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        heading->setToolTip(QString::fromUtf16(Headings[i].tooltip));
        twips::setGeometry(heading, ColumnLeft[i], HeadingTop, ColumnWidth, HeadingHeight);
        hint_->cancelOnPointerOver(heading);
        headings_[size_t(i)] = heading;
    }
}

void IndexPage::createSelectors() {
    TooltipTable& tooltips = Program::current().tooltips;
    for (const SelectorPlace& place : Selectors) {
        const content::TopicRecord& topic = content::topic(place.topic);
        auto* label = new CaptionLabel(picture1_, topic.indexCaption);
        label->setObjectName(QStringLiteral("PageSelector(%1)").arg(place.topic));
        label->setFont(fonts::comic(12));
        label->setColors(Unvisited, SelectorBackground);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        twips::setGeometry(label, ColumnLeft[place.column], place.top, ColumnWidth, place.height);
        // Per-language tooltips built from the topic record; the second slot is left empty.
        tooltips.bind(label, {topic.titleEnglish, QString(), topic.titleGerman, topic.titleSpanish, topic.titlePolish});
        // The click opens the topic only if the press that led to it was reported as button 1; any
        // other button's press is recorded and the click is ignored.
        connect(label, &CaptionLabel::mouseDown, this, [this](int button, QPoint) { lastButton_ = button; });
        connect(label, &CaptionLabel::clicked, this, [this, t = place.topic] {
            if (lastButton_ == 1) OpenTopic(t);
        });
        selectors_[size_t(place.topic)] = label;
    }
    for (const PolishPicture& picture : PolishPictures) {
        auto* box = new PictureBox(picture1_);
        box->setObjectName(QStringLiteral("PolishLabel(%1)").arg(picture.topic));
        box->setBackground(picture.background);
        // Placed at the panel's corner here; only its size and background are fixed by the table.
        twips::setGeometry(box, 0, 0, picture.width, picture.height);
        box->loadFile(Program::current().picturePath(QStringLiteral("Hints\\PolishTitle%1.gif").arg(picture.topic)));
        box->setAccessibleName(content::topic(picture.topic).titleEnglish.trimmed());
        polishLabels_[size_t(picture.topic)] = box;
        hint_->addTarget(selectors_[size_t(picture.topic)], box);
    }
    // Moving onto a topic without a Polish picture takes any picture away.
    for (int t = 0; t < TopicCount; ++t) {
        // Each label with no picture is a cancel area for the hint, so moving onto it clears a
        // picture left by a neighbouring topic.
        if (!polishLabels_[size_t(t)]) hint_->cancelOnPointerOver(selectors_[size_t(t)]);
    }
}

void IndexPage::createButtons() {
    TooltipTable& tooltips = Program::current().tooltips;
    for (int i = 0; i < 4; ++i) {
        auto* button = new Button(picture1_, QString::fromUtf16(ButtonPlaces[i].caption));
        button->setObjectName(QStringLiteral("Buttons(%1)").arg(i));
        button->setFont(fonts::comic(12));
        button->setBackground(ButtonGrey);
        twips::setGeometry(button, ButtonPlaces[i].left, ButtonTop, ButtonWidth, ButtonHeight);
        tooltips.bind(QStringLiteral("IndexPage.Buttons(%1)").arg(i), button);
        buttons_[size_t(i)] = button;
    }
    // "Bulletin" stays disabled until a topic has been opened; OpenTopic enables it, newUser
    // disables it again.
    buttons_[1]->setEnabled(false);
    connect(buttons_[0], &QPushButton::clicked, this, &IndexPage::toggleMusic);
    connect(buttons_[1], &QPushButton::clicked, this, &IndexPage::bulletin);
    connect(buttons_[2], &QPushButton::clicked, this, &IndexPage::openNotes);
    connect(buttons_[3], &QPushButton::clicked, this, [] { ExitProgram(false); });
}

void IndexPage::createKeys() {
    topicKeys_ = new ObjectKeys(picture1_, ObjectKeys::Flow::Columns, FocusOuter, FocusInner);
    // The objects are given in topic-id order, not screen order; ObjectKeys places them by their
    // columns.
    topicKeys_->setObjects([this] { return std::vector<QWidget*>(selectors_.begin(), selectors_.end()); });
    // The labels take the keyboard as the topics they are; the buttons follow, left to right.
    std::vector<QWidget*> buttons(buttons_.begin(), buttons_.end());
    // Sorting by x turns the lefts 1200, 7730, 4465, 10980 into the order Musique, Notes,
    // Bulletin, Sortir, i.e. buttons 0, 2, 1, 3. Being stable keeps the array order for equal x.
    std::stable_sort(buttons.begin(), buttons.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    topicKeys_->setFollowers(buttons);
    topicKeys_->refresh();
}

void IndexPage::showEvent(QShowEvent* event) {
    PlacedWindow::showEvent(event);
    // Shown (by the splash, or back from a topic): the window takes the keyboard, on the topic
    // opened last.
    if (event->spontaneous()) return;
    activateWindow();
    topicKeys_->focus();
}

int IndexPage::hoverTopic() const {
    for (int t = 0; t < TopicCount; ++t) {
        // -1 also when the hint's hover control is a heading, a button or nothing.
        if (selectors_[size_t(t)] == hint_->hoverControl()) return t;
    }
    return -1;
}

// t must be 0..35: it indexes Visited and selectors_ unchecked. The hourglass spans the opener's
// call. The keyboard position is set before the index hides, and the hint is cancelled before hide
// so no Polish picture stays pending over a hidden window.
void IndexPage::OpenTopic(int t) {
    Program& program = Program::current();
    AppState& s = program.state;
    s.Progress.Visited[size_t(t)] = True;
    s.CurrentTopic = int16_t(t);
    program.music().disarm();
    toolkit::setHourglass(this, true);
    selectors_[size_t(t)]->setTextColor(Visited);
    // Back on the index, the keyboard is where the pupil left it.
    topicKeys_->setCurrent(selectors_[size_t(t)]);
    if (topicOpener_) topicOpener_(t);
    ApplyLanguageTable(language::tableForTopicOpening(s.InterfaceLanguage));
    buttons_[1]->setEnabled(true);
    s.ProgressToReport = True;
    toolkit::setHourglass(this, false);
    hint_->cancel();
    hide();
}

void IndexPage::toggleMusic() {
    AppState& s = appState();
    // MusicOn holds True or False; the music is armed or switched off to match the new value.
    s.MusicOn = s.MusicOn == True ? False : True;
    if (s.MusicOn == True) {
        Program::current().music().arm();
    } else {
        Program::current().music().switchOff();
    }
}

void IndexPage::bulletin() {
    // Without a work record, "Bulletin" does nothing.
    if (!workRecord_) return;
    workRecord_->print(this, [this](PrintOutcome outcome) {
        // Only a record that is on paper is followed by "New user?": after a failed print job
        // the progress must not be wiped.
        if (outcome != PrintOutcome::Printed) return;
        Program& program = Program::current();
        if (!program.messages) return;
        program.messages->ask(QStringLiteral("New user?"), QString(), [this] {
            // MessageAnswer is read in the callback, after the "New user?" box has been answered.
            if (appState().MessageAnswer == True) newUser();
        });
    });
}

void IndexPage::newUser() {
    // Resets the shared progress record; every label goes back to blue and "Bulletin" is disabled
    // until a topic is opened again.
    ResetProgress(appState().Progress);
    for (CaptionLabel* label : selectors_) label->setTextColor(Unvisited);
    buttons_[1]->setEnabled(false);
}

void IndexPage::openNotes() {
    // Nothing opens when no provider was set or when it returns nullptr.
    if (HelpWindow* help = help_ ? help_() : nullptr) help->open();
}

void IndexPage::closeEvent(QCloseEvent* event) {
    // The index never closes without the program ending.
    event->ignore();
    // Closing the index from the window system ends the program through ExitProgram(true), unlike
    // "Sortir", which passes false.
    ExitProgram(true);
}
