// SPDX-License-Identifier: GPL-3.0-or-later
#include "random/RandomUser.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <memory>
#include <random>
#include <set>

#include "app/Controls.h"
#include "app/Program.h"
#include "app/Splash.h"
#include "content/Catalogue.h"
#include "exercise/ExerciseRun.h"
#include "exercise/QuizForm.h"
#include "exercise/Writer.h"
#include "index/Shell.h"
#include "random/Invariants.h"
#include "random/PrintDialogStandIn.h"
#include "support/TestProgram.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"

namespace random_use {

namespace {

namespace id = content::topic_id;

constexpr size_t LogLength = 40;

// One run of the program: its folder is the content pack, its printer a PDF file.
struct Session {
    QTemporaryDir records;
    TestProgram t;
    Shell shell;
    Session(const QString& pack, unsigned seed)
        : t(pack, seed), shell(std::make_unique<PrintDialogStandIn>(records.filePath(QStringLiteral("record.pdf")))) {
        shell.start();
    }
};

// Characters a pupil's keyboard may produce: letters, the French accented letters, capitals,
// digits, the word separators, and a few the answer box must refuse.
const QString Typed = QStringLiteral(
    "abcdefghijklmnopqrstuvwxyzeeaaiouABCDEJMPZ0123456789 -'.,?!"
    "éèêëàâçîïôûùœÉÀÇßñ€жλ");

// A point of `target` (window pixels) that a click reaches, or null when other controls cover it.
QPoint reachablePoint(QWidget* window, QWidget* target) {
    if (!target || !target->isVisible()) return {};
    const QRect r = target->rect();
    for (int fy : {50, 30, 70, 15, 85}) {
        for (int fx : {50, 30, 70, 15, 85}) {
            const QPoint inside(r.width() * fx / 100, r.height() * fy / 100);
            const QPoint there = target->mapTo(window, inside);
            const QWidget* top = window->childAt(there);
            if (top == target || (top && target->isAncestorOf(top))) return there;
        }
    }
    return {};
}

QString describe(const QWidget* w) {
    if (!w) return QStringLiteral("nothing");
    const QWidget* window = w->window();
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (window != w)
        name = (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                               : window->objectName()) +
               QLatin1Char('/') + name;
    return name;
}

bool isTooltip(const QWidget* w) { return w->windowType() == Qt::ToolTip; }

class RandomUser {
public:
    RandomUser(QString pack, unsigned seed) : pack_(std::move(pack)), seed_(seed), random_(seed) {}

    Outcome run(long events) {
        // A seed replays alone as it ran after others in one process: every run starts from the
        // same ground, with nothing on the clipboard and the pointer away from where any window
        // will be (which also ends the toolkit's wait for a double click).
        QGuiApplication::clipboard()->clear();
        QCursor::setPos(QPoint(-5000, -5000));
        settle();
        Outcome outcome;
        startProgram(outcome);
        for (long e = 0; e < events && outcome.ok; ++e) {
            event_ = e;
            input();
            settle();
            // A program that has ended shows no window (closing the splash ends it at once): its
            // windows' rules no longer apply, and the next event starts a new one.
            if (ended()) {
                note(QStringLiteral("the program ended"));
                ++outcome.reached[QStringLiteral("program ended")];
                startProgram(outcome);
                continue;
            }
            if (!check(outcome, QStringLiteral("after the event"))) break;
            wait();
            settle();
            if (!check(outcome, QStringLiteral("after the wait"))) break;
            count(outcome);
        }
        outcome.events = outcome.ok ? events : event_ + 1;
        session_.reset();
        return outcome;
    }

private:
    // ---- Choices.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(int percent) { return uniform(0, 99) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[size_t(uniform(0, int(items.size()) - 1))];
    }

    // ---- The program.
    void startProgram(Outcome& outcome) {
        session_.reset();
        // Every program starts as on a fresh machine: no language remembered.
        clearTestSettings();
        session_ = std::make_unique<Session>(pack_, seed_ + unsigned(outcome.programs));
        ++outcome.programs;
        seenWindows_.clear();
        note(QStringLiteral("a new program starts"));
    }
    TestProgram& t() { return session_->t; }
    bool ended() { return t().terminations > 0 || t().program().terminated(); }

    // Lets the event loop run as the real program's does: posted events, window activation,
    // painting and the objects deleted later.
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void wait() {
        const int r = uniform(0, 99);
        const int ms = r < 50   ? uniform(0, 200)
                       : r < 80 ? uniform(200, 1000)
                       : r < 95 ? uniform(1000, 4000)
                                : uniform(4000, 20000);
        t().clock.advance(ms);
    }

    // ---- Where the events go.
    // The windows that show, in an order of their own: the toolkit keeps its windows in a set
    // whose order changes from run to run, and a seed must choose the same window every time.
    QWidgetList windows() const {
        QWidgetList shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !isTooltip(w)) shown << w;
        }
        std::sort(shown.begin(), shown.end(),
                  [](const QWidget* a, const QWidget* b) { return windowKey(a) < windowKey(b); });
        return shown;
    }
    static QString windowKey(const QWidget* w) {
        return w->objectName() + QLatin1Char('/') + QLatin1String(w->metaObject()->className()) + QLatin1Char('/') +
               w->windowTitle();
    }

    // A modal dialog keeps every other window from the pupil, except its own menus and the
    // dialogs it opens.
    static bool blocked(const QWidget* window) {
        const QWidget* modal = QApplication::activeModalWidget();
        if (!modal || window == modal) return false;
        for (const QWidget* p = window->parentWidget(); p; p = p->parentWidget()) {
            if (p == modal) return false;
        }
        return true;
    }

    QWidget* chooseWindow() {
        const QWidgetList shown = windows();
        if (shown.isEmpty()) return nullptr;
        if (QWidget* popup = QApplication::activePopupWidget(); popup && chance(75)) return popup;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible() && chance(80)) return modal;
        return shown.at(uniform(0, int(shown.size()) - 1));
    }

    // A control of the window, buttons and menus more often than the rest; the window itself
    // now and then (its background). A pupil at work seldom leaves a run by a mode button or
    // a dialog's "Finir".
    QWidget* chooseControl(QWidget* window) {
        QWidget* control = anyControl(window);
        for (int again = 0; again < 8 && focused_ && leavesTheRun(control) && chance(97); ++again)
            control = anyControl(window);
        return control;
    }

    static bool leavesTheRun(const QWidget* control) {
        const QString name = control->objectName();
        if (const auto* page = qobject_cast<const TopicPage*>(control->window()))
            return name.startsWith(QStringLiteral("Buttons(")) && page->PageMode >= ModeId::Quiz;
        return name == QStringLiteral("Command2") || name == QStringLiteral("ComOK") ||
               name == QStringLiteral("Command3");
    }

    QWidget* anyControl(QWidget* window) {
        std::vector<std::pair<QWidget*, int>> weighted{{window, 2}};
        int total = 2;
        const QRect area = window->rect();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->width() <= 0 || w->height() <= 0 || w->window() != window) continue;
            if (!QRect(w->mapTo(window, QPoint(0, 0)), w->size()).intersects(area)) continue;
            const int weight = qobject_cast<QAbstractButton*>(w) ? 12
                               : qobject_cast<QMenuBar*>(w)      ? 8
                               : qobject_cast<QLineEdit*>(w)     ? 4
                               : qobject_cast<CaptionLabel*>(w)  ? 2
                                                                 : 1;
            weighted.emplace_back(w, weight);
            total += weight;
        }
        int r = uniform(0, total - 1);
        for (const auto& [w, weight] : weighted) {
            if (r < weight) return w;
            r -= weight;
        }
        return window;
    }

    // A point of the control inside its window (window pixels): on a menu, one of its entries.
    QPoint pointIn(QWidget* window, QWidget* control) {
        QRect r = control->rect();
        if (auto* menu = qobject_cast<QMenu*>(control); menu && !menu->actions().isEmpty()) {
            r = menu->actionGeometry(menu->actions().at(uniform(0, int(menu->actions().size()) - 1)));
        } else if (auto* bar = qobject_cast<QMenuBar*>(control); bar && !bar->actions().isEmpty()) {
            r = bar->actionGeometry(bar->actions().at(uniform(0, int(bar->actions().size()) - 1)));
        }
        if (r.isEmpty()) r = control->rect();
        const QPoint local(uniform(r.left(), std::max(r.left(), r.right())),
                           uniform(r.top(), std::max(r.top(), r.bottom())));
        const QPoint p = control->mapTo(window, local);
        return QPoint(std::clamp(p.x(), 0, std::max(0, window->width() - 1)),
                      std::clamp(p.y(), 0, std::max(0, window->height() - 1)));
    }

    Qt::MouseButton chooseButton() {
        const int r = uniform(0, 99);
        return r < 75 ? Qt::LeftButton : r < 90 ? Qt::RightButton : Qt::MiddleButton;
    }

    Qt::KeyboardModifiers chooseModifiers() {
        const int r = uniform(0, 99);
        return r < 85 ? Qt::NoModifier : r < 93 ? Qt::ShiftModifier : r < 97 ? Qt::ControlModifier : Qt::AltModifier;
    }

    static QString buttonName(Qt::MouseButton b) {
        return b == Qt::LeftButton    ? QStringLiteral("left")
               : b == Qt::RightButton ? QStringLiteral("right")
                                      : QStringLiteral("middle");
    }

    // ---- The events.
    // The pupil plays about for a while, or settles down to work: then mostly answering, typing
    // and going on in the dialogs, so that runs reach their last question and their result.
    void input() {
        if (uniform(0, 999) < (focused_ ? 5 : 20)) {
            focused_ = !focused_;
            note(focused_ ? QStringLiteral("the pupil settles down to work") : QStringLiteral("the pupil plays about"));
        }
        const int r = uniform(0, 99);
        if (focused_) {
            if (r < 30) return answerQuestion();
            if (r < 45) return typeAnswer();
            if (r < 90) return mouse(Gesture::Click);
            if (r < 93) return key();
            return mouse(Gesture::Move);
        }
        if (r < 40) return mouse(Gesture::Click);
        if (r < 45) return mouse(Gesture::DoubleClick);
        if (r < 49) return mouse(Gesture::Drag);
        if (r < 62) return mouse(Gesture::Move);
        if (r < 76) return key();
        if (r < 84) return typeAnswer();
        if (r < 94) return answerQuestion();
        if (r < 95) return closeWindow();
        if (r < 96) return changeWindowState();
        if (r < 97) return setClipboard();
        note(QStringLiteral("nothing"));
    }

    enum class Gesture { Click, DoubleClick, Drag, Move };

    void mouse(Gesture gesture) {
        QWidget* window = chooseWindow();
        if (!window || !window->windowHandle()) return note(QStringLiteral("no window"));
        QWidget* control = chooseControl(window);
        const QPoint p = pointIn(window, control);
        const Qt::MouseButton button = chooseButton();
        const Qt::KeyboardModifiers modifiers = chance(95) ? Qt::NoModifier : chooseModifiers();
        // A press or release may close the window (a page's Menu button): what follows then goes nowhere.
        const QPointer<QWindow> handle = window->windowHandle();
        QString what;
        switch (gesture) {
            case Gesture::Click:
                what = QStringLiteral("%1 click on %2").arg(buttonName(button), describe(control));
                break;
            case Gesture::DoubleClick:
                what = QStringLiteral("%1 double click on %2").arg(buttonName(button), describe(control));
                break;
            case Gesture::Drag:
                what = QStringLiteral("%1 drag from %2").arg(buttonName(button), describe(control));
                break;
            case Gesture::Move:
                what = QStringLiteral("move onto %1").arg(describe(control));
                break;
        }
        what += QStringLiteral(" at %1,%2").arg(p.x()).arg(p.y());
        onWindow(window, what, [&] {
            QTest::mouseMove(handle, p);
            if (!handle) return;
            switch (gesture) {
                case Gesture::Click:
                    QTest::mouseClick(handle, button, modifiers, p);
                    break;
                case Gesture::DoubleClick:
                    QTest::mouseDClick(handle, button, modifiers, p);
                    break;
                case Gesture::Drag: {
                    const QPoint to = pointIn(window, chooseControl(window));
                    QTest::mousePress(handle, button, modifiers, p);
                    if (handle) QTest::mouseMove(handle, to);
                    if (handle) QTest::mouseRelease(handle, button, modifiers, to);
                    break;
                }
                case Gesture::Move:
                    break;
            }
        });
    }

    void key() {
        QWindow* focus = QGuiApplication::focusWindow();
        QWidget* window = nullptr;
        for (QWidget* w : windows()) {
            if (w->windowHandle() == focus) window = w;
        }
        if (!window) window = chooseWindow();
        if (!window || !window->windowHandle()) return note(QStringLiteral("no window for a key"));
        const Qt::KeyboardModifiers modifiers = chooseModifiers();
        static const std::vector<Qt::Key> Keys = {
            Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space,
            Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,   Qt::Key_End, Qt::Key_Left,    Qt::Key_Right,
            Qt::Key_Up,        Qt::Key_Down,   Qt::Key_F1,     Qt::Key_F4,  Qt::Key_F10,     Qt::Key_PageDown,
            Qt::Key_Alt,       Qt::Key_V,      Qt::Key_A,      Qt::Key_Z,   Qt::Key_C,       Qt::Key_X,
        };
        QWidget* focusWidget = QApplication::focusWidget();
        if (chance(40)) {
            const Qt::Key k = pick(Keys);
            onWindow(window,
                     QStringLiteral("key %1 (modifiers %2) to %3")
                         .arg(QKeySequence(k).toString())
                         .arg(int(modifiers))
                         .arg(describe(focusWidget)),
                     [&] { keyClick(window->windowHandle(), k, modifiers); });
            return;
        }
        const QChar c = Typed.at(uniform(0, int(Typed.size()) - 1));
        onWindow(window, QStringLiteral("type \"%1\" to %2").arg(c).arg(describe(focusWidget)),
                 [&] { typeText(window, QString(c)); });
    }

    // A key pressed and released with its modifiers, each event only while the window that had the
    // focus still exists: releasing Space on a page's Menu button closes the page and destroys its
    // window, and the modifiers' releases then go nowhere.
    static void keyClick(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        static const std::pair<Qt::KeyboardModifier, Qt::Key> ModifierKeys[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                                                                                {Qt::ControlModifier, Qt::Key_Control},
                                                                                {Qt::AltModifier, Qt::Key_Alt},
                                                                                {Qt::MetaModifier, Qt::Key_Meta}};
        const QPointer<QWindow> target(window);
        const QString text = QTest::keyToAscii(key) ? QString(QChar::fromLatin1(QTest::keyToAscii(key))) : QString();
        Qt::KeyboardModifiers held;
        for (const auto& [modifier, modifierKey] : ModifierKeys) {
            if (!(modifiers & modifier) || !target) continue;
            QTest::simulateEvent(target, true, modifierKey, held, QString(), false);
            held |= modifier;
        }
        if (target) QTest::simulateEvent(target, true, key, modifiers, text, false);
        if (target) QTest::simulateEvent(target, false, key, modifiers, text, false);
        for (auto it = std::rbegin(ModifierKeys); it != std::rend(ModifierKeys); ++it) {
            if (!(modifiers & it->first) || !target) continue;
            held &= ~it->first;
            QTest::simulateEvent(target, false, it->second, held, QString(), false);
        }
    }

    // Each character as a key press with its text.
    void typeText(QWidget* window, const QString& text) {
        for (const QChar c : text) {
            const QChar upper = c.toUpper();
            const Qt::Key code =
                upper.unicode() >= 'A' && upper.unicode() <= 'Z' ? Qt::Key(upper.unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, window->windowHandle(), code, QString(c), Qt::NoModifier);
        }
    }

    // Writing in the Writer's box: the word asked (sometimes with a slip), by keys or an input
    // method's commit, then Enter most of the time.
    void typeAnswer() {
        Writer* writer = nullptr;
        for (int topic = 0; topic < content::TopicCount && !writer; ++topic) {
            if (TopicPage* page = TopicPages::current().existing(topic)) {
                if (auto* w = page->findChild<Writer*>(); w && w->isVisible()) writer = w;
            }
        }
        if (!writer || blocked(writer)) return mouse(Gesture::Click);
        QString word = writer->TargetWord;
        if (chance(30) && !word.isEmpty()) {
            const int at = uniform(0, int(word.size()) - 1);
            if (chance(50)) {
                word[at] = Typed.at(uniform(0, int(Typed.size()) - 1));
            } else {
                word.remove(at, 1);
            }
        }
        const bool enter = chance(75);
        const bool commit = chance(25);
        onWindow(writer,
                 QStringLiteral("write \"%1\"%2%3")
                     .arg(word, commit ? QStringLiteral(" as a commit") : QString(),
                          enter ? QStringLiteral(" and Enter") : QString()),
                 [&] {
                     if (commit) {
                         QInputMethodEvent typed;
                         typed.setCommitString(word);
                         QCoreApplication::sendEvent(writer->text1(), &typed);
                     } else {
                         typeText(writer, word);
                     }
                     if (enter) QTest::keyClick(writer->windowHandle(), Qt::Key_Return);
                 });
    }

    // A click on the object asked for, where the pupil sees it.
    void answerQuestion() {
        TopicPage* page = shownPage();
        if (!page || blocked(page) || (page->PageMode != ModeId::Quiz && page->PageMode != ModeId::Test))
            return mouse(Gesture::Click);
        const auto* run = dynamic_cast<const exercise::ExerciseRun*>(page->activeMode());
        const int q = run ? run->currentQuestion() : -1;
        if (q < 0) return mouse(Gesture::Click);
        const int stride = page->record().clickRules.personStride;
        QWidget* target = page->topicId() == id::FoodAndDrink
                              ? page->picture1()->findChild<QWidget*>(QStringLiteral("QuizFrame(%1)").arg(q))
                              : page->clickFrame(stride > 0 ? q % stride : q);
        const QPoint p = reachablePoint(page, target);
        if (p.isNull()) return mouse(Gesture::Click);
        onWindow(page, QStringLiteral("answer %1 on %2 at %3,%4").arg(q).arg(describe(target)).arg(p.x()).arg(p.y()),
                 [&] {
                     QTest::mouseMove(page->windowHandle(), p);
                     QTest::mouseClick(page->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
                 });
    }

    // The window system closes the window the pupil can reach (its close box). The splash has
    // no frame and so no close box.
    void closeWindow() {
        QWidget* window = QApplication::activeModalWidget();
        if (!window) window = chooseWindow();
        if (!window || blocked(window) || qobject_cast<Titles*>(window))
            return note(QStringLiteral("no window to close"));
        onWindow(window, QStringLiteral("close %1").arg(describe(window)), [&] { window->close(); });
    }

    void changeWindowState() {
        QWidget* window = chooseWindow();
        if (!window || blocked(window) || !qobject_cast<PlacedWindow*>(window))
            return note(QStringLiteral("no window state to change"));
        const int r = uniform(0, 2);
        const Qt::WindowState state = r == 0 ? Qt::WindowMaximized : r == 1 ? Qt::WindowNoState : Qt::WindowMinimized;
        onWindow(window, QStringLiteral("window state %1 for %2").arg(int(state)).arg(describe(window)),
                 [&] { window->setWindowState(state); });
    }

    void setClipboard() {
        QString text;
        const int length = uniform(0, 12);
        for (int i = 0; i < length; ++i)
            text += chance(10) ? QChar(u'\n') : Typed.at(uniform(0, int(Typed.size()) - 1));
        QGuiApplication::clipboard()->setText(text);
        note(QStringLiteral("clipboard \"%1\"").arg(text));
    }

    // Runs an event on a window. On a window behind a modal dialog the event must change nothing.
    template <typename Event>
    void onWindow(QWidget* window, const QString& what, Event&& event) {
        const bool behindDialog = blocked(window);
        note(what + (behindDialog ? QStringLiteral(" (behind %1)").arg(describe(QApplication::activeModalWidget()))
                                  : QString()));
        const QString before = behindDialog ? stateSignature(t()) : QString();
        event();
        if (!behindDialog) return;
        settle();
        if (stateSignature(t()) != before)
            inertBroken_ = QStringLiteral("%1 reacted to an event behind the modal dialog").arg(describe(window));
    }

    // ---- Checks and the record of what happened.
    void note(const QString& what) {
        log_.push_back(QStringLiteral("#%1 at %2 ms: %3").arg(event_).arg(session_ ? t().clock.now() : 0).arg(what));
        // PARLAVISTA_RANDOM_TRACE=1 prints every event as it happens.
        if (trace_) qInfo().noquote() << log_.back();
        if (log_.size() > LogLength) log_.pop_front();
    }

    bool check(Outcome& outcome, const QString& when) {
        QStringList broken = brokenInvariants(t(), session_->shell);
        if (!inertBroken_.isEmpty()) broken.prepend(inertBroken_);
        inertBroken_.clear();
        if (broken.isEmpty()) return true;
        outcome.ok = false;
        QStringList lines;
        lines << QStringLiteral("seed %1, event %2, %3:").arg(seed_).arg(event_).arg(when);
        for (const QString& b : broken) lines << QStringLiteral("  broken: ") + b;
        lines << QStringLiteral("  the events before it:");
        for (const QString& e : log_) lines << QStringLiteral("    ") + e;
        outcome.failure = lines.join(QLatin1Char('\n'));
        return false;
    }

    // Counts the windows that came up since the last event, and a few screens.
    void count(Outcome& outcome) {
        std::set<QString> now;
        for (QWidget* w : windows()) {
            QString name =
                w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            if (auto* quiz = qobject_cast<QuizForm*>(w); quiz && quiz->onFinalScreen())
                name += QStringLiteral(" (quiz result)");
            now.insert(name);
        }
        if (TopicPage* page = shownPage()) {
            if (const auto* run = dynamic_cast<const exercise::ExerciseRun*>(page->activeMode())) {
                static const char* const Modes[] = {"quiz", "write", "test"};
                now.insert(QStringLiteral("%1 question %2")
                               .arg(QLatin1String(Modes[int(page->PageMode) - int(ModeId::Quiz)]))
                               .arg(run->QuestionIndex + 1));
            }
        }
        for (const QString& name : now) {
            if (!seenWindows_.count(name)) ++outcome.reached[name];
        }
        seenWindows_ = now;
    }

    QString pack_;
    unsigned seed_;
    std::mt19937 random_;
    std::unique_ptr<Session> session_;
    std::deque<QString> log_;
    std::set<QString> seenWindows_;
    QString inertBroken_;
    bool focused_ = false;
    const bool trace_ = qEnvironmentVariableIntValue("PARLAVISTA_RANDOM_TRACE") != 0;
    long event_ = 0;
};

}  // namespace

Outcome run(const QString& packFolder, unsigned seed, long events) { return RandomUser(packFolder, seed).run(events); }

}  // namespace random_use
