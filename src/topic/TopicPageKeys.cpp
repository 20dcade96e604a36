// SPDX-License-Identifier: GPL-3.0-or-later
// The page by keyboard: the picture's objects are one stop of the Tab chain before the mode
// buttons; the arrows move a focus ring among them in rows, and Enter or Space press the focused
// object as a left click does, so an answer by key takes the click's way to the mode (ObjectKeys).
#include <algorithm>

#include "app/Controls.h"
#include "app/ObjectKeys.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "topic/TopicPage.h"
#include "topic/WordLabel.h"
#include "topic/WordsMode.h"

namespace {
// The ring around the focused object: black outside, yellow inside, seen on any picture.
const QColor RingOuter(0, 0, 0);
const QColor RingInner(255, 255, 0);
}  // namespace

void TopicPage::buildKeys() {
    objectKeys_ = new ObjectKeys(picture1_, ObjectKeys::Flow::Rows, RingOuter, RingInner);
    objectKeys_->setObjects([this] { return keyboardObjects(); });
    // The mode buttons follow the picture in the order they stand: along the bar, or down Europe's
    // column.
    std::vector<QWidget*> buttons(buttons_.begin(), buttons_.end());
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](QWidget* a, QWidget* b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
    objectKeys_->setFollowers(buttons);
    // Escape leaves the picture for the button of the mode the page is in.
    objectKeys_->setEscape([this] {
        Button* b = button(PageMode > ModeId::None ? PageMode : ModeId::Words);
        if (!b->isEnabled()) b = button(0);
        b->setFocus(Qt::OtherFocusReason);
    });
    objectKeys_->setFocused([this](QWidget* object, bool byKey) {
        if (byKey) objectFocusedByKey(object);
    });
    objectKeys_->setBeforePress([this](QWidget* object) {
        // A word pressed by key shows its label as one pointed at and clicked does.
        const int n = hotspotNumber(object);
        if (n >= 0 && (words_->HoverItem != n || !label()->isVisible())) objectFocusedByKey(object);
    });
    objectKeys_->refresh();
}

std::vector<QWidget*> TopicPage::keyboardObjects() const {
    std::vector<QWidget*> objects;
    // Hotspots that are not made yet cannot be seen: nothing to reach.
    for (const auto& [n, hotspot] : hotspots_) {
        if (!topic().clickIgnored(n)) objects.push_back(hotspot);
    }
    for (QWidget* w : behaviour_->keyboardObjects(*const_cast<TopicPage*>(this))) {
        if (w) objects.push_back(w);
    }
    return objects;
}

int TopicPage::hotspotNumber(const QWidget* object) const {
    for (const auto& [n, hotspot] : hotspots_) {
        if (hotspot == object) return n;
    }
    return -1;
}

void TopicPage::objectFocusedByKey(QWidget* object) {
    const int n = hotspotNumber(object);
    if (n < 0 || PageMode != ModeId::Words) return;
    // As the pointer resting at the object's centre.
    hotspotMouseMoved(n, twips::fromPx(object->rect().center()));
}

void TopicPage::focusPicture() {
    if (!objectKeys_->focus()) picture1_->setFocus(Qt::OtherFocusReason);
}
