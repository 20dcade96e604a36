// SPDX-License-Identifier: GPL-3.0-or-later
#include "topic/special/ShopsPage.h"

#include <QFontMetrics>

#include "app/Controls.h"
#include "app/Fonts.h"
#include "app/Twips.h"
#include "content/Vocabulary.h"
#include "topic/TopicPage.h"
#include "topic/WordsMode.h"

namespace special {

namespace {
const QColor SignText(0x30, 0x30, 0x30);
const QColor SignBoard(0xFB, 0xF7, 0xEC);

// The largest font, up to the board's height, in which the sign's name fits the board.
QFont signFont(const QString& name, const QSize& board) {
    QFont font = fonts::comic(9, true);
    int size = std::max(6, board.height() * 85 / 100);
    for (; size > 6; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(name) <= board.width() - 4) break;
    }
    font.setPixelSize(size);
    return font;
}
}  // namespace

void ShopsPage::hotspotsMade(TopicPage& page) {
    // The signs, hidden until a shop is pointed at, are made with the shops' hotspots, after the
    // page's first paint: fitting each sign's lettering to its board takes a while.
    for (const auto& [name, geometry] : page.pageLayout().controls) {
        const int open = name.indexOf(QLatin1Char('('));
        if (!name.startsWith(QStringLiteral("Label1(")) || open < 0) continue;
        const int item = name.mid(open + 1).chopped(1).toInt();
        const std::optional<QString> text = content::shopSign(item);
        if (!text) continue;
        auto* label = new CaptionLabel(page.picture1(), *text);
        label->setObjectName(name);
        label->setColors(SignText, SignBoard);
        label->setAlignment(Qt::AlignCenter);
        twips::setGeometry(label, geometry.box.left, geometry.box.top, geometry.box.width, geometry.box.height);
        label->setFont(signFont(*text, label->size()));
        label->hide();
        // The sign is part of its shop: pressing and clicking it act as on the shop.
        QObject::connect(label, &CaptionLabel::mouseDown, label,
                         [&page, item](int button, QPoint) { page.hotspotMouseDown(item, button); });
        QObject::connect(label, &CaptionLabel::clicked, label, [&page, item] { page.hotspotClicked(item); });
        signs_[item] = label;
    }
}

std::vector<QWidget*> ShopsPage::keyboardObjects(TopicPage&) {
    std::vector<QWidget*> objects;
    for (const auto& [item, label] : signs_) objects.push_back(label);
    return objects;
}

CaptionLabel* ShopsPage::sign(int item) const {
    const auto it = signs_.find(item);
    return it == signs_.end() ? nullptr : it->second;
}

void ShopsPage::hideSigns() {
    for (auto& [item, label] : signs_) label->hide();
}

void ShopsPage::showSign(int item) {
    if (CaptionLabel* label = sign(item)) {
        label->raise();
        label->show();
    }
}

bool ShopsPage::hover(TopicPage& page, int hotspot, QPoint) {
    // Resting on the shop whose sign is up changes nothing; any other move starts over.
    if (hotspot == page.words().HoverItem && sign(hotspot) && sign(hotspot)->isVisible()) return true;
    hideSigns();
    return false;
}

bool ShopsPage::showOwnWordLabel(TopicPage&, int hotspot) {
    hideSigns();
    showSign(hotspot);
    return true;
}

bool ShopsPage::ownWordLabelShown(TopicPage& page) {
    const CaptionLabel* label = sign(page.words().HoverItem);
    return label && label->isVisible();
}

void ShopsPage::sentenceShown(TopicPage&, int sentence) {
    hideSigns();
    showSign(content::shopSignForSentence(sentence));
}

void ShopsPage::answerClicked(TopicPage&, int item, ModeId mode) {
    if (mode == ModeId::Quiz) showSign(item);
}

}  // namespace special
