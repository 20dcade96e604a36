// SPDX-License-Identifier: GPL-3.0-or-later
#include "topic/special/FamilyPage.h"

#include <QFrame>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

#include "app/Controls.h"
#include "app/Fonts.h"
#include "app/Language.h"
#include "app/PolishHint.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/Vocabulary.h"
#include "topic/TopicPage.h"
#include "topic/WordLabel.h"

namespace special {

namespace {

namespace family = content::family;

const QColor NameTagText(0, 0, 128);
const QColor TagBackground = toolkit::fromBgr(0x00E0FFFF);  // the word label's light yellow
const QColor PanelBackground = toolkit::fromBgr(0x00C0FFFF);

// Inside the chooser panel (twips): the heading along the top, then room for the heading's
// Polish picture, then the three options.
constexpr int HeadingLeft = 120, HeadingTop = 60, HeadingHeight = 375;
constexpr int OptionLeft = 360, OptionTop = 720, OptionStep = 375, OptionHeight = 360;
// The heading's Polish picture: 315 twips below the pointer and 240 to its left, its Left kept
// between 0 and 360 so that it stays on the panel.
constexpr int HintWidth = 1500, HintHeight = 300;
constexpr int HintBelowPointer = 315;
constexpr int HintMinLeft = 0, HintMaxLeft = 360;

// What each sentence shows: the person in focus (the picture that marks them and their name
// tag), the frame around the relative the sentence speaks of, and the tag beside that relative.
// The person advances from Philippe to Brigitte at sentence 2, to Robert at 5 and to Robert's
// couple at 7, whose name tag is Robert's.
struct SentenceRow {
    int person;
    int picture;
    int nameTag;
    int frame;
    int tag;
};
constexpr SentenceRow SentenceRows[] = {
    {0, 0, 0, 2, 0},   // "Le frère de Philippe a onze ans."
    {0, 0, 0, 3, 1},   // "Son cousin a treize ans."
    {1, 1, 1, 7, 2},   // "Le mari de Brigitte s'appelle Jules."
    {1, 1, 1, 5, 3},   // "Son frère s'appelle Michel."
    {1, 1, 1, 5, 4},   // "Michel a quarante-deux ans."
    {2, 2, 2, 10, 5},  // "La femme de Robert a soixante-huit ans."
    {2, 2, 2, 10, 6},  // "Elle s'appelle Marie-Claire."
    {3, 3, 2, 11, 6},  // "Robert et Marie-Claire ont cinq petits-enfants."
};

// What each person picture shows, for screen readers.
const char16_t* const PictureNames[FamilyPage::PictureCount] = {u"Philippe", u"Brigitte", u"Robert",
                                                                u"Robert et Marie-Claire"};

QString indexed(const char* name, int n) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(n); }

// The control's place in the layout, or nullptr when the layout does not place it.
const layout::PictureBoxGeometry* placed(const TopicPage& page, const QString& name) {
    const auto& controls = page.pageLayout().controls;
    const auto it = controls.find(name);
    return it == controls.end() ? nullptr : &it->second;
}

void place(QWidget* w, const layout::Box& box) { twips::setGeometry(w, box.left, box.top, box.width, box.height); }

int personStride() { return content::topic(content::topic_id::Family).clickRules.personStride; }

template <typename T, size_t N>
void hideAll(const std::array<QPointer<T>, N>& controls) {
    for (const QPointer<T>& c : controls) {
        if (c) c->hide();
    }
}

// A small tag on the picture: it shows a caption and takes no mouse input, so the hotspots and
// the picture beneath keep theirs.
CaptionLabel* makeTag(TopicPage& page, const QString& name, const QString& caption, const layout::Box& box,
                      const QColor& text, const QColor& background, bool bold) {
    auto* tag = new CaptionLabel(page.picture1(), caption);
    tag->setObjectName(name);
    tag->setFont(fonts::comic(9, bold));
    tag->setColors(text, background);
    tag->setFrameStyle(QFrame::Box | QFrame::Plain);
    tag->setLineWidth(1);
    tag->setAlignment(Qt::AlignCenter);
    tag->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(tag, box);
    // Above the frames, below the word label.
    tag->stackUnder(page.label());
    tag->hide();
    return tag;
}

}  // namespace

FamilyPage::FamilyPage(TopicPage& page) : page_(page) {
    buildPictures(page);
    buildTags(page);
    buildChooser(page);
}

FamilyPage::~FamilyPage() {
    // The controls go with the machinery that drives them (the chooser takes its children and
    // the hint along).
    delete chooser_.data();
    for (auto& c : personLabels_) delete c.data();
    for (auto& c : pictures_) delete c.data();
    for (auto& c : sentenceLabels_) delete c.data();
}

QFrame* FamilyPage::chooser() const { return chooser_.data(); }
CaptionLabel* FamilyPage::heading() const { return heading_.data(); }
PictureBox* FamilyPage::polishPicture() const { return polishPicture_.data(); }
PolishHint* FamilyPage::hint() const { return hint_.data(); }

QRadioButton* FamilyPage::option(int person) const {
    return person >= 0 && person < PersonCount ? options_[size_t(person)].data() : nullptr;
}

CaptionLabel* FamilyPage::personLabel(int person) const {
    return person >= 0 && person < PersonCount ? personLabels_[size_t(person)].data() : nullptr;
}

PictureBox* FamilyPage::image1(int picture) const {
    return picture >= 0 && picture < PictureCount ? pictures_[size_t(picture)].data() : nullptr;
}

CaptionLabel* FamilyPage::sentenceLabel(int k) const {
    return k >= 0 && k < SentenceTagCount ? sentenceLabels_[size_t(k)].data() : nullptr;
}

int FamilyPage::personOfItem(int item) { return std::clamp(item / personStride(), 0, PersonCount - 1); }

// ---- Building the controls.

void FamilyPage::buildPictures(TopicPage& page) {
    const Program& program = Program::current();
    for (int p = 0; p < PictureCount; ++p) {
        const layout::PictureBoxGeometry* geometry = placed(page, indexed("Image1", p));
        if (!geometry) continue;
        auto* picture = new PictureBox(page.picture1(), true);
        picture->setObjectName(indexed("Image1", p));
        // Read when first shown: the persons are hidden until an exercise or a sentence asks.
        if (!geometry->picture.isEmpty()) picture->setFile(program.picturePath(geometry->picture));
        picture->setAccessibleName(QString::fromUtf16(PictureNames[p]));
        // The picture lies over its person like the scene itself: the hotspots, which are
        // transparent, stay above it and take the pointer.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        place(picture, geometry->box);
        picture->lower();
        picture->hide();
        pictures_[size_t(p)] = picture;
    }
}

void FamilyPage::buildTags(TopicPage& page) {
    for (int p = 0; p < PersonCount; ++p) {
        const QString name = indexed("PersonLabel", p);
        if (const layout::PictureBoxGeometry* geometry = placed(page, name))
            personLabels_[size_t(p)] =
                makeTag(page, name, family::personNames()[size_t(p)], geometry->box, NameTagText, Qt::white, true);
    }
    for (int k = 0; k < SentenceTagCount; ++k) {
        const QString name = indexed("SentenceLabel", k);
        if (const layout::PictureBoxGeometry* geometry = placed(page, name))
            sentenceLabels_[size_t(k)] =
                makeTag(page, name, family::sentenceTags()[size_t(k)], geometry->box, Qt::black, TagBackground, false);
    }
}

void FamilyPage::buildChooser(TopicPage& page) {
    const layout::PictureBoxGeometry* geometry = placed(page, QStringLiteral("Chooser"));
    if (!geometry) return;
    const layout::Box& box = geometry->box;
    auto* panel = new QFrame(page.picture1());
    panel->setObjectName(QStringLiteral("Chooser"));
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, PanelBackground);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    place(panel, box);
    panel->stackUnder(page.label());
    panel->hide();
    chooser_ = panel;

    auto* heading = new CaptionLabel(panel, family::chooserHeading());
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setFont(fonts::comic(12, true));
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    twips::setGeometry(heading, HeadingLeft, HeadingTop, std::max(1, box.width - 2 * HeadingLeft), HeadingHeight);
    heading_ = heading;

    for (int p = 0; p < PersonCount; ++p) {
        auto* option = new QRadioButton(family::personNames()[size_t(p)], panel);
        option->setObjectName(indexed("Option1", p));
        option->setFont(fonts::comic(12));
        twips::setGeometry(option, OptionLeft, OptionTop + p * OptionStep,
                           std::max(1, box.width - OptionLeft - HeadingLeft), OptionHeight);
        // A move over an option is the option's own: it does not count as a move over the panel.
        option->setAttribute(Qt::WA_NoMousePropagation);
        options_[size_t(p)] = option;
    }
    options_[0]->setChecked(true);
    for (int p = 0; p < PersonCount; ++p) {
        QObject::connect(options_[size_t(p)], &QRadioButton::toggled, panel, [this, p](bool on) {
            if (on) choose(p);
        });
    }

    auto* picture = new PictureBox(panel);
    picture->setObjectName(QStringLiteral("PolishHint"));
    picture->setBackground(QColor(0, 0, 255));
    picture->setFile(Program::current().picturePath(QStringLiteral("Hints\\PolishChoosePerson.gif")));
    picture->setAccessibleName(QStringLiteral("Wybierz osobę!"));
    twips::setGeometry(picture, 0, 0, HintWidth, HintHeight);
    picture->hide();
    polishPicture_ = picture;

    auto* hint = new PolishHint(HintDelayMs, PolishHint::Placement::Below, panel);
    hint->setObjectName(QStringLiteral("HintTimer"));
    hint->setPointerGap(HintBelowPointer);
    hint->setMinLeft(HintMinLeft);
    hint->setMaxLeft(HintMaxLeft);
    hint->addTarget(heading, picture);
    hint->cancelOnPointerOver(panel);
    hint->cancelOnPointerOver(page.picture1());
    hint_ = hint;
}

// ---- Showing and hiding.

void FamilyPage::showOnly(int picture, int nameTag) {
    hideAll(pictures_);
    hideAll(personLabels_);
    if (PictureBox* p = image1(picture)) p->show();
    if (CaptionLabel* tag = personLabel(nameTag)) tag->show();
}

void FamilyPage::hideSentenceTags() { hideAll(sentenceLabels_); }

void FamilyPage::hideEverything() {
    if (hint_) hint_->cancel();
    if (chooser_) chooser_->hide();
    showOnly(-1, -1);
    hideSentenceTags();
}

void FamilyPage::nameHotspots() {
    if (!page_.hotspotsMade()) return;
    // Robert with his wife (Sentences mode) names them as Robert does.
    const int person = std::clamp(int(SelectedPerson), 0, PersonCount - 1);
    for (const auto& [n, hotspot] : page_.hotspots()) {
        const int item = content::familyItem(n, person);
        hotspot->setAccessibleName(content::word(content::topic_id::Family, item).value_or(QString()).trimmed());
    }
}

void FamilyPage::choose(int person) {
    SelectedPerson = int16_t(person);
    nameHotspots();
    for (int p = 0; p < PersonCount; ++p) {
        if (PictureBox* picture = image1(p)) picture->hide();
    }
    if (PictureBox* picture = image1(person)) picture->show();
    if (hint_) hint_->hidePictures();
}

void FamilyPage::showOpeningHint() {
    if (!heading_ || !polishPicture_) return;
    // Where a pointer at the heading's top edge, 240 twips into it, would bring it.
    const int left = std::clamp(twips::left(heading_), HintMinLeft, HintMaxLeft);
    twips::move(polishPicture_, left, twips::top(heading_) + HintBelowPointer);
    polishPicture_->raise();
    polishPicture_->show();
}

// ---- The hooks.

void FamilyPage::loaded(TopicPage&) {
    hideEverything();
    opening_ = true;
}

std::vector<QWidget*> FamilyPage::keyboardObjects(TopicPage&) {
    std::vector<QWidget*> objects;
    for (const auto& option : options_) {
        if (option) objects.push_back(option);
    }
    return objects;
}

void FamilyPage::unloaded(TopicPage&) {
    hideEverything();
    opening_ = false;
}

void FamilyPage::tooltipsApplied(TopicPage&, int interfaceLanguage) {
    if (!heading_) return;
    const content::LanguageTexts texts = family::chooserHeadingTooltips();
    // No language chosen yet: this page speaks English.
    switch (interfaceLanguage) {
        case language::Unset:
        case language::English:
            heading_->setToolTip(texts.english);
            break;
        case language::French:
            heading_->setToolTip(QString());
            break;
        case language::German:
            heading_->setToolTip(texts.german);
            break;
        case language::Spanish:
            heading_->setToolTip(texts.spanish);
            break;
        default:
            // Polish: the heading's picture stands in for the tooltip.
            if (language::isPolish(interfaceLanguage)) heading_->setToolTip(texts.polish);
            break;
    }
}

void FamilyPage::reset(TopicPage&) { hideEverything(); }

void FamilyPage::modeStarted(TopicPage&, ModeId mode) {
    const bool opening = opening_;
    opening_ = false;
    if (mode != ModeId::Words && mode != ModeId::Sentences) return;
    SelectedPerson = 0;
    nameHotspots();
    if (mode == ModeId::Sentences) return;
    if (QRadioButton* first = option(0)) {
        const QSignalBlocker quiet(first);
        first->setChecked(true);
    }
    if (chooser_) chooser_->show();
    showOnly(0, -1);
    for (const QPointer<CaptionLabel>& tag : personLabels_) {
        if (tag) tag->show();
    }
    if (opening && language::isPolish(appState().InterfaceLanguage)) showOpeningHint();
}

int FamilyPage::hoverWordItem(TopicPage&, int hotspot) { return content::familyItem(hotspot, SelectedPerson); }

int FamilyPage::clickedItem(TopicPage& page, int hotspot, ModeId mode) {
    const int item = content::itemForHotspot(page.topicId(), hotspot, SelectedPerson);
    // Items without a relative (11, 12, 26, 28, above 42) do nothing in Words and Quiz mode; in a
    // test every click is an answer.
    if ((mode == ModeId::Words || mode == ModeId::Quiz) && content::itemClickDead(page.topicId(), item)) return -1;
    return item;
}

void FamilyPage::sentenceShown(TopicPage& page, int sentence) {
    if (sentence < 0 || sentence >= int(std::size(SentenceRows))) return;
    const SentenceRow& row = SentenceRows[sentence];
    SelectedPerson = int16_t(row.person);
    nameHotspots();
    showOnly(row.picture, row.nameTag);
    if (QWidget* frame = page.shape2(row.frame)) frame->show();
    if (CaptionLabel* tag = sentenceLabel(row.tag)) tag->show();
}

void FamilyPage::sentenceHidden(TopicPage& page, int) {
    showOnly(-1, -1);
    hideSentenceTags();
    page.hideHighlights();
}

void FamilyPage::focusItem(TopicPage&, int item) {
    if (item < 0) return;
    SelectedPerson = int16_t(personOfItem(item));
    nameHotspots();
    showOnly(SelectedPerson, SelectedPerson);
}

int FamilyPage::highlightNumber(TopicPage& page, int item) {
    const int hotspot = item - content::familyItem(0, SelectedPerson);
    return content::hasHotspot(page.topicId(), hotspot) ? hotspot : -1;
}

void FamilyPage::exerciseEnded(TopicPage&, ModeId) { showOnly(-1, -1); }

}  // namespace special
