// SPDX-License-Identifier: GPL-3.0-or-later
// The page frame: opening, resizing and closing the page, the mouse events of its controls, the
// mode switch with ResetPage, the highlights, and the button tooltips that LanguageTimer sets.
// The controls themselves are built in TopicPageControls.cpp.
#include "topic/TopicPage.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "app/Controls.h"
#include "app/ObjectKeys.h"
#include "app/PictureCache.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/FileNames.h"
#include "content/Vocabulary.h"
#include "topic/ExerciseModeFactory.h"
#include "topic/SentencesDialog.h"
#include "topic/SentencesMode.h"
#include "topic/WordLabel.h"
#include "topic/WordsMode.h"

namespace {

// The mode buttons' tooltips by interface language 0..4: Menu, Mots, Phrases, Quiz, Ecrire, Test.
const char16_t* const ButtonTooltips[5][TopicPage::ButtonCount] = {
    {u"", u" Words ", u" Sentences ", u"", u" Writing ", u""},
    {u"", u"", u"", u"", u"", u""},
    {u" Menü ", u" Wörter ", u" Sätze ", u"", u" Schreiben ", u""},
    {u" Menú ", u" Palabras ", u" Frases ", u" Trivia ", u" Escritura ", u""},
    {u"", u" Wyrazy ", u" Zdania ", u"", u" Pisanie ", u""},
};

}  // namespace

TopicPage::TopicPage(int topicId, QWidget* parent)
    : PlacedWindow(parent),
      LanguageTimer(20),
      topicId_(topicId),
      variant_(variants::pageVariant(topicId)),
      behaviour_(std::make_unique<PageBehaviour>()) {
    findListeners();
    buildControls();
    auto words = std::make_unique<WordsMode>(*this);
    words_ = words.get();
    modes_[size_t(ModeId::Words)] = std::move(words);
    auto sentences = std::make_unique<SentencesMode>(*this);
    sentences_ = sentences.get();
    modes_[size_t(ModeId::Sentences)] = std::move(sentences);
    LanguageTimer.setHandler([this] {
        LanguageTimer.stop();
        applyTooltips();
        modeButtonClicked(ModeId::Words);
    });
}

TopicPage::~TopicPage() {
    // Runs end and their dialogs close while the page is whole.
    stopModes();
    for (auto& m : modes_) m.reset();
    words_ = nullptr;
    sentences_ = nullptr;
    delete dialog_;
    dialog_ = nullptr;
}

const content::TopicRecord& TopicPage::record() const { return topic().record(); }

const std::map<int, CaptionLabel*>& TopicPage::hotspots() const {
    buildHotspots();
    return hotspots_;
}

CaptionLabel* TopicPage::clickFrame(int n) const {
    buildHotspots();
    const auto it = hotspots_.find(n);
    return it == hotspots_.end() ? nullptr : it->second;
}

RoundedShape* TopicPage::shape2(int n) const {
    buildHighlights();
    const auto it = frames_.find(n);
    return it == frames_.end() ? nullptr : it->second;
}

PictureBox* TopicPage::arrow(int n) const {
    buildHighlights();
    const auto it = arrows_.find(n);
    return it == arrows_.end() ? nullptr : it->second;
}

RoundedShape* TopicPage::shape1(int k) const {
    buildSentenceFrames();
    const auto it = sentenceFrames_.find(k);
    return it == sentenceFrames_.end() ? nullptr : it->second;
}

PictureBox* TopicPage::overlay(const QString& name) const {
    buildSentenceFrames();
    const auto it = overlays_.find(name);
    return it == overlays_.end() ? nullptr : it->second;
}

void TopicPage::findListeners() {
    // A behaviour joins a concern by deriving from its listener; the others go to listeners that
    // do nothing.
    static PageLifeListener noPageLife;
    static SentenceListener noSentenceListener;
    static ExerciseListener noExerciseListener;
    auto* life = dynamic_cast<PageLifeListener*>(behaviour_.get());
    auto* sentences = dynamic_cast<SentenceListener*>(behaviour_.get());
    auto* exercises = dynamic_cast<ExerciseListener*>(behaviour_.get());
    pageLife_ = life ? life : &noPageLife;
    sentenceListener_ = sentences ? sentences : &noSentenceListener;
    exerciseListener_ = exercises ? exercises : &noExerciseListener;
}

void TopicPage::attachBehaviour(std::unique_ptr<PageBehaviour> behaviour) {
    behaviour_ = behaviour ? std::move(behaviour) : std::make_unique<PageBehaviour>();
    findListeners();
    if (hotspotsBuilt_) pageLife_->hotspotsMade(*this);
    for (int i = int(ModeId::Words); i < ButtonCount; ++i) {
        std::unique_ptr<TopicMode> own = behaviour_->ownMode(*this, ModeId(i));
        ownModes_[size_t(i)] = own != nullptr;
        if (!own) continue;
        if (modes_[size_t(i)]) modes_[size_t(i)]->stop();
        modes_[size_t(i)] = std::move(own);
    }
}

void TopicPage::installExerciseModes(const ExerciseModeFactory& factory) {
    for (ModeId m : {ModeId::Quiz, ModeId::Write, ModeId::Test}) {
        const size_t i = size_t(m);
        // A mode the page's behaviour put in this button's place stays there.
        if (ownModes_[i]) continue;
        if (modes_[i]) modes_[i]->stop();
        modes_[i] = factory.make(*this, m);
    }
}

TopicMode* TopicPage::mode(int i) const {
    if (i < int(ModeId::Words) || i >= ButtonCount) return nullptr;
    return modes_[size_t(i)].get();
}

void TopicPage::stopModes() {
    for (auto& m : modes_) {
        if (m) m->stop();
    }
}

// ---- Opening and closing.

void TopicPage::load() {
    AppState& s = appState();
    // The first resize event sets it again from the window state.
    s.PagesMaximised = False;
    twips::move(this, s.WindowLeft, s.WindowTop);
    std::fill(QuizUsed.begin(), QuizUsed.end(), int16_t(0));
    std::fill(WriteUsed.begin(), WriteUsed.end(), int16_t(0));
    QuizUsedCount = 0;
    WriteUsedCount = 0;
    PageMode = ModeId::None;
    words_->HoverItem = 0;
    CurrentWord.clear();
    picture1_->move(0, 0);
    if (inset_) {
        const variants::InsetBox& box = variant_.inset;
        twips::setGeometry(inset_, (placement::NormalWidth - box.width) / 2, InsetTop, box.width, box.height);
    }
    showPagePicture();
    // A page is kept between openings: it starts again as it was built.
    stopAllTimers();
    ResetPage();
    label_->setCaption(QString());
    button(0)->setEnabled(true);
    // Opened again, the keyboard starts at the picture's first object.
    objectKeys_->setCurrent(nullptr);
    pageLife_->loaded(*this);
}

void TopicPage::unload(bool byMenuButton) {
    stopAllTimers();
    stopModes();
    if (dialog_ && dialog_->isVisible()) dialog_->hide();
    hideSentenceDisplays();
    shape3_->hide();
    hideHighlights();
    PageMode = ModeId::None;
    button(0)->setEnabled(true);
    hide();
    pageLife_->unloaded(*this);
    releasePictures();
    // The closed page also gives back its window on the display and the buffer it is drawn in
    // (as large as the page itself): showing it again makes new ones. That waits until the event
    // that closed it (a click on Menu, the close box) has been handled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isVisible()) destroy();
        },
        Qt::QueuedConnection);
    Program& program = Program::current();
    if (program.returnToIndex) program.returnToIndex(byMenuButton);
}

void TopicPage::closeEvent(QCloseEvent* event) {
    event->accept();
    if (isVisible()) unload(false);
}

void TopicPage::showPagePicture() { showPicture(topic().pagePictureName()); }

void TopicPage::showPicture(const QString& name) {
    const QString path = name.isEmpty() ? QString() : Program::current().picturePath(name);
    if (path == shownPicture_ && picture1_->file() == path) return;
    // Judged from its header, as the box's own name is: it is decoded as the page is shown.
    const bool readable = picture1_->loadFile(path);
    // Named by its topic; what it shows (the restaurant's second picture is another view) is
    // its description.
    picture1_->setAccessibleDescription(readable ? Program::current().pictureManifest.describe(name) : QString());
    shownPicture_ = path;
}

void TopicPage::releasePictures() {
    // A closed page keeps its controls but not their decoded pictures: each is decoded again, at
    // the size it is shown, when the page is next drawn.
    for (PictureBox* box : findChildren<PictureBox*>()) box->releasePicture();
    pictures::PictureCache::shared().releaseUnused();
}

void TopicPage::stopAllTimers() {
    for (Timer* t : {&LanguageTimer, &LabelTimer1, &SoundTimer1, &LabelTimer2, &SoundTimer2, &TimerContinue}) t->stop();
}

// ---- Words and highlights.

void TopicPage::WordList(int n) {
    const std::optional<QString> word = topic().word(n);
    if (word) CurrentWord = *word;
}

QWidget* TopicPage::highlight(int n) {
    const int control = behaviour_->highlightNumber(*this, n);
    switch (variants::highlightOf(variant_, control)) {
        case variants::Highlight::Arrow:
            return arrow(control);
        case variants::Highlight::Frame:
            return shape2(control);
        case variants::Highlight::None:
            break;
    }
    return nullptr;
}

void TopicPage::hideHighlights() {
    for (auto& [n, frame] : frames_) frame->hide();
    for (auto& [n, a] : arrows_) a->hide();
}

void TopicPage::setHotspotVisible(int n, bool visible) {
    if (CaptionLabel* h = clickFrame(n)) h->setVisible(visible);
}

void TopicPage::showHighlight(int n) {
    if (QWidget* w = highlight(n)) w->show();
}

void TopicPage::hideHighlight(int n) {
    if (QWidget* w = highlight(n)) w->hide();
}

void TopicPage::toggleHighlight(int n) {
    if (QWidget* w = highlight(n)) w->setVisible(!w->isVisible());
}

// ---- The mode switch.

void TopicPage::hideSentenceDisplays() {
    label_->setCaption(QString());
    label_->hide();
    if (inset_) inset_->hide();
    for (auto& [name, picture] : overlays_) picture->hide();
    for (auto& [k, frame] : sentenceFrames_) frame->hide();
}

void TopicPage::ResetPage() {
    // Every mode stops its timers and drops its dialog; the exercise modes stop all of theirs,
    // so no answer given just before the switch can ask a question in the new mode.
    stopModes();
    hideSentenceDisplays();
    shape3_->hide();
    hideHighlights();
    pageLife_->reset(*this);
}

void TopicPage::modeButtonClicked(int i) {
    if (i < 0 || i >= ButtonCount) return;
    // The active mode's button does not restart its mode.
    const ModeId m = ModeId(i);
    if (PageMode != ModeId::None && PageMode == m) return;
    ResetPage();
    PageMode = m;
    if (m != ModeId::None && (m != ModeId::Write || variant_.markerInWriteMode)) shape3_->show();
    if (m == ModeId::None) {
        unload(true);
        return;
    }
    placeMarker(m);
    switch (m) {
        case ModeId::Quiz:
            twips::move(label_, twips::left(label_), variant_.quizLabelTop);
            break;
        case ModeId::Test:
            twips::move(label_, twips::left(label_), variant_.testLabelTop);
            break;
        default:
            break;
    }
    // Body's hotspot 32 takes part in Write mode only; Sentences mode leaves it as it is.
    if (m != ModeId::Sentences) setWriteOnlyHotspotVisible(m == ModeId::Write);
    pageLife_->modeStarted(*this, m);
    if (TopicMode* started = mode(m)) started->start();
    // No button keeps the keyboard focus: it goes to the picture's objects, ready to answer.
    focusPicture();
}

void TopicPage::setWriteOnlyHotspotVisible(bool visible) {
    const int hotspot = record().clickRules.writeModeOnlyHotspot;
    if (CaptionLabel* h = clickFrame(hotspot)) h->setVisible(visible);
}

void TopicPage::applyTooltips() {
    const int language = appState().InterfaceLanguage;
    // -1 (no language chosen yet) gives the French texts; any other unknown value leaves them.
    const int row = language == -1 ? 1 : language;
    if (row >= 0 && row < 5) {
        for (int i = 0; i < ButtonCount; ++i) button(i)->setToolTip(QString::fromUtf16(ButtonTooltips[row][i]));
    }
    pageLife_->tooltipsApplied(*this, language);
}

// ---- Mouse events.

void TopicPage::hotspotMouseDown(int, int button) { LastMouseButton = int16_t(button); }

void TopicPage::hotspotClicked(int hotspot) {
    if (LastMouseButton != 1) return;
    if (topic().clickIgnored(hotspot)) return;
    const int item = behaviour_->clickedItem(*this, hotspot, PageMode);
    if (item < 0) return;
    if (TopicMode* m = activeMode()) m->click(item);
}

void TopicPage::answer(int item) {
    if (PageMode != ModeId::Quiz && PageMode != ModeId::Test) return;
    if (TopicMode* m = activeMode()) m->click(item);
}

// Pointer moves and label clicks go to the active mode, which decides what they do.
void TopicPage::hotspotMouseMoved(int hotspot, QPoint twipsPos) {
    if (TopicMode* m = activeMode()) m->hover(hotspot, twipsPos);
}

void TopicPage::pointerOffHotspots() {
    if (TopicMode* m = activeMode()) m->pointerLeft();
}

void TopicPage::labelClicked() {
    if (TopicMode* m = activeMode()) m->labelClicked();
}

void TopicPage::mouseMoveEvent(QMouseEvent* event) {
    // The window background around the page picture (a maximised window).
    pointerOffHotspots();
    event->accept();
}

// ---- PageBehaviour's default click rule, the template's own.

int PageBehaviour::clickedItem(TopicPage& page, int hotspot, ModeId mode) {
    const content::Topic& topic = page.topic();
    const int item = topic.itemForHotspot(hotspot);
    if (mode == ModeId::Words && (!topic.wordsModeClickActs(item) || topic.itemClickDead(item))) return -1;
    if ((mode == ModeId::Quiz || mode == ModeId::Test) && !topic.hotspotClicksOutsideWordsMode()) return -1;
    return item;
}
