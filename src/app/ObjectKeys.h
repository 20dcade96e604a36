// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard for a group of objects that have no keys of their own: the index's topic labels,
// and a page's picture objects (its hotspots and the controls a page puts over its picture).
//
// - The group is one stop of the Tab chain: Tab and Shift+Tab enter it at the object focused last
//   (the first one the first time) and leave it for the controls that follow it (`setFollowers`).
// - The objects are ordered in lines by their centres: rows top to bottom, each left to right
//   (a picture), or columns left to right, each top to bottom (the index). The keys along a
//   line (Left/Right in rows, Up/Down in columns) go to the previous or next object in that
//   order, across lines at their ends; the keys across lines go to the nearest object of the
//   neighbouring line. Home and End go to the first and last object, Page Up and Page Down to
//   the first and last of the line, and a letter to the next object whose name starts with it.
// - Enter or Space press the focused object exactly as a left click does (a label emits the
//   press and the click a left mouse click emits; a button clicks), once per key press.
// - Escape calls the group's escape action, if it has one.
// - The focused object shows a FocusRing; objects hidden or disabled are skipped.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class FocusRing;
class QWidget;

class ObjectKeys final : public QObject {
public:
    enum class Flow { Rows, Columns };

    // `canvas` holds the objects (directly or further down) and the ring; the ring's colours.
    ObjectKeys(QWidget* canvas, Flow flow, const QColor& ringOuter, const QColor& ringInner);

    // Every object the group may hold; asked again whenever the group is used, so objects made,
    // shown or hidden later take part as they are.
    void setObjects(std::function<std::vector<QWidget*>()> objects) { objects_ = std::move(objects); }
    // The controls after the group in the Tab chain, in that order.
    void setFollowers(std::vector<QWidget*> followers) { followers_ = std::move(followers); }
    // What Escape does on an object.
    void setEscape(std::function<void()> escape) { escape_ = std::move(escape); }
    // Called when an object takes the focus; `byKey` when a key moved it there (not the program).
    void setFocused(std::function<void(QWidget*, bool byKey)> focused) { focused_ = std::move(focused); }
    // Called just before an object is pressed by a key.
    void setBeforePress(std::function<void(QWidget*)> beforePress) { beforePress_ = std::move(beforePress); }

    // The objects usable now, in the group's order.
    std::vector<QWidget*> ordered() const;
    // The object the group enters at (the last focused one while it can still be used).
    QWidget* current() const;
    // Puts the focus on `object`, or on current() when it is nullptr. False when the group has
    // no object to focus.
    bool focus(QWidget* object = nullptr);
    // The object the group is entered at from now on (nullptr: its first object).
    void setCurrent(QWidget* object) { last_ = object; }
    // Brings the Tab chain and the objects' focus policies up to date (done by every use).
    void refresh();
    FocusRing* ring() const { return ring_; }

    // Orders widgets of `canvas` in lines as described above.
    static std::vector<QWidget*> inLines(const std::vector<QWidget*>& widgets, const QWidget* canvas, Flow flow);
    // Presses an object as a left click does.
    static void press(QWidget* object);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool usable(const QWidget* w) const;
    bool handleKey(QWidget* object, int key, const QString& text);
    void watch(QWidget* object);
    // An object has taken the focus (or would have, in an active window).
    void arrived(QWidget* object, bool byKey);
    QWidget* neighbourAcross(const std::vector<QWidget*>& order, QWidget* from, int direction) const;
    QWidget* byLetter(const std::vector<QWidget*>& order, QWidget* from, const QString& letter) const;

    QWidget* canvas_;
    Flow flow_;
    FocusRing* ring_;
    std::function<std::vector<QWidget*>()> objects_;
    std::vector<QWidget*> followers_;
    std::function<void()> escape_;
    std::function<void(QWidget*, bool)> focused_;
    std::function<void(QWidget*)> beforePress_;
    QPointer<QWidget> last_;
    bool movingByKey_ = false;
    std::vector<QPointer<QWidget>> watched_;
};
