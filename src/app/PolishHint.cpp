// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PolishHint.h"

#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

#include "app/Controls.h"
#include "app/Language.h"
#include "app/Program.h"
#include "app/Twips.h"

namespace {
// Twips: how far left of the pointer the picture starts, and its default distance below or above
// the pointer.
constexpr int LeftOfPointer = 240;
constexpr int FromPointer = 300;
}  // namespace

PolishHint::PolishHint(int delayMs, Placement placement, QObject* parent)
    : QObject(parent), placement_(placement), pointerGap_(FromPointer), timer_(delayMs) {
    // The countdown is stopped before the picture shows, so only a new hover starts it again.
    timer_.setHandler([this] {
        timer_.stop();
        showPending();
    });
}

void PolishHint::watch(QWidget* widget) {
    // Tracking makes moves without a pressed button reach the filter.
    widget->setMouseTracking(true);
    // A move over a control is that control's own: it does not reach the panel behind it, whose
    // moves take the picture away.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->installEventFilter(this);
}

void PolishHint::addTarget(QWidget* control, PictureBox* picture) { addTarget(control, {picture}, {}); }

void PolishHint::addTarget(QWidget* control, std::vector<PictureBox*> pictures, std::function<PictureBox*()> choose) {
    Target target{control, {}, std::move(choose)};
    for (PictureBox* picture : pictures) {
        target.pictures.emplace_back(picture);
        // Pictures stay hidden from registration until a countdown ends.
        picture->hide();
        // The picture keeps the pointer's moves to itself, as any control does.
        picture->setMouseTracking(true);
        picture->setAttribute(Qt::WA_NoMousePropagation);
    }
    targets_.push_back(std::move(target));
    watch(control);
}

void PolishHint::cancelOnPointerOver(QWidget* widget) {
    movers_.push_back({widget, Role::Cancels});
    watch(widget);
}

void PolishHint::hideOnPointerOver(QWidget* widget) {
    movers_.push_back({widget, Role::Hides});
    watch(widget);
}

const PolishHint::Target* PolishHint::targetOf(const QObject* control) const {
    for (const Target& t : targets_) {
        if (t.control == control) return &t;
    }
    return nullptr;
}

void PolishHint::pointerOver(QWidget* control, QPoint twipsPos) {
    if (!language::isPolish(appState().InterfaceLanguage)) return;
    const Target* target = targetOf(control);
    if (!target) return;
    // While any picture of this control shows, moves over the control change nothing. Deleted
    // pictures are skipped, and a control whose pictures are all gone is ignored.
    bool anyPicture = false;
    for (const QPointer<PictureBox>& picture : target->pictures) {
        if (!picture) continue;
        if (!picture->isHidden()) return;
        anyPicture = true;
    }
    if (!anyPicture) return;
    hover_ = control;
    hoverPos_ = twipsPos;
    timer_.start();
    hidePictures();
}

void PolishHint::cancel() {
    timer_.stop();
    hidePictures();
}

void PolishHint::hidePictures() {
    for (const Target& t : targets_) {
        for (const QPointer<PictureBox>& picture : t.pictures) {
            if (picture) picture->hide();
        }
    }
}

// The hover control is looked up again, because it or its pictures may have gone during the
// countdown.
void PolishHint::showPending() {
    const Target* target = targetOf(hover_);
    if (!target || !target->control || target->pictures.empty()) return;
    QWidget* control = target->control;
    PictureBox* picture = target->choose ? target->choose() : target->pictures.front().data();
    if (!picture) return;
    const int dy = placement_ == Placement::Below ? pointerGap_ : -pointerGap_;
    // Computed in the control's parent, in twips. For example, a control at Left 1000, Top 2000,
    // hovered at (500, 100) with placement Below and gap 300, gives (1260, 2400).
    QPoint place(twips::left(control) + hoverPos_.x() - LeftOfPointer, twips::top(control) + hoverPos_.y() + dy);
    // When the picture sits in another parent, the place is carried over through global pixel
    // coordinates.
    if (control->parentWidget() != picture->parentWidget() && control->parentWidget() && picture->parentWidget()) {
        const QPoint px = picture->parentWidget()->mapFromGlobal(
            control->parentWidget()->mapToGlobal(twips::point(place.x(), place.y())));
        place = twips::fromPx(px);
    }
    if (maxLeft_) place.setX(std::min(place.x(), *maxLeft_));
    // The minimum is applied after the maximum, so it wins when the two conflict.
    if (minLeft_) place.setX(std::max(place.x(), *minLeft_));
    twips::move(picture, place.x(), place.y());
    picture->raise();
    picture->show();
}

// Events are never consumed. Hinted controls are checked first; among the movers, only the first
// entry for the widget acts.
bool PolishHint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove) return false;
    if (targetOf(watched)) {
        const auto* move = static_cast<QMouseEvent*>(event);
        pointerOver(static_cast<QWidget*>(watched), twips::fromPx(move->position().toPoint()));
        return false;
    }
    for (const auto& [widget, role] : movers_) {
        if (widget != watched) continue;
        if (role == Role::Cancels) {
            cancel();
        } else {
            hidePictures();
        }
        break;
    }
    return false;
}
