// SPDX-License-Identifier: GPL-3.0-or-later
// Building a page's controls from its topic, its variant row and its layout file. Controls lie
// in drawing order: the hotspots, then the frames drawn on the picture (which take no mouse
// input), the marker, the word label above the hotspots, and last the arrows, the inset box or
// overlay pictures and the buttons, which stand above everything drawn on the picture. The
// invisible hotspots are made right after the page's first paint, the highlight frames and
// arrows (hidden until an item is highlighted) when first asked for; each takes its place in
// that order then.
#include <QEvent>
#include <QFile>
#include <QFontMetrics>

#include <algorithm>

#include "app/ContentFile.h"
#include "app/Controls.h"
#include "app/Fonts.h"
#include "app/ObjectKeys.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/Vocabulary.h"
#include "topic/SentencesDialog.h"
#include "topic/TopicPage.h"
#include "topic/WordLabel.h"

namespace {

const QColor LightGrey = toolkit::fromBgr(0x00C0C0C0);
const QColor Red = toolkit::fromBgr(0x000000FF);
const QColor Blue = toolkit::fromBgr(0x00FF0000);
const QColor LightGreen = toolkit::fromBgr(0x00C0FFC0);
constexpr int FrameBorderPx = 4;
const QColor CardText(0, 0, 128);
// A card's caption fills at most this share of the card's height and of its width.
constexpr int CaptionHeightPercent = 55;
constexpr int CaptionWidthPercent = 85;

QString indexed(const char* name, int n) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(n); }

void place(QWidget* w, const layout::Box& box) { twips::setGeometry(w, box.left, box.top, box.width, box.height); }

// The layout file beside the topic's picture; a missing or unreadable file gives an empty layout.
layout::ReadResult readLayoutFile(int topicId) {
    const QString path = Program::current().picturePath(layout::fileName(topicId));
    if (path.isEmpty()) return {{}, {QStringLiteral("no layout file")}};
    QString why;
    const std::optional<QByteArray> bytes = contentfile::read(path, layout::MaxFileBytes, &why);
    if (!bytes) return {{}, {QStringLiteral("the layout file is %1; not read").arg(why)}};
    return layout::read(*bytes, topicId);
}

// Button positions (twips): the bar along the bottom, or Europe's column at the right edge.
struct ButtonPlace {
    int left, top;
};
constexpr ButtonPlace BarPlaces[TopicPage::ButtonCount] = {{615, 9360},  {2865, 9360}, {9615, 9360},
                                                           {5115, 9360}, {7365, 9360}, {11865, 9360}};
constexpr ButtonPlace ColumnPlaces[TopicPage::ButtonCount] = {{11880, 840},  {11880, 2280}, {11880, 6600},
                                                              {11880, 3720}, {11880, 5160}, {11880, 8040}};
constexpr int ButtonWidth = 1455;
constexpr int ButtonHeight = 495;
// The marker stands 120 twips out from its button on every side.
constexpr int MarkerMargin = 120;
constexpr int MarkerWidth = 1695;
constexpr int MarkerHeight = 735;

const char16_t* const ButtonCaptions[TopicPage::ButtonCount] = {u"Menu", u"Mots",   u"Phrases",
                                                                u"Quiz", u"Ecrire", u"Test"};

}  // namespace

void TopicPage::buildControls() {
    const content::TopicRecord& topic = record();
    setObjectName(topic.formName);
    setWindowTitle(topic.windowCaption);
    QPalette p = palette();
    p.setColor(QPalette::Window, LightGrey);
    setPalette(p);
    setAutoFillBackground(true);
    setMouseTracking(true);

    picture1_ = new PictureBox(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setBackground(LightGrey);
    // A teacher's photo larger than the page is shown whole; the hotspots keep their places.
    picture1_->setShrinkToFit(true);
    picture1_->setFocusPolicy(Qt::ClickFocus);
    picture1_->setAccessibleName(topic.indexCaption.simplified());
    twips::setGeometry(picture1_, 0, 0, PictureWidth, PictureHeight);
    setPanel(picture1_);
    connect(picture1_, &CaptionLabel::mouseMoved, this, [this](QPoint twipsPos) {
        // Moves over a button reach the picture too; only the picture itself counts.
        const QWidget* under = picture1_->childAt(twips::toPx(twipsPos.x()), twips::toPx(twipsPos.y()));
        if (!under) pointerOffHotspots();
    });

    // Hotspots: made after the first paint (buildHotspots). The rotation memories cover every
    // item of the topic that has one.
    int highestItem = 0;
    for (const int n : topic.hotspotItems) highestItem = std::max(highestItem, n);
    // Number and letter cards are the page's first look: made now.
    if (variant_.captionedHotspots) {
        buildHotspots();
    } else {
        picture1_->installEventFilter(this);
    }
    QuizUsed.assign(size_t(highestItem) + 1, 0);
    WriteUsed.assign(size_t(highestItem) + 1, 0);

    shape3_ = new RoundedShape(picture1_);
    shape3_->setObjectName(QStringLiteral("Shape3"));
    shape3_->setBorder(LightGreen, 0);
    shape3_->setFill(LightGreen);
    shape3_->hide();

    label_ = new WordLabel(picture1_);
    label_->setObjectName(QStringLiteral("Label"));
    label_->setBackground(variant_.labelBackgroundBgr);
    label_->hide();
    connect(label_, &CaptionLabel::mouseMoved, this, [this](QPoint) { pointerOffHotspots(); });
    connect(label_, &CaptionLabel::mouseDown, this, [this](int button, QPoint) { labelButton_ = button; });
    connect(label_, &CaptionLabel::clicked, this, [this] {
        if (labelButton_ == 1) labelClicked();
    });

    buildInsetBox();
    buildButtonBar();
    buildKeys();
    placeMarker(ModeId::Words);
}

SentencesDialog* TopicPage::sentencesDialog() const {
    // A window of its own that only Sentences mode shows: not made with the page.
    if (!dialog_) dialog_ = new SentencesDialog(picture1_, const_cast<TopicPage*>(this));
    return dialog_;
}

void TopicPage::readLayout() const {
    if (layoutRead_) return;
    layoutRead_ = true;
    layout::ReadResult read = readLayoutFile(topicId_);
    layout_ = std::move(read.layout);
    layoutProblems_ = std::move(read.problems);
}

const layout::PageLayout& TopicPage::pageLayout() const {
    readLayout();
    return layout_;
}

const QStringList& TopicPage::layoutProblems() const {
    readLayout();
    return layoutProblems_;
}

void TopicPage::buildHotspots() const {
    if (hotspotsBuilt_) return;
    hotspotsBuilt_ = true;
    auto* self = const_cast<TopicPage*>(this);
    // Transparent labels, or stretched pictures where the layout gives one, under the frames, the
    // marker and everything above them.
    QWidget* lowest = !frames_.empty()       ? static_cast<QWidget*>(frames_.begin()->second)
                      : lowestSentenceFrame_ ? static_cast<QWidget*>(lowestSentenceFrame_)
                                             : static_cast<QWidget*>(shape3_);
    const layout::PageLayout& placed = pageLayout();
    for (const int n : record().hotspotItems) {
        const auto geometry = placed.hotspots.find(n);
        if (geometry == placed.hotspots.end()) continue;
        CaptionLabel* hotspot = nullptr;
        if (geometry->second.picture.isEmpty()) {
            hotspot = new Hotspot(picture1_);
        } else {
            auto* image = new PictureBox(picture1_, true);
            image->setFile(Program::current().picturePath(geometry->second.picture));
            hotspot = image;
        }
        hotspot->setObjectName(indexed("ClickFrame", n));
        if (variant_.captionedHotspots) printCaption(hotspot, topic().hotspotCaption(n).value_or(QString()));
        const QString word = topic().word(n).value_or(QString()).trimmed();
        if (!word.isEmpty()) hotspot->setAccessibleName(word);
        place(hotspot, geometry->second.box);
        connect(hotspot, &CaptionLabel::mouseDown, self,
                [self, n](int button, QPoint) { self->hotspotMouseDown(n, button); });
        connect(hotspot, &CaptionLabel::clicked, self, [self, n] { self->hotspotClicked(n); });
        connect(hotspot, &CaptionLabel::mouseMoved, self, [self, n](QPoint pos) { self->hotspotMouseMoved(n, pos); });
        hotspots_[n] = hotspot;
    }
    for (auto& [n, hotspot] : hotspots_) {
        if (lowest) hotspot->stackUnder(lowest);
        // Made on a page already shown: shown with it (a label made earlier shows with the page).
        if (isVisible()) hotspot->show();
    }
    stackSmallHotspotsOnTop();
    fitCaptions();
    // Body's writing-only hotspot is hidden outside Write mode, as the mode switch leaves it.
    if (PageMode != ModeId::None && PageMode != ModeId::Write) {
        if (CaptionLabel* h = clickFrame(record().clickRules.writeModeOnlyHotspot)) h->hide();
    }
    pageLife_->hotspotsMade(*self);
    // The keyboard, waiting on the picture until it had objects, goes to the first of them.
    if (objectKeys_) {
        objectKeys_->refresh();
        if (isVisible() && focusWidget() == picture1_) self->focusPicture();
    }
}

bool TopicPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture1_ && event->type() == QEvent::Paint && !hotspotsBuilt_) {
        QMetaObject::invokeMethod(
            this, [this] { buildHotspots(); }, Qt::QueuedConnection);
    }
    return PlacedWindow::eventFilter(watched, event);
}

void TopicPage::buildHighlights() const {
    if (highlightsBuilt_) return;
    highlightsBuilt_ = true;
    // Frames lie on the picture under the sentence frames and the marker; arrows stand above the
    // word label, under the inset box, the overlay pictures and the buttons.
    const layout::PageLayout& placed = pageLayout();
    // Under the sentence frames if they are made, else under the marker.
    QWidget* aboveFrames = sentenceFrames_.empty() ? static_cast<QWidget*>(shape3_) : lowestSentenceFrame_;
    for (const auto& [n, box] : placed.frames) {
        auto* frame = new RoundedShape(picture1_);
        frame->setObjectName(indexed("Shape2", n));
        frame->setBorder(Red, FrameBorderPx);
        place(frame, box);
        frame->hide();
        frame->stackUnder(aboveFrames);
        frames_[n] = frame;
    }
    // Under the inset box or the overlay pictures if they are made, else under the buttons.
    QWidget* aboveArrows =
        inset_ ? static_cast<QWidget*>(inset_) : (lowestOverlay_ ? static_cast<QWidget*>(lowestOverlay_) : buttons_[0]);
    for (const auto& [n, geometry] : placed.arrows) {
        auto* a = new PictureBox(picture1_);
        a->setObjectName(indexed("Arrow", n));
        if (!geometry.picture.isEmpty()) {
            a->setFile(Program::current().picturePath(geometry.picture));
            // Named for screen readers by what the content pack says it shows.
            a->setPictureName(Program::current().pictureManifest.describe(geometry.picture));
        }
        place(a, geometry.box);
        a->hide();
        a->stackUnder(aboveArrows);
        arrows_[n] = a;
    }
}

void TopicPage::printCaption(CaptionLabel* hotspot, const QString& caption) const {
    // A card with its number or letter, as large as fits the card.
    if (caption.isEmpty()) return;
    hotspot->setTransparent(false);
    hotspot->setColors(CardText, Qt::white);
    hotspot->setFrameStyle(QFrame::Box | QFrame::Plain);
    hotspot->setLineWidth(1);
    hotspot->setAlignment(Qt::AlignCenter);
    hotspot->setCaption(caption);
}

void TopicPage::fitCaptions() const {
    if (!variant_.captionedHotspots) return;
    // A card's number or letter is as large as fits it, and never smaller than the word label's text:
    // a caption too long for its card at that size widens the card about its centre instead.
    const int smallest = WordLabel::textFont().pixelSize();
    for (auto& [n, hotspot] : hotspots_) {
        if (hotspot->caption().isEmpty()) continue;
        QFont font = fonts::comic(12, true);
        int size = std::max(smallest, hotspot->height() * CaptionHeightPercent / 100);
        for (; size > smallest; --size) {
            font.setPixelSize(size);
            if (QFontMetrics(font).horizontalAdvance(hotspot->caption()) <=
                hotspot->width() * CaptionWidthPercent / 100)
                break;
        }
        font.setPixelSize(size);
        hotspot->setFont(font);
        const int needed = QFontMetrics(font).horizontalAdvance(hotspot->caption()) * 100 / CaptionWidthPercent + 1;
        if (needed > hotspot->width()) {
            const QRect card = hotspot->geometry();
            hotspot->setGeometry(card.center().x() - needed / 2, card.y(), needed, card.height());
        }
    }
}

void TopicPage::stackSmallHotspotsOnTop() const {
    // An object drawn in front of a larger one (a pencil on a desk, a table on the terrace) has
    // the smaller hotspot: it lies above the larger one, so every object can be pointed at. Of two
    // hotspots of the same size the later one stays on top.
    std::vector<std::pair<int, CaptionLabel*>> bySize(hotspots_.begin(), hotspots_.end());
    std::stable_sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) {
        const qint64 areaA = qint64(a.second->width()) * a.second->height();
        const qint64 areaB = qint64(b.second->width()) * b.second->height();
        return areaA != areaB ? areaA < areaB : a.first > b.first;
    });
    for (size_t i = 1; i < bySize.size(); ++i) bySize[i].second->stackUnder(bySize[i - 1].second);
}

void TopicPage::buildInsetBox() {
    if (record().sentenceStyle != content::SentenceStyle::Inset || !variant_.inset.exists()) return;
    const variants::InsetBox& box = variant_.inset;
    inset_ = new PictureBox(picture1_);
    inset_->setObjectName(QStringLiteral("Picture2"));
    inset_->setBackground(LightGrey);
    twips::setGeometry(inset_, (placement::NormalWidth - box.width) / 2, InsetTop, box.width, box.height);
    insetPicture_ = new PictureBox(inset_);
    insetPicture_->setObjectName(QStringLiteral("Picture3"));
    insetPicture_->setBackground(palette().color(QPalette::Base));
    insetPicture_->setShrinkToFit(true);
    twips::setGeometry(insetPicture_, box.pictureLeft, box.pictureTop, box.pictureWidth, box.pictureHeight);
    inset_->hide();
}

void TopicPage::buildSentenceFrames() const {
    if (sentenceFramesBuilt_) return;
    sentenceFramesBuilt_ = true;
    const layout::PageLayout& placed = pageLayout();
    // The sentence frames lie over the item frames and under the marker; the overlay pictures
    // over the arrows and under the buttons.
    for (const auto& [k, box] : placed.sentenceFrames) {
        auto* frame = new RoundedShape(picture1_);
        frame->setObjectName(indexed("Shape1", k));
        frame->setBorder(Blue, FrameBorderPx);
        place(frame, box);
        frame->hide();
        frame->stackUnder(shape3_);
        if (!lowestSentenceFrame_) lowestSentenceFrame_ = frame;
        sentenceFrames_[k] = frame;
    }
    for (const variants::Overlay& o : variant_.overlays) {
        const auto geometry = placed.overlays.find(o.name);
        if (geometry == placed.overlays.end() || overlays_.count(o.name)) continue;
        auto* picture = new PictureBox(picture1_);
        picture->setObjectName(o.name);
        picture->setFile(Program::current().picturePath(geometry->second.picture));
        // Named for screen readers by what the content pack says it shows.
        picture->setPictureName(Program::current().pictureManifest.describe(geometry->second.picture));
        place(picture, geometry->second.box);
        picture->hide();
        picture->stackUnder(buttons_[0]);
        if (!lowestOverlay_) lowestOverlay_ = picture;
        overlays_[o.name] = picture;
    }
}

void TopicPage::buildButtonBar() {
    const ButtonPlace* places = variant_.verticalButtonBar ? ColumnPlaces : BarPlaces;
    for (int i = 0; i < ButtonCount; ++i) {
        auto* b = new Button(picture1_, QString::fromUtf16(ButtonCaptions[i]));
        b->setObjectName(indexed("Buttons", i));
        b->setFont(fonts::comic(12));
        b->setBackground(LightGrey);
        twips::setGeometry(b, places[i].left, places[i].top, ButtonWidth, ButtonHeight);
        connect(b, &QPushButton::clicked, this, [this, i] { modeButtonClicked(i); });
        buttons_[size_t(i)] = b;
    }
    // A topic without sentences has no Sentences mode.
    if (record().sentenceStyle == content::SentenceStyle::None) buttons_[size_t(ModeId::Sentences)]->setEnabled(false);
}

void TopicPage::placeMarker(ModeId id) {
    const int mode = int(id);
    if (mode < 1 || mode >= ButtonCount) return;
    const ButtonPlace* places = variant_.verticalButtonBar ? ColumnPlaces : BarPlaces;
    // Along the bar the marker keeps its Top and moves sideways; in Europe's column it keeps its
    // Left and moves up and down.
    twips::setGeometry(shape3_, places[mode].left - MarkerMargin, places[mode].top - MarkerMargin, MarkerWidth,
                       MarkerHeight);
}
