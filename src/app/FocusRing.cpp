// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FocusRing.h"

#include <QEvent>
#include <QPainter>

FocusRing::FocusRing(QWidget* canvas, const QColor& outer, const QColor& inner)
    : QWidget(canvas), outer_(outer), inner_(inner) {
    setObjectName(QStringLiteral("FocusRing"));
    // Clicks pass through the ring to the objects beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // The ring stays hidden until follow() gives it a target.
    hide();
}

void FocusRing::follow(QWidget* target) {
    // Following the same target again only places the ring again; the event filter stays installed
    // once.
    if (target_ == target) {
        place();
        return;
    }
    // The old target stops sending its move, resize and visibility events here.
    if (target_) target_->removeEventFilter(this);
    target_ = target;
    if (target_) target_->installEventFilter(this);
    place();
}

void FocusRing::place() {
    QWidget* canvas = parentWidget();
    // The ring hides when the target has been deleted (QPointer then reads null), when there is no
    // canvas, or when the target is not shown in the canvas's window.
    if (!target_ || !canvas || !target_->isVisibleTo(canvas->window())) {
        hide();
        return;
    }
    // The rings lie just outside the object where the canvas has room, so they cover none of it.
    const QRect object(target_->mapTo(canvas, QPoint(0, 0)), target_->size());
    // The margin is 2 * RingPx = 6 px on each side: an object of 100x40 at (10,10) gives (4,4)
    // 112x52. Near the canvas edge the clipped rectangle makes the ring cover the object's own
    // border there.
    const QRect around = object.adjusted(-2 * RingPx, -2 * RingPx, 2 * RingPx, 2 * RingPx) & canvas->rect();
    setGeometry(around);
    // Raising the ring keeps it above sibling widgets made after it.
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                place();
                break;
            default:
                break;
        }
    }
    // The event is never consumed; the target still handles it.
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect all = rect();
    painter.setPen(Qt::NoPen);
    // Outer ring, then the inner one inside it.
    for (int i = 0; i < 2; ++i) {
        const QColor& colour = i == 0 ? outer_ : inner_;
        // On the first pass the ring fills the whole rectangle; on the second it is inset by
        // RingPx, so the two rings lie side by side without overlapping.
        const QRect ring = all.adjusted(i * RingPx, i * RingPx, -i * RingPx, -i * RingPx);
        painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), RingPx), colour);
        painter.fillRect(QRect(ring.left(), ring.bottom() - RingPx + 1, ring.width(), RingPx), colour);
        painter.fillRect(QRect(ring.left(), ring.top(), RingPx, ring.height()), colour);
        painter.fillRect(QRect(ring.right() - RingPx + 1, ring.top(), RingPx, ring.height()), colour);
    }
}
