// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ObjectKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "app/Controls.h"
#include "app/FocusRing.h"

namespace {

// Objects whose centres lie closer than this across the lines share a line (pixels).
constexpr int LineTolerancePx = 30;

// This is one object's centre, split by the flow. In Rows, `along` is x and `across` is y; in
// Columns they swap.
struct Placed {
    QWidget* widget;
    int along;   // the centre along a line
    int across;  // the centre across the lines
};

// Lines form by `across`, and the tolerance is measured from the first object of the line, not
// from the previous one. For example, Rows centres at y 10, 35 and 60 give two lines: 35−10 = 25
// joins the first line, but 60−10 = 50 starts a new one, although 60−35 is only 25.
std::vector<std::vector<Placed>> linesOf(const std::vector<QWidget*>& widgets, const QWidget* canvas,
                                         ObjectKeys::Flow flow) {
    std::vector<Placed> placed;
    for (QWidget* w : widgets) {
        // Centres are compared in canvas coordinates when the widget lies under the canvas.
        // Otherwise its geometry centre in its parent's coordinates is used.
        const QPoint c =
            canvas && canvas->isAncestorOf(w) ? w->mapTo(canvas, w->rect().center()) : w->geometry().center();
        placed.push_back(flow == ObjectKeys::Flow::Rows ? Placed{w, c.x(), c.y()} : Placed{w, c.y(), c.x()});
    }
    // Sorting is stable, so objects at the same `across` keep the order the caller gave.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.across < b.across; });
    std::vector<std::vector<Placed>> lines;
    int lineStart = 0;
    for (const Placed& p : placed) {
        if (lines.empty() || p.across - lineStart > LineTolerancePx) {
            lines.emplace_back();
            lineStart = p.across;
        }
        lines.back().push_back(p);
    }
    for (auto& line : lines) {
        std::stable_sort(line.begin(), line.end(), [](const Placed& a, const Placed& b) { return a.along < b.along; });
    }
    return lines;
}

// What a person reads on an object: its caption, else its accessible name.
QString nameOf(const QWidget* w) {
    // A label whose text is only blanks, or a button with no text, falls back to its accessible
    // name.
    if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->text().trimmed().isEmpty())
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().isEmpty())
        return button->text();
    return w->accessibleName();
}

// The first letter of a name without its accents, in lower case.
QChar initial(const QString& name) {
    // Form D splits an accented letter into its base letter and a combining mark, so "École" gives
    // 'e'. An empty or blank name gives a null QChar.
    const QString bare = name.trimmed().normalized(QString::NormalizationForm_D);
    return bare.isEmpty() ? QChar() : bare.at(0).toLower();
}

}  // namespace

ObjectKeys::ObjectKeys(QWidget* canvas, Flow flow, const QColor& ringOuter, const QColor& ringInner)
    : QObject(canvas), canvas_(canvas), flow_(flow), ring_(new FocusRing(canvas, ringOuter, ringInner)) {
    setObjectName(QStringLiteral("ObjectKeys"));
}

bool ObjectKeys::usable(const QWidget* w) const {
    // Visibility counts hidden ancestors up to the window, but not whether the window itself is
    // shown. Zero-sized objects are skipped.
    return w && w->isVisibleTo(w->window()) && w->isEnabled() && !w->size().isEmpty();
}

std::vector<QWidget*> ObjectKeys::inLines(const std::vector<QWidget*>& widgets, const QWidget* canvas, Flow flow) {
    std::vector<QWidget*> order;
    for (const auto& line : linesOf(widgets, canvas, flow)) {
        for (const Placed& p : line) order.push_back(p.widget);
    }
    return order;
}

std::vector<QWidget*> ObjectKeys::ordered() const {
    std::vector<QWidget*> found;
    // With no objects function set, the group is empty and every use finds nothing.
    if (objects_) {
        for (QWidget* w : objects_()) {
            if (usable(w)) found.push_back(w);
        }
    }
    return inLines(found, canvas_, flow_);
}

QWidget* ObjectKeys::current() const {
    const std::vector<QWidget*> order = ordered();
    // The last object is kept only while it is still usable; otherwise the group falls back to the
    // first in order, or nullptr.
    if (last_ && std::find(order.begin(), order.end(), last_.data()) != order.end()) return last_;
    return order.empty() ? nullptr : order.front();
}

// This keeps the event filter from being installed twice on one object, and prunes entries whose
// widgets are gone before adding.
void ObjectKeys::watch(QWidget* object) {
    for (const QPointer<QWidget>& w : watched_) {
        if (w == object) return;
    }
    watched_.erase(std::remove_if(watched_.begin(), watched_.end(), [](const QPointer<QWidget>& w) { return !w; }),
                   watched_.end());
    watched_.emplace_back(object);
    object->installEventFilter(this);
}

void ObjectKeys::refresh() {
    const std::vector<QWidget*> order = ordered();
    QWidget* entry = current();
    // Only the object the group is entered at is a Tab stop; the others are reached by the arrows.
    if (objects_) {
        for (QWidget* w : objects_()) {
            if (!w) continue;
            watch(w);
            // Every other object, including unusable ones, gets NoFocus, so Tab lands on the group
            // only once.
            w->setFocusPolicy(w == entry ? Qt::TabFocus : Qt::NoFocus);
        }
    }
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    for (QWidget* f : followers_) {
        if (!f) continue;
        if (previous) QWidget::setTabOrder(previous, f);
        previous = f;
    }
}

bool ObjectKeys::focus(QWidget* object) {
    // The first refresh watches any new objects before current() is asked. The second makes the
    // chosen target the group's Tab stop.
    refresh();
    // An object that cannot be used now falls back to current().
    QWidget* target = object && usable(object) ? object : current();
    if (!target) return false;
    last_ = target;
    refresh();
    target->setFocus(Qt::OtherFocusReason);
    // A window that is not the active one takes the focus when it is next activated; the ring
    // shows at once.
    ring_->follow(target);
    return true;
}

void ObjectKeys::press(QWidget* object) {
    // Widgets that are neither buttons nor CaptionLabels are not pressed.
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->click();
    } else if (auto* label = qobject_cast<CaptionLabel*>(object)) {
        label->pressByKey();
    }
}

QWidget* ObjectKeys::neighbourAcross(const std::vector<QWidget*>& order, QWidget* from, int direction) const {
    const auto lines = linesOf(order, canvas_, flow_);
    for (size_t l = 0; l < lines.size(); ++l) {
        const auto at =
            std::find_if(lines[l].begin(), lines[l].end(), [from](const Placed& p) { return p.widget == from; });
        if (at == lines[l].end()) continue;
        const long next = long(l) + direction;
        // At the first or last line there is no neighbour, so the focus stays where it is.
        if (next < 0 || next >= long(lines.size())) return nullptr;
        const auto& line = lines[size_t(next)];
        // The nearest object goes by distance along the line, with ties going to the earlier one.
        // From `along` 100, a line at 40, 150 and 170 gives 150 (50 against 60 and 70).
        const auto nearest = std::min_element(line.begin(), line.end(), [at](const Placed& a, const Placed& b) {
            return std::abs(a.along - at->along) < std::abs(b.along - at->along);
        });
        return nearest->widget;
    }
    return nullptr;
}

QWidget* ObjectKeys::byLetter(const std::vector<QWidget*>& order, QWidget* from, const QString& letter) const {
    const QChar wanted = initial(letter);
    if (wanted.isNull() || !wanted.isLetterOrNumber()) return nullptr;
    const auto at = std::find(order.begin(), order.end(), from);
    // The search starts after `from` and wraps, so repeating a letter cycles through the matches.
    // With "Ane", "Bus" and "Arbre" and the focus on "Ane", 'a' goes to "Arbre", then back to
    // "Ane".
    const size_t start = at == order.end() ? 0 : size_t(at - order.begin()) + 1;
    for (size_t i = 0; i < order.size(); ++i) {
        QWidget* w = order[(start + i) % order.size()];
        if (initial(nameOf(w)) == wanted) return w;
    }
    return nullptr;
}

bool ObjectKeys::handleKey(QWidget* object, int key, const QString& text) {
    const std::vector<QWidget*> order = ordered();
    const auto at = std::find(order.begin(), order.end(), object);
    // An object outside the usable order leaves the key unhandled, so it goes on to the object
    // itself.
    if (at == order.end()) return false;
    const size_t i = size_t(at - order.begin());
    const bool rows = flow_ == Flow::Rows;
    QWidget* to = nullptr;
    switch (key) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            // The key along the line is Right in Rows and Down in Columns. At the last object the
            // focus stays, but the key is still taken.
            if ((key == Qt::Key_Right) == rows) {
                to = i + 1 < order.size() ? order[i + 1] : object;
            } else {
                to = neighbourAcross(order, object, +1);
            }
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            if ((key == Qt::Key_Left) == rows) {
                to = i > 0 ? order[i - 1] : object;
            } else {
                to = neighbourAcross(order, object, -1);
            }
            break;
        case Qt::Key_Home:
            to = order.front();
            break;
        case Qt::Key_End:
            to = order.back();
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            for (const auto& line : linesOf(order, canvas_, flow_)) {
                for (const Placed& p : line) {
                    if (p.widget == object) to = (key == Qt::Key_PageUp ? line.front() : line.back()).widget;
                }
            }
            break;
        }
        default:
            // A letter that matches nothing is left to the object.
            to = byLetter(order, object, text);
            if (!to) return false;
            break;
    }
    if (to && to != object) {
        last_ = to;
        refresh();
        // The flag is raised only around setFocus(), so the FocusIn it sends counts as a move by
        // key.
        movingByKey_ = true;
        to->setFocus(Qt::TabFocusReason);
        movingByKey_ = false;
        // Without an active window no focus event comes: the move still shows and tells.
        if (!to->hasFocus()) arrived(to, true);
    }
    // Keys that find no other object are still consumed, so the arrows never move the focus out of
    // the group.
    return true;
}

void ObjectKeys::arrived(QWidget* object, bool byKey) {
    // Recording the object here makes a later Tab into the group come back to it.
    last_ = object;
    ring_->follow(object);
    if (focused_) focused_(object, byKey);
}

bool ObjectKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* object = qobject_cast<QWidget*>(watched);
    if (!object) return false;
    switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // When the window is reactivated with the ring already on this object, nothing is
            // reported a second time.
            if (reason == Qt::ActiveWindowFocusReason && ring_->target() == object && ring_->isVisible()) return false;
            const bool byKey = movingByKey_ || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
            refresh();
            arrived(object, byKey);
            return false;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A dialog or another window coming up leaves the ring where the pupil was.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) ring_->follow(nullptr);
            return false;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Only Shift and the keypad flag are allowed. Ctrl, Alt or Meta combinations pass on
            // untouched.
            if ((key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) return false;
            switch (key->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Space:
                    if (key->modifiers() & Qt::ShiftModifier) return false;
                    // Auto-repeats are swallowed without pressing, which keeps it to one press per
                    // key press.
                    if (!key->isAutoRepeat()) {
                        if (beforePress_) beforePress_(object);
                        press(object);
                    }
                    return true;
                case Qt::Key_Escape:
                    // Without an escape action, Escape goes on to the object's parents, for
                    // example a dialog that closes on it.
                    if (!escape_) return false;
                    if (!key->isAutoRepeat()) escape_();
                    return true;
                default:
                    return handleKey(object, key->key(), key->text());
            }
        }
        case QEvent::KeyRelease: {
            // The release of a Space that pressed the object is no second press of a button.
            const int k = static_cast<QKeyEvent*>(event)->key();
            // QAbstractButton clicks on the release of Space. Swallowing the release keeps the
            // press done on the key press from being followed by a second click.
            return k == Qt::Key_Space && qobject_cast<QAbstractButton*>(object);
        }
        default:
            return false;
    }
}
