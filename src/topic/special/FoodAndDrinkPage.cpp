// SPDX-License-Identifier: GPL-3.0-or-later
#include "topic/special/FoodAndDrinkPage.h"

#include <QFontMetrics>

#include <algorithm>

#include "app/Controls.h"
#include "app/Fonts.h"
#include "app/Language.h"
#include "app/PolishHint.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/SpecialTexts.h"
#include "content/Vocabulary.h"
#include "topic/TopicPage.h"
#include "topic/WordLabel.h"
#include "topic/WordsMode.h"

namespace special {

namespace {

namespace id = content::topic_id;

const QString MenuCard = QStringLiteral("blank.gif");
const QString KitchenPicture = QStringLiteral("FoodAndDrink\\Background2.jpg");
const QColor MenuInk(0x20, 0x1c, 0x18);
const QColor DishBoxFrame(0xa0, 0x80, 0x50);
const QColor DishBoxInside(0xff, 0xfb, 0xe8);
// The dish picture's box stands this far inside the dish box's frame (twips).
constexpr int DishInset = 30;

struct PolishHeading {
    int heading;
    const char* picture;
    const char16_t* text;  // what the picture says
};
const PolishHeading PolishHeadings[] = {
    {36, "Hints\\PolishBreakfast.gif", u"Śniadanie"},
    {37, "Hints\\PolishSnacks.gif", u"Przekąski"},
};

QString indexed(const char* name, int n) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(n); }

void place(QWidget* w, const layout::Box& box) { twips::setGeometry(w, box.left, box.top, box.width, box.height); }

// The largest font up to `fill` of the text's height in which the text fits its box.
QFont menuFont(const QString& text, const QSize& box, int fillPercent, bool bold) {
    QFont font = fonts::comic(12, bold);
    int size = std::max(8, box.height() * fillPercent / 100);
    for (; size > 8; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= box.width() - 2) break;
    }
    font.setPixelSize(size);
    return font;
}

}  // namespace

FoodAndDrinkPage::FoodAndDrinkPage(TopicPage& page) : Timer1(PlaceDelayMs) {
    Timer1.setHandler([this] {
        Timer1.stop();
        placeDishBox(WordsDishPlace);
    });

    // Everything the page adds lies under the word label, the arrows and the buttons.
    QWidget* below = page.label();
    const auto& controls = page.pageLayout().controls;
    if (const auto it = controls.find(QStringLiteral("Picture5")); it != controls.end()) {
        dishBox_ = new PictureBox(page.picture1());
        dishBox_->setObjectName(QStringLiteral("Picture5"));
        dishBox_->setBackground(DishBoxFrame);
        place(dishBox_, it->second.box);
        dish_ = new PictureBox(dishBox_);
        dish_->setObjectName(QStringLiteral("Picture4"));
        dish_->setBackground(DishBoxInside);
        const layout::Box& b = it->second.box;
        twips::setGeometry(dish_, std::min(DishInset, b.width / 4), std::min(DishInset, b.height / 4),
                           std::max(15, b.width - 2 * DishInset), std::max(15, b.height - 2 * DishInset));
        dishBox_->stackUnder(below);
        dishBox_->hide();
    }

    hint_ = new PolishHint(HintDelayMs, PolishHint::Placement::Below, page.picture1());
    hint_->setPointerGap(HintBelowPointer);
    hint_->cancelOnPointerOver(page.picture1());
}

void FoodAndDrinkPage::hotspotsMade(TopicPage& page) {
    printMenu(page);
    // The answer boxes, hidden until Quiz or Test, under the dish box and the word label.
    QWidget* below = dishBox_ ? static_cast<QWidget*>(dishBox_) : page.label();
    const auto& controls = page.pageLayout().controls;
    for (int n = 0; n < DishCount; ++n) {
        const auto it = controls.find(indexed("QuizFrame", n));
        if (it == controls.end()) continue;
        auto* box = new Hotspot(page.picture1());
        box->setObjectName(it->first);
        const QString word = content::word(id::FoodAndDrink, n).value_or(QString()).trimmed();
        if (!word.isEmpty()) box->setAccessibleName(word);
        place(box, it->second.box);
        box->stackUnder(below);
        box->hide();
        // Any button answers; the press is recorded as on a hotspot.
        QObject::connect(box, &CaptionLabel::mouseDown, box,
                         [&page, n](int button, QPoint) { page.hotspotMouseDown(n, button); });
        QObject::connect(box, &CaptionLabel::clicked, box, [&page, n] { page.answer(n); });
        answerBoxes_[n] = box;
    }

    for (const PolishHeading& h : PolishHeadings) {
        CaptionLabel* heading = page.clickFrame(h.heading);
        if (!heading) continue;
        auto* picture = new PictureBox(page.picture1());
        picture->setObjectName(indexed("Polish", h.heading));
        picture->setAccessibleName(QString::fromUtf16(h.text));
        picture->loadFile(Program::current().picturePath(QString::fromLatin1(h.picture)));
        picture->resize(picture->hasPicture() ? picture->pictureSize() : QSize(70, 20));
        picture->hide();
        hint_->addTarget(heading, picture);
        polish_[h.heading] = picture;
    }
    // A click on any menu text takes a Polish heading's picture away.
    for (const auto& [n, text] : page.hotspots()) {
        QObject::connect(text, &CaptionLabel::mouseDown, hint_, [this](int, QPoint) { hint_->cancel(); });
    }
}

FoodAndDrinkPage::~FoodAndDrinkPage() = default;

void FoodAndDrinkPage::printMenu(TopicPage& page) {
    // The hotspots are the printed menu: dark text straight on the card, no frame.
    for (const auto& [n, text] : page.hotspots()) {
        const QString caption = content::hotspotCaption(id::FoodAndDrink, n).value_or(QString());
        const bool title = n == LastHeading;
        const bool heading = n >= FirstHeading && n <= LastHeading;
        const bool joining = caption == QLatin1String("et") || caption == QLatin1String("ou");
        text->setTransparent(true);
        text->setFrameStyle(QFrame::NoFrame);
        text->setTextColor(MenuInk);
        text->setAlignment((title || joining ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        text->setCaption(caption);
        text->setFont(menuFont(caption, text->size(), title ? 80 : 70, heading));
        text->hide();
    }
}

PictureBox* FoodAndDrinkPage::polishHeading(int heading) const {
    const auto it = polish_.find(heading);
    return it == polish_.end() ? nullptr : it->second;
}

CaptionLabel* FoodAndDrinkPage::answerBox(int item) const {
    const auto it = answerBoxes_.find(item);
    return it == answerBoxes_.end() ? nullptr : it->second;
}

QString FoodAndDrinkPage::dishPictureName(int item) {
    return QStringLiteral("FoodAndDrink\\resto%1.bmp").arg(item, 2, 10, QLatin1Char('0'));
}

// ---- Opening, closing and the mode switch.

void FoodAndDrinkPage::loaded(TopicPage&) { Timer1.start(); }

std::vector<QWidget*> FoodAndDrinkPage::keyboardObjects(TopicPage&) {
    std::vector<QWidget*> objects;
    for (const auto& [n, box] : answerBoxes_) objects.push_back(box);
    return objects;
}

void FoodAndDrinkPage::unloaded(TopicPage& page) {
    Timer1.stop();
    hideAll(page);
}

void FoodAndDrinkPage::tooltipsApplied(TopicPage& page, int interfaceLanguage) {
    for (int n = FirstHeading; n <= LastHeading; ++n) {
        CaptionLabel* heading = page.clickFrame(n);
        const std::optional<content::LanguageTexts> tips = content::food::menuHeadingTooltips(n);
        if (!heading || !tips) continue;
        QString tip;
        switch (interfaceLanguage) {
            case language::English:
                tip = tips->english;
                break;
            case language::German:
                tip = tips->german;
                break;
            case language::Spanish:
                tip = tips->spanish;
                break;
            default:
                // French, and no language chosen yet, have none; in Polish the headings with a
                // picture have no tooltip.
                if (language::isPolish(interfaceLanguage)) tip = tips->polish;
                break;
        }
        heading->setToolTip(tip);
    }
}

void FoodAndDrinkPage::hideAll(TopicPage& page) {
    // Menu texts not made yet are not shown either.
    if (page.hotspotsMade()) {
        for (const auto& [n, text] : page.hotspots()) text->hide();
    }
    for (auto& [n, box] : answerBoxes_) box->hide();
    hideDishBox();
    hint_->cancel();
}

void FoodAndDrinkPage::reset(TopicPage& page) { hideAll(page); }

void FoodAndDrinkPage::modeStarted(TopicPage& page, ModeId mode) {
    switch (mode) {
        case ModeId::Words:
            page.showPicture(MenuCard);
            for (const auto& [n, text] : page.hotspots()) text->show();
            placeDishBox(WordsDishPlace);
            if (dishBox_) dishBox_->show();
            break;
        case ModeId::Write:
            page.showPicture(KitchenPicture);
            // Write shows the box with each dish it asks for.
            placeDishBox(WriteDishPlace);
            break;
        case ModeId::Quiz:
        case ModeId::Test:
            page.showPagePicture();
            for (auto& [n, box] : answerBoxes_) box->show();
            break;
        default:
            page.showPagePicture();
            break;
    }
}

// ---- The dish box.

void FoodAndDrinkPage::placeDishBox(QPoint twipsPlace) {
    if (dishBox_) twips::move(dishBox_, twipsPlace.x(), twipsPlace.y());
}

void FoodAndDrinkPage::showDish(int item) {
    if (!dish_) return;
    dish_->loadFile(Program::current().picturePath(dishPictureName(item)));
    dish_->setAccessibleName(content::word(id::FoodAndDrink, item).value_or(QString()).trimmed());
    dishItem_ = item;
}

void FoodAndDrinkPage::clearDish() {
    dishItem_ = -1;
    if (!dish_) return;
    dish_->clearPicture();
    dish_->setAccessibleName(QString());
}

void FoodAndDrinkPage::hideDishBox() {
    clearDish();
    if (dishBox_) dishBox_->hide();
}

// ---- Words mode: the menu.

bool FoodAndDrinkPage::hover(TopicPage& page, int hotspot, QPoint) {
    if (hotspot != 36 && hotspot != 37) hint_->cancel();
    // Resting on the entry whose dish is up changes nothing.
    if (hotspot == page.words().HoverItem && dishItem_ == hotspot) return true;
    clearDish();
    // The template's label delay follows; it ends in showOwnWordLabel.
    return false;
}

bool FoodAndDrinkPage::showOwnWordLabel(TopicPage&, int hotspot) {
    // The menu never shows the floating word label: a dish or drink shows its picture, the other
    // texts nothing.
    if (hotspot >= 0 && hotspot < DishCount) showDish(hotspot);
    return true;
}

// ---- The exercises.

bool FoodAndDrinkPage::markWriteItem(TopicPage&, int item) {
    if (item < 0 || item >= DishCount) return false;
    showDish(item);
    if (dishBox_) dishBox_->show();
    return true;
}

void FoodAndDrinkPage::exerciseEnded(TopicPage& page, ModeId) {
    // The run is over and the page in no mode: nothing is asked or answered any more, and the
    // restaurant comes back.
    hideAll(page);
    page.showPagePicture();
}

}  // namespace special
