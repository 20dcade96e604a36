// SPDX-License-Identifier: GPL-3.0-or-later
// Write mode's dialogs: the answer box's rules on their own, then the answer dialog driven by real
// key, input-method and mouse events (typing, accents, help, checks, the word's recording and the
// codes it leaves), and the result dialog.
#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/Controls.h"
#include "app/Modal.h"
#include "app/Twips.h"
#include "exercise/AnswerLine.h"
#include "exercise/Writer.h"
#include "exercise/WriterForm.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {

// Builds QStrings from UTF-8 literals, so accented and non-Latin characters in the test data
// arrive as written.
QString u8(const char* s) { return QString::fromUtf8(s); }

// Runs AnswerLine operations written as "type:abc", "accent:é", "at:5" (cursor), "set:Visage"
// (box text), "help", "check", "reveal" or a key name, and returns their outcomes: one letter per
// operation, D done, B beep, I ignored, C check wanted; a check gives R right or W wrong.
QString runLine(AnswerLine& line, const QStringList& actions) {
    // The outcome string is built letter by letter, so a whole sequence of actions can be compared
    // with one string. For example, "type:pel" followed by "check" on a wrong word gives "DDDW".
    QString out;
    // Maps each AnswerLine::Outcome to its single letter.
    const auto mark = [&out](AnswerLine::Outcome o) {
        switch (o) {
            case AnswerLine::Outcome::Done:
                out += 'D';
                break;
            case AnswerLine::Outcome::Beep:
                out += 'B';
                break;
            case AnswerLine::Outcome::Ignored:
                out += 'I';
                break;
            case AnswerLine::Outcome::Check:
                out += 'C';
                break;
        }
    };
    for (const QString& action : actions) {
        const QString arg = action.mid(action.indexOf(':') + 1);
        if (action.startsWith("type:")) {
            // Each code point is typed on its own with its own outcome. toUcs4 keeps an emoji as
            // one character, so "p😀дœe" gives five letters, "DBBBD".
            for (const char32_t c : arg.toUcs4()) mark(line.type(c));
        } else if (action.startsWith("accent:")) {
            // Only the first code point of the argument is sent as the accent.
            mark(line.accent(arg.toUcs4().at(0)));
        } else if (action.startsWith("at:")) {
            // "at:", "set:" and "reveal" add no letter to the outcome string. For example, "at:5"
            // followed by "accent:é" gives just "B".
            line.moveCursorTo(arg.toInt());
        } else if (action.startsWith("set:")) {
            line.setText(arg);
        } else if (action == "help") {
            mark(line.help());
        } else if (action == "check") {
            // A check gives R or W instead of an Outcome letter.
            out += line.check() ? 'R' : 'W';
        } else if (action == "reveal") {
            line.reveal();
        } else if (action == "Enter") {
            mark(line.enter());
        } else if (action == "Backspace") {
            mark(line.backspace());
        } else if (action == "Delete") {
            mark(line.deleteForward());
        } else if (action == "Home") {
            mark(line.home());
        } else if (action == "End") {
            mark(line.end());
        } else if (action == "Left") {
            mark(line.left());
        } else if (action == "Right") {
            mark(line.right());
        } else {
            // An unknown action is written into the result, so the comparison fails and names the
            // action.
            out += "<unknown action " + action + ">";
        }
    }
    return out;
}

// Builds a word with the given target and lead-in, the House recording as the word's sound, and
// "gen002.wav" as its praise.
WriterWord wordFor(const QString& target, const QString& leadIn = QStringLiteral("C'est une ")) {
    WriterWord w;
    w.leadIn = leadIn;
    w.target = target;
    w.wordSound = QStringLiteral("House\\House106.wav");
    w.rightSound = QStringLiteral("gen002.wav");
    return w;
}

// The dialog shown for a word as Write mode shows it: DialogChoice 0, Timer1 armed, modal. Each
// time it closes the code it left is recorded.
struct Session {
    // The dialog under test; it is reused for every word asked in the session.
    Writer writer;
    // Holds the DialogChoice value found each time the dialog closes, in order.
    QList<int> answers;
    // Counts calls to the writer's onReveal hook; the checks test expects exactly one when the
    // word was shown without points.
    int reveals = 0;

    Session() {
        // Registered once, so every reveal in the session is counted.
        writer.onReveal = [this] { ++reveals; };
    }
    // Sets up one word: askWord first, then DialogChoice reset to 0 so that a close that sets no
    // code records 0, then Timer1 started, then the dialog shown. Timer1 fires 20 ms later and,
    // for example, sets Command1's tooltip.
    void ask(const WriterWord& word) {
        writer.askWord(word);
        appState().DialogChoice = 0;
        writer.timer1().start();
        showModal(&writer, [this] { answers << appState().DialogChoice; });
    }
};

// The key names used by the "key:" steps. An unknown name trips the assertion.
Qt::Key keyNamed(const QString& name) {
    static const QHash<QString, Qt::Key> keys{
        {"Return", Qt::Key_Return}, {"Backspace", Qt::Key_Backspace},
        {"Delete", Qt::Key_Delete}, {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},       {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},
    };
    Q_ASSERT(keys.contains(name));
    return keys.value(name);
}

// The key code is Qt::Key_unknown and only the text carries the character, so the box must act on
// the event's text. Both the press and the release are sent, as a real keyboard would send them.
void sendKeyWithText(QWidget* box, const QString& text, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, modifiers, text);
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, modifiers, text);
    QCoreApplication::sendEvent(box, &release);
}

// Drives the dialog as a pupil does: "keys:abc" typed key by key, "key:Home" one key, "text:x" a
// key event carrying a text that no key code names, "altgr:é" the same with Control and Alt held
// (AltGr on some systems), "commit:ê" an input method's commit, "paste:..." and
// "shift-insert:..." the clipboard pasted, "ctrl:A" a Control shortcut, "accent:n" a click on
// Command3(n), "help" and "OK" clicks on Command1 and ComOK, "tab-in" the focus brought back to
// the box by the Tab key.
void perform(Writer& w, const QString& step) {
    // The argument is whatever follows the first ':'; steps with no colon get the whole step,
    // which they do not use.
    QLineEdit* box = w.text1();
    const QString arg = step.mid(step.indexOf(':') + 1);
    if (step.startsWith("keys:")) {
        // Keys of letters outside ASCII carry their character as text, as a French keyboard's do.
        for (const QChar c : arg) {
            // ASCII characters go through QTest::keyClick with their key code. Other characters
            // have no key code, so they are sent as text.
            if (c.unicode() < 128) {
                QTest::keyClick(box, char(c.unicode()));
            } else {
                sendKeyWithText(box, c, Qt::NoModifier);
            }
        }
    } else if (step.startsWith("key:")) {
        QTest::keyClick(box, keyNamed(arg));
    } else if (step.startsWith("text:")) {
        sendKeyWithText(box, arg, Qt::NoModifier);
    } else if (step.startsWith("altgr:")) {
        sendKeyWithText(box, arg, Qt::ControlModifier | Qt::AltModifier);
    } else if (step.startsWith("commit:")) {
        QInputMethodEvent event;
        event.setCommitString(arg);
        QCoreApplication::sendEvent(box, &event);
    } else if (step.startsWith("paste:")) {
        QGuiApplication::clipboard()->setText(arg);
        // The clipboard is filled first, so Ctrl+V pastes exactly `arg`.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (step.startsWith("shift-insert:")) {
        QGuiApplication::clipboard()->setText(arg);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (step.startsWith("ctrl:")) {
        // The shortcut letter is lowercased and sent with Control held, for example "ctrl:A"
        // becomes Ctrl+a.
        QTest::keyClick(box, arg.at(0).toLower().toLatin1(), Qt::ControlModifier);
    } else if (step == "tab-in") {
        // Focus events reach the box once the window system has made the dialog active.
        QCoreApplication::processEvents();
        QVERIFY(w.isActiveWindow());
        // Focus is moved away first, so that focusing the box with TabFocusReason is a real focus
        // change. A QLineEdit would normally select all its text on that change.
        w.command2()->setFocus();
        w.text1()->setFocus(Qt::TabFocusReason);
    } else if (step.startsWith("accent:")) {
        QTest::mouseClick(w.command3(arg.toInt()), Qt::LeftButton);
    } else if (step == "help") {
        QTest::mouseClick(w.command1(), Qt::LeftButton);
    } else if (step == "OK") {
        QTest::mouseClick(w.comOK(), Qt::LeftButton);
    } else {
        // QFAIL records the failure and returns from perform only; the QVERIFY after each step in
        // the caller then reports it.
        QFAIL(qPrintable("unknown step " + step));
    }
}

// The box as the pupil sees it agrees with the rules: same text, same cursor, nothing selected.
bool boxShowsLine(const Writer& w) {
    // The real QLineEdit must mirror the AnswerLine: the same text, the same cursor and no
    // selection. A selection would let the box's own editing replace several letters at once.
    const QLineEdit* box = w.text1();
    return box->text() == w.line().text() && box->cursorPosition() == w.line().cursor() && !box->hasSelectedText();
}

// Gives an empty name when nothing in the dialog has focus.
QString focusName(const QWidget* dialog) {
    return dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
}

// The state of the dialog's controls in one line: Command1's caption (with "(off)" when disabled),
// and which of Text1 and ComOK are enabled and whether the lead-in is grey.
QString controls(const Writer& w) {
    // For example, a fresh word gives "Aide-moi!, box, OK, black", and a judged answer gives
    // "Suivant, box (off), OK (off), grey".
    return QStringList{w.command1()->text() + (w.command1()->isEnabled() ? "" : " (off)"),
                       w.text1()->isEnabled() ? "box" : "box (off)", w.comOK()->isEnabled() ? "OK" : "OK (off)",
                       w.label1()->textColor() == toolkit::greyText() ? "grey" : "black"}
        .join(", ");
}
// The controls while a word is being typed: help on, box and OK enabled, lead-in black.
const QString Typing = "Aide-moi!, box, OK, black";
// The controls once the answer is judged: Command1 becomes "Suivant", the box and OK are disabled,
// and the lead-in turns grey.
const QString Answered = "Suivant, box (off), OK (off), grey";

}  // namespace

class WriterTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each one starts with cleared test settings.
    void init() { clearTestSettings(); }

    // `code` is the character's Windows-1252 byte, or -1 when the code page lacks it. `kind` is
    // "letter" or "non-letter", followed by " upper" or " lower" when a case applies.
    void lettersByTheirWindows1252Code_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("kind");
        const QString none = "non-letter";
        QTest::newRow("@ (64)") << "@" << 64 << none;
        QTest::newRow("A (65)") << "A" << 65 << "letter upper";
        QTest::newRow("Z (90)") << "Z" << 90 << "letter upper";
        QTest::newRow("[ (91)") << "[" << 91 << none;
        QTest::newRow("` (96)") << "`" << 96 << none;
        QTest::newRow("a (97)") << "a" << 97 << "letter lower";
        QTest::newRow("z (122)") << "z" << 122 << "letter lower";
        QTest::newRow("{ (123)") << "{" << 123 << none;
        QTest::newRow("space") << " " << 32 << none;
        QTest::newRow("apostrophe") << "'" << 39 << none;
        // The rows probe the edges of each range. 64 and 91 sit just outside A to Z, 96 and 123
        // just outside a to z, and 191 just before À. ß (223) is a letter with no case, and œ
        // (156) and Ÿ (159) are in the code page but count as non-letters.
        QTest::newRow("inverted question mark (191)") << u8("¿") << 191 << none;
        QTest::newRow("À (192)") << u8("À") << 192 << "letter upper";
        QTest::newRow("Þ (222)") << u8("Þ") << 222 << "letter upper";
        QTest::newRow("ß (223)") << u8("ß") << 223 << "letter";
        QTest::newRow("à (224)") << u8("à") << 224 << "letter lower";
        QTest::newRow("ÿ (255)") << u8("ÿ") << 255 << "letter lower";
        QTest::newRow("euro sign (128)") << u8("€") << 128 << none;
        QTest::newRow("typographic apostrophe (146)") << u8("’") << 146 << none;
        QTest::newRow("œ (156)") << u8("œ") << 156 << none;
        QTest::newRow("Ÿ (159)") << u8("Ÿ") << 159 << none;
        QTest::newRow("a C1 control: not in the code page") << QString(QChar(0x81)) << -1 << none;
        QTest::newRow("Cyrillic: not in the code page") << u8("д") << -1 << none;
        QTest::newRow("emoji: not in the code page") << u8("😀") << -1 << none;
    }
    void lettersByTheirWindows1252Code() {
        QFETCH(QString, character);
        QFETCH(int, code);
        QFETCH(QString, kind);
        // Only the first code point is tested; toUcs4 keeps the emoji's surrogate pair as one
        // character.
        const char32_t c = character.toUcs4().at(0);
        QCOMPARE(AnswerLine::windows1252(c), code);
        // The kind string is built from the three predicates, so ß, a letter that is neither upper
        // nor lower, yields plain "letter".
        QString actual = AnswerLine::isLetter(c) ? "letter" : "non-letter";
        if (AnswerLine::isUpper(c)) actual += " upper";
        if (AnswerLine::isLower(c)) actual += " lower";
        QCOMPARE(actual, kind);
    }

    // Each row sets a target, runs the actions through runLine, and expects the box's text, the
    // cursor and the outcome letters.
    void answerLine_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("outcomes");
        const QString boite = u8("boîte aux lettres");
        // Masks.
        QTest::newRow("the mask of a word") << "pelouse" << QStringList{} << "???????" << 0 << "";
        QTest::newRow("the mask keeps spaces") << boite << QStringList{} << "????? ??? ???????" << 0 << "";
        QTest::newRow("the mask keeps the full stop") << "descend." << QStringList{} << "???????." << 0 << "";
        // Typing.
        QTest::newRow("capitals take the case of the word; nothing beyond the end but Enter")
            << "pelouse" << QStringList{"type:PELOUSEx", "Enter"} << "pelouse" << 7 << "DDDDDDDIC";
        QTest::newRow("small letters become capitals where capitals stand")
            << u8("École") << QStringList{u8("type:écOLE")} << u8("École") << 5 << "DDDDD";
        QTest::newRow("a letter on a space steps over it without writing")
            << boite << QStringList{u8("type:boîtexaux")} << u8("boîte aux ???????") << 9 << "DDDDDDDDD";
        QTest::newRow("a space on a space is typed")
            << boite << QStringList{u8("type:boîte aux")} << u8("boîte aux ???????") << 9 << "DDDDDDDDD";
        QTest::newRow("a hyphen on a space beeps and stays")
            << boite << QStringList{u8("type:boîte-")} << u8("boîte ??? ???????") << 5 << "DDDDDB";
        QTest::newRow("a letter on the full stop steps over it")
            << "descend." << QStringList{"type:descendx"} << "descend." << 8 << "DDDDDDDD";
        QTest::newRow("characters the code page lacks, and œ, are refused")
            << "pelouse" << QStringList{u8("type:p😀дœe")} << "pe?????" << 2 << "DBBBD";
        // Accents.
        QTest::newRow("an accent on a letter")
            << u8("fenêtre") << QStringList{"type:fen", u8("accent:ê")} << u8("fenê???") << 4 << "DDDD";
        QTest::newRow("an accent on a space beeps and moves on")
            << boite << QStringList{"at:5", u8("accent:é")} << "????? ??? ???????" << 6 << "B";
        QTest::newRow("an accent on an apostrophe beeps and moves on")
            << "aujourd'hui" << QStringList{"at:7", u8("accent:â")} << "???????\'???" << 8 << "B";
        QTest::newRow("an accent at the end does nothing")
            << "pelouse" << QStringList{"End", u8("accent:é")} << "???????" << 7 << "DI";
        // Editing keys.
        QTest::newRow("Backspace at the start beeps; elsewhere it clears the letter before the cursor")
            << "pelouse" << QStringList{"Backspace", "type:pel", "Backspace"} << "pe?????" << 2 << "BDDDD";
        QTest::newRow("Backspace over a space keeps it")
            << boite << QStringList{u8("type:boîte "), "Backspace", "Backspace"} << "boît? ??? ???????" << 4
            << "DDDDDDDD";
        QTest::newRow("Delete at the end beeps; elsewhere it clears the letter at the cursor and moves on")
            << "pelouse" << QStringList{"type:pelouse", "Delete", "Home", "Delete", "Delete"} << "??louse" << 2
            << "DDDDDDDBDDD";
        QTest::newRow("Delete over a space keeps it")
            << boite << QStringList{"at:5", "Delete"} << "????? ??? ???????" << 6 << "D";
        QTest::newRow("cursor keys stop at both ends")
            << "pelouse" << QStringList{"Left", "End", "Right", "Left", "Home", "Right"} << "???????" << 1 << "IDIDDD";
        // Help letters.
        QTest::newRow("help fills the first ? and puts the cursor after it")
            << "pelouse" << QStringList{"type:p", "Right", "type:l", "help"} << "pel????" << 2 << "DDDD";
        QTest::newRow("help on the last ? asks for the check; with none left it does nothing")
            << "pelouse" << QStringList{"type:pel", "Right", "type:use", "help", "help"} << "pelouse" << 7
            << "DDDDDDDCI";
        // Checks.
        QTest::newRow("figure for visage")
            << "visage" << QStringList{"type:figure", "check"} << "visage" << 6 << "DDDDDDR";
        QTest::newRow("office de tourisme for office du tourisme")
            << "office du tourisme" << QStringList{"type:office de tourisme", "check"} << "office du tourisme" << 18
            << QString(18, 'D') + "R";
        QTest::newRow("an alternative stands only for its own word")
            << "horloge" << QStringList{"type:docteur", "check"} << "?o?????" << 0 << "DDDDDDDW";
        QTest::newRow("a capital V is forgiven")
            << "visage" << QStringList{"set:Visage", "check"} << "visage" << 0 << "R";
        QTest::newRow("a small letter is not forgiven where a capital stands")
            << "Allemagne" << QStringList{"set:allemagne", "check"} << "?llemagne" << 0 << "W";
        QTest::newRow(u8("à for a is wrong").toUtf8())
            << "visage" << QStringList{"type:vis", u8("accent:à"), "type:ge", "check"} << "vis?ge" << 3 << "DDDDDDW";
        QTest::newRow("pelouze: only the wrong letter is masked, the cursor on it")
            << "pelouse" << QStringList{"type:pelouze", "check"} << "pelou?e" << 5 << "DDDDDDDW";
        QTest::newRow("a wrong check keeps the spaces") << boite << QStringList{"type:boite aux lettre", "check"}
                                                        << u8("bo?te aux lettre?") << 2 << QString(16, 'D') + "W";
        // reveal replaces the typed text with the target and leaves the cursor at 0; it adds no
        // outcome letter.
        QTest::newRow("the answer shown") << "pelouse" << QStringList{"type:xyz", "reveal"} << "pelouse" << 0 << "DDD";
    }
    void answerLine() {
        QFETCH(QString, target);
        QFETCH(QStringList, actions);
        QFETCH(QString, box);
        QFETCH(int, cursor);
        QFETCH(QString, outcomes);
        AnswerLine line;
        line.setTarget(target);
        QCOMPARE(runLine(line, actions), outcomes);
        QCOMPARE(line.text(), box);
        QCOMPARE(line.cursor(), cursor);
        // Whatever the actions, the line's length and target stay those of the word.
        QCOMPARE(line.length(), int(target.size()));
        QCOMPARE(line.target(), target);
    }

    // Each row names a dialog, a child control by object name, its rectangle in twips within the
    // named parent, its caption, and whether it starts hidden.
    void layout_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");  // twips, in the control's parent
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("Writer Picture1") << "Writer"
                                         << "Picture1" << QRect(120, 120, 5325, 495) << "Writer"
                                         << "" << false;
        QTest::newRow("Writer Command1") << "Writer"
                                         << "Command1" << QRect(360, 780, 1335, 495) << "Writer"
                                         << "Aide-moi!" << false;
        QTest::newRow("Writer ComOK") << "Writer"
                                      << "ComOK" << QRect(2100, 780, 1335, 495) << "Writer"
                                      << "OK" << false;
        QTest::newRow("Writer Command2") << "Writer"
                                         << "Command2" << QRect(3840, 780, 1335, 495) << "Writer"
                                         << "Finir" << false;
        QTest::newRow("Writer Picture2") << "Writer"
                                         << "Picture2" << QRect(120, 1440, 5325, 495) << "Writer"
                                         << "" << false;
        // The accent buttons sit in Picture2, 480 twips apart: button 4 at 1920 and button 10 at
        // 4800.
        QTest::newRow("Writer Command3(0)") << "Writer"
                                            << "Command3(0)" << QRect(0, 0, 495, 495) << "Picture2" << u8("à") << false;
        QTest::newRow("Writer Command3(4)")
            << "Writer"
            << "Command3(4)" << QRect(1920, 0, 495, 495) << "Picture2" << u8("é") << false;
        QTest::newRow("Writer Command3(10)")
            << "Writer"
            << "Command3(10)" << QRect(4800, 0, 495, 495) << "Picture2" << u8("û") << false;
        QTest::newRow("WriterForm Label1") << "WriterForm"
                                           << "Label1" << QRect(60, 240, 3615, 375) << "WriterForm"
                                           << "" << false;
        // On the result form, ComAgain and Command1 share one rectangle, as do ComOK and Command2.
        // Only ComOK starts shown.
        QTest::newRow("WriterForm ComAgain") << "WriterForm"
                                             << "ComAgain" << QRect(360, 960, 1335, 495) << "WriterForm"
                                             << "Encore" << true;
        QTest::newRow("WriterForm ComOK") << "WriterForm"
                                          << "ComOK" << QRect(2160, 960, 1335, 495) << "WriterForm"
                                          << "Finir" << false;
        QTest::newRow("WriterForm Command1") << "WriterForm"
                                             << "Command1" << QRect(360, 960, 1335, 495) << "WriterForm"
                                             << "Suivant" << true;
        QTest::newRow("WriterForm Command2") << "WriterForm"
                                             << "Command2" << QRect(2160, 960, 1335, 495) << "WriterForm"
                                             << "Finir" << true;
    }
    void layout() {
        QFETCH(QString, dialog);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        QFETCH(QString, parent);
        QFETCH(QString, caption);
        QFETCH(bool, hidden);
        TestProgram t;
        std::unique_ptr<ExerciseDialog> d;
        if (dialog == "Writer") {
            d = std::make_unique<Writer>();
        } else {
            d = std::make_unique<WriterForm>();
        }
        QCOMPARE(d->objectName(), dialog);
        // The answer dialog is 5535 × 2175 twips and the result form 3810 × 1650.
        QCOMPARE(d->size(), dialog == "Writer" ? twips::size(5535, 2175) : twips::size(3810, 1650));
        QVERIFY(d->windowFlags() & Qt::FramelessWindowHint);
        QWidget* w = d->findChild<QWidget*>(control);
        QVERIFY(w);
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(w->geometry(), twips::rect(place.x(), place.y(), place.width(), place.height()));
        QCOMPARE(w->isHidden(), hidden);
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(b->text(), caption);
            QCOMPARE(w->font().family(), QStringLiteral("Comic Sans MS"));
            QCOMPARE(w->font().pixelSize(), 16);
            // The caption is what a screen reader says.
            QCOMPARE(w->accessibleName(), QString());
            QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), caption);
        }
    }

    // Each of the AccentCount buttons is 480 twips right of the one before, and their captions
    // read in this order.
    void accentButtonsInOrder() {
        TestProgram t;
        Writer w;
        QString captions;
        for (int i = 0; i < Writer::AccentCount; ++i) {
            captions += w.command3(i)->text();
            QCOMPARE(twips::left(w.command3(i)), 480 * i);
        }
        QCOMPARE(captions, u8("àâçèéêëîôùû"));
    }

    // Each word: the lead-in, then the box 30 twips after it, as long as the word, showing its mask
    // in a monospaced font, so that every "?" stands where its letter will go.
    void askWordLaysOutTheLine_data() {
        // `narrow` marks a word asked without a lead-in. `labelWidth` is then a fixed 45 twips; -1
        // means the label is as wide as its text measures.
        QTest::addColumn<QString>("leadIn");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("labelWidth");  // twips; -1: as the text measures
        QTest::newRow("C'est une pelouse") << "C'est une "
                                           << "pelouse" << false << "???????" << -1;
        QTest::newRow("la boîte aux lettres")
            << "C'est la " << u8("boîte aux lettres") << false << "????? ??? ???????" << -1;
        QTest::newRow("Road without a lead-in") << ""
                                                << "Carrefour" << true << "?????????" << 45;
        QTest::newRow("Going: the full stop shown") << "Ils vont "
                                                    << "en France." << false << "?? ??????." << -1;
    }
    void askWordLaysOutTheLine() {
        QFETCH(QString, leadIn);
        QFETCH(QString, target);
        QFETCH(bool, narrow);
        QFETCH(QString, mask);
        QFETCH(int, labelWidth);
        TestProgram t;
        // The dialog is reused: first a longer word with a longer lead-in, after a check.
        Session s;
        // A longer word with a longer lead-in is checked first, and the counters are then forced
        // to non-zero values. The next askWord must reset them and lay out everything anew rather
        // than keep the old sizes.
        s.ask(wordFor("office du tourisme", "C'est un magasin de "));
        perform(s.writer, "keys:office");
        perform(s.writer, "OK");
        // A partly typed "office" checked with OK leaves AttemptCount at 1; it is then set to 2 so
        // that the reset to 0 is visible.
        s.writer.run().AttemptCount = 2;
        s.writer.WordHelpCount = 4;

        WriterWord word = wordFor(target, leadIn);
        word.narrowLeadIn = narrow;
        s.writer.askWord(word);
        const Writer& d = s.writer;
        QCOMPARE(d.label1()->caption(), leadIn);
        QCOMPARE(twips::left(d.label1()), 30);
        QCOMPARE(twips::top(d.label1()), 60);
        if (labelWidth < 0) {
            // As wide as its text (and no wider than a few pixels more).
            const int textWidth = QFontMetrics(d.label1()->font()).horizontalAdvance(leadIn);
            QVERIFY2(d.label1()->width() >= textWidth && d.label1()->width() <= textWidth + 4,
                     qPrintable(QString("%1 for %2").arg(d.label1()->width()).arg(textWidth)));
        } else {
            QCOMPARE(twips::width(d.label1()), labelWidth);
        }
        // The box starts 30 twips after the label, at top 60, 4200 wide and 285 high. For Road
        // that is 45 + 30 = 75 twips.
        QCOMPARE(d.text1()->geometry(), twips::rect(twips::width(d.label1()) + 30, 60, 4200, 285));
        QCOMPARE(d.text1()->text(), mask);
        // maxLength equals the target's length, so the box can never hold more characters than the
        // word has.
        QCOMPARE(d.text1()->maxLength(), target.size());
        QCOMPARE(d.text1()->cursorPosition(), 0);
        QCOMPARE(controls(d), Typing);
        QCOMPARE(s.writer.TargetWord, target);
        QCOMPARE(int(s.writer.run().AttemptCount), 0);
        QCOMPARE(int(s.writer.WordHelpCount), 0);
        // The lead-in names the box for screen readers.
        QCOMPARE(QAccessible::queryAccessibleInterface(d.text1())->text(QAccessible::Name), leadIn);

        const QFont font = d.text1()->font();
        // Every tested character is as wide as '?' in the fixed-pitch font, so a typed letter
        // replaces its '?' without shifting the rest of the line.
        QVERIFY(QFontInfo(font).fixedPitch());
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans Mono"));
        const QFontMetrics metrics(font);
        for (const QChar c : u8("?aàâçèéêëîôùûmiW'-. "))
            QCOMPARE(metrics.horizontalAdvance(c), metrics.horizontalAdvance('?'));
    }

    // Keys, input-method commits and pastes all go through the box's rules; the text box's own
    // editing never happens.
    void typingThroughRealEvents_data() {
        // Each row drives the shown dialog through `steps` and expects the box's text, the cursor
        // and the number of beeps.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("beeps");
        const QString boite = u8("boîte aux lettres");
        QTest::newRow("capitals typed") << "pelouse" << QStringList{"keys:PELOUSE"} << "pelouse" << 7 << 0;
        QTest::newRow("a dead key's composition committed")
            << u8("fenêtre") << QStringList{"keys:fen", u8("commit:ê"), "keys:tre"} << u8("fenêtre") << 7 << 0;
        QTest::newRow("a commit of several characters")
            << u8("fenêtre") << QStringList{"keys:fen", u8("commit:êtr")} << u8("fenêtr?") << 6 << 0;
        QTest::newRow("an AltGr key with its character")
            << u8("fée") << QStringList{"keys:f", u8("altgr:é"), "keys:e"} << u8("fée") << 3 << 0;
        QTest::newRow("an accented key of the keyboard")
            << u8("fée") << QStringList{u8("keys:fÉe")} << u8("fée") << 3 << 0;
        QTest::newRow("Ctrl+V pastes character by character; line breaks and tabs are no characters")
            << "pelouse" << QStringList{"keys:p", "paste:EL\nOU\tSE\n"} << "pelouse" << 7 << 0;
        QTest::newRow("Shift+Insert pastes; a wrong character in it is refused")
            << boite << QStringList{u8("shift-insert:boîte-")} << u8("boîte ??? ???????") << 5 << 1;
        QTest::newRow("an emoji key and a Cyrillic commit are refused")
            << "pelouse" << QStringList{"keys:p", u8("text:😀"), u8("commit:д"), "keys:e"} << "pe?????" << 2 << 2;
        QTest::newRow("editing keys") << "pelouse" << QStringList{"keys:pelouse",  "key:Home", "key:Delete", "key:End",
                                                                  "key:Backspace", "key:Left", "key:Up",     "key:Down"}
                                      << "?elous?" << 5 << 0;
        QTest::newRow("Backspace at the start and Delete at the end beep")
            << "pelouse" << QStringList{"key:Backspace", "keys:pelouse", "key:Delete", "keys:x"} << "pelouse" << 7 << 2;
        QTest::newRow("no select-all, no undo, no cut; Tab selects nothing")
            << "pelouse" << QStringList{"keys:pel", "ctrl:A", "ctrl:Z", "ctrl:X", "tab-in", "keys:o"} << "pelo???" << 4
            << 0;
        QTest::newRow("an accent button types at the cursor and gives the focus back")
            << u8("fenêtre") << QStringList{"keys:fen", "accent:5", "keys:t"} << u8("fenêt??") << 5 << 0;
        QTest::newRow("an accent button over a space beeps and moves on")
            << boite << QStringList{u8("keys:boîte"), "accent:0", "keys:a"} << u8("boîte a?? ???????") << 7 << 1;
    }
    void typingThroughRealEvents() {
        QFETCH(QString, target);
        QFETCH(QStringList, steps);
        QFETCH(QString, box);
        QFETCH(int, cursor);
        QFETCH(int, beeps);
        TestProgram t;
        Session s;
        s.ask(wordFor(target));
        // Letting 20 ms pass runs Timer1 before the first step, as happens once the dialog is up.
        t.clock.advance(20);
        QCOMPARE(focusName(&s.writer), QStringLiteral("Text1"));
        const int beepsBefore = toolkit::beepCount();
        // After every step the box must still mirror the line and keep the focus, even after an
        // accent button was clicked.
        for (const QString& step : steps) {
            perform(s.writer, step);
            QVERIFY2(boxShowsLine(s.writer), qPrintable(step));
            QCOMPARE(focusName(&s.writer), QStringLiteral("Text1"));
        }
        QCOMPARE(s.writer.text1()->text(), box);
        QCOMPARE(s.writer.text1()->cursorPosition(), cursor);
        QCOMPARE(toolkit::beepCount() - beepsBefore, beeps);
        QCOMPARE(controls(s.writer), Typing);
        // No step may count as a check, close the dialog or record an answer.
        QCOMPARE(int(s.writer.run().AttemptCount), 0);
        QVERIFY(s.writer.isVisible());
        QVERIFY(s.answers.isEmpty());
    }

    // The box offers no menu and takes no drops: nothing gets in around the rules.
    void theBoxHasNoMenuAndTakesNoDrops() {
        TestProgram t;
        Writer w;
        // Without a context menu or drops, no text can enter the box except through the rules.
        // Input methods stay enabled so that commits still arrive.
        QCOMPARE(w.text1()->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(!w.text1()->acceptDrops());
        QVERIFY(w.text1()->testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(!w.text1()->hasFrame());
    }

    // Checks with Enter or OK: a wrong check masks the wrong letters and lets the pupil go on;
    // a right one, or the third wrong one, leads to the word's recording.
    void checks_data() {
        // Points by check: 3 for the first, 2 for the second, 1 for the third, and none when three
        // wrong checks show the word. For example, 9 points plus a second-check right answer gives
        // 11.
        QTest::addColumn<int>("scoreBefore");
        QTest::addColumn<QStringList>("attempts");  // each typed from the start, then checked
        QTest::addColumn<bool>("numbersOrRoad");
        QTest::addColumn<int>("score");
        QTest::addColumn<QStringList>("sounds");  // heard when the last check is made
        // `wordAfter` is the delay from the last check to the word's recording: 500 normally, 850
        // after a right answer and 550 after a reveal when the Numbers/Road sounds are set.
        QTest::addColumn<int>("wordAfter");       // ms; -1: no word, the dialog closes by itself
        QTest::addColumn<QString>("box");
        QTest::newRow("right at the first check")
            << 0 << QStringList{"pelouse"} << false << 3 << QStringList{"gen002.wav"} << 500 << "pelouse";
        QTest::newRow("right at the second check") << 9 << QStringList{"pelouze", "pelouse"} << false << 11
                                                   << QStringList{"Uhu.wav", "gen002.wav"} << 500 << "pelouse";
        QTest::newRow("right at the third check")
            << 9 << QStringList{"pelouze", "pelouze", "pelouse"} << false << 10
            << QStringList{"Uhu.wav", "Uhu.wav", "gen002.wav"} << 500 << "pelouse";
        QTest::newRow("Numbers: its own praise, the word later")
            << 0 << QStringList{"Pelouse"} << true << 3 << QStringList{"gen005.wav"} << 850 << "pelouse";
        QTest::newRow("three wrong checks show the word")
            << 6 << QStringList{"pelouze", "pelouze", "pelou"} << false << 6
            << QStringList{"Uhu.wav", "Uhu.wav", "Uhu.wav"} << 500 << "pelouse";
        QTest::newRow("Numbers and Road: gen007 after the third wrong check")
            << 6 << QStringList{"pelouze", "pelouze", "pelouze"} << true << 6
            << QStringList{"Uhu.wav", "Uhu.wav", "Uhu.wav", "gen007.wav"} << 550 << "pelouse";
        QTest::newRow("thirty points: gen110, no word, and the dialog closes")
            << 27 << QStringList{"pelouse"} << false << 30 << QStringList{"gen110.wav"} << -1 << "pelouse";
        QTest::newRow("27 points and a second check: no full marks")
            << 27 << QStringList{"pelouze", "pelouse"} << false << 29 << QStringList{"Uhu.wav", "gen002.wav"} << 500
            << "pelouse";
    }
    void checks() {
        QFETCH(int, scoreBefore);
        QFETCH(QStringList, attempts);
        QFETCH(bool, numbersOrRoad);
        QFETCH(int, score);
        QFETCH(QStringList, sounds);
        QFETCH(int, wordAfter);
        QFETCH(QString, box);
        TestProgram t;
        Session s;
        s.writer.run().Score = int16_t(scoreBefore);
        WriterWord word = wordFor("pelouse");
        if (numbersOrRoad) {
            word.rightSound = "gen005.wav";
            word.rightWordDelayMs = 850;
            word.revealSound = "gen007.wav";
            word.revealWordDelayMs = 550;
        }
        s.ask(word);
        t.clock.advance(20);
        // No points: the word was shown.
        const bool revealed = score == scoreBefore;
        for (int i = 0; i < attempts.size(); ++i) {
            const bool last = i == attempts.size() - 1;
            // Home first, so each attempt overwrites from the start of the box, whatever the
            // previous check left.
            perform(s.writer, "key:Home");
            perform(s.writer, "keys:" + attempts[i]);
            // Enter checks the first time, OK after that.
            perform(s.writer, i == 0 ? "key:Return" : "OK");
            QCOMPARE(int(s.writer.run().AttemptCount), i + 1);
            QVERIFY(boxShowsLine(s.writer));
            if (!last) {
                QCOMPARE(controls(s.writer), Typing);
                // Every non-final attempt here is the wrong "pelouze". Its 'z' is masked, and the
                // cursor waits on it at 5.
                QCOMPARE(s.writer.text1()->text(), "pelou?e");
                QCOMPARE(s.writer.text1()->cursorPosition(), 5);
                QCOMPARE(focusName(&s.writer), QStringLiteral("Text1"));
            }
        }
        QCOMPARE(int(s.writer.run().Score), score);
        QCOMPARE(t.sound.names(), sounds);
        QCOMPARE(s.writer.text1()->text(), box);
        QCOMPARE(s.reveals, revealed ? 1 : 0);
        QCOMPARE(controls(s.writer), Answered);
        if (wordAfter < 0) {
            // The dialog is still up at 499 ms and closed at 500, leaving code 0. No word
            // recording follows in the next 2000 ms.
            t.clock.advance(499);
            QVERIFY(s.writer.isVisible());
            t.clock.advance(1);
            QVERIFY(!s.writer.isVisible());
            QCOMPARE(s.answers, QList<int>{0});
            t.clock.advance(2000);
            QCOMPARE(t.sound.names(), sounds);
            return;
        }
        // After the answer, the focus is on "Suivant". The word's recording plays exactly at
        // wordAfter, and the dialog then waits with no answer until the pupil goes on.
        QCOMPARE(focusName(&s.writer), QStringLiteral("Command1"));
        t.clock.advance(wordAfter - 1);
        QCOMPARE(t.sound.names(), sounds);
        t.clock.advance(1);
        QCOMPARE(t.sound.names(), sounds + QStringList{"House\\House106.wav"});
        // The pupil goes on when ready.
        t.clock.advance(5000);
        QVERIFY(s.writer.isVisible());
        QVERIFY(s.answers.isEmpty());
    }

    // What each way out of the dialog leaves in DialogChoice, when the dialog closes, and that it
    // is ready for the next word.
    void waysOut_data() {
        // `closesAfter` is 0 when the dialog must close at once. `answers` is the DialogChoice
        // recorded on close: 1 for Suivant, 3 for Finir or a window close, and 0 when no choice
        // was set.
        QTest::addColumn<QString>("before");  // "typing" or "answered"
        QTest::addColumn<bool>("lastWord");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("closesAfter");  // ms after the action
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("wordHeard");
        QTest::newRow("Suivant after an answer") << "answered" << false << "Command1" << 500 << QList<int>{1} << false;
        QTest::newRow("Suivant on the tenth word") << "answered" << true << "Command1" << 500 << QList<int>{1} << false;
        // With no action on the tenth word, the dialog closes 500 ms after the check as the word's
        // recording starts, leaving the 0 that ask set.
        QTest::newRow("the tenth word closes as its recording begins")
            << "answered" << true << "" << 500 << QList<int>{0} << true;
        QTest::newRow("Finir while typing") << "typing" << false << "Command2" << 0 << QList<int>{3} << false;
        QTest::newRow("Finir after an answer") << "answered" << false << "Command2" << 0 << QList<int>{3} << false;
        QTest::newRow("closed by the window system") << "answered" << false << "close" << 0 << QList<int>{3} << false;
        QTest::newRow("hidden by the page, leaving the code as it is")
            << "answered" << false << "hide" << 0 << QList<int>{0} << false;
    }
    void waysOut() {
        QFETCH(QString, before);
        QFETCH(bool, lastWord);
        QFETCH(QString, action);
        QFETCH(int, closesAfter);
        QFETCH(QList<int>, answers);
        QFETCH(bool, wordHeard);
        TestProgram t;
        Session s;
        // The run's help budget of 20 is already spent, so help is off unless the dialog resets it
        // at the end of a run.
        s.writer.WriteHelpCount = 20;
        WriterWord word = wordFor("pelouse");
        word.lastWord = lastWord;
        s.ask(word);
        t.clock.advance(20);
        perform(s.writer, "keys:pel");
        if (before == "answered") {
            perform(s.writer, "keys:ouse");
            perform(s.writer, "OK");
            QCOMPARE(controls(s.writer), Answered);
        }
        // Sounds are cleared after the answer, so only what follows the action is compared.
        t.sound.clear();
        if (action == "close") {
            s.writer.close();
        } else if (action == "hide") {
            s.writer.hide();
        } else if (!action.isEmpty()) {
            QTest::mouseClick(s.writer.findChild<QWidget*>(action), Qt::LeftButton);
        }
        // When a delay applies, the dialog must still be up with no answer 1 ms before it, and
        // close on that last millisecond.
        if (closesAfter > 0) {
            t.clock.advance(closesAfter - 1);
            QVERIFY(s.writer.isVisible());
            QVERIFY(s.answers.isEmpty());
            t.clock.advance(1);
        }
        QVERIFY(!s.writer.isVisible());
        QCOMPARE(s.answers, answers);
        QCOMPARE(t.sound.names(), wordHeard ? QStringList{"House\\House106.wav"} : QStringList{});
        // Both timers are stopped when the dialog closes, so nothing fires into the next word.
        QVERIFY(!t.clock.running(&s.writer.timerNext1()));
        QVERIFY(!t.clock.running(&s.writer.soundTimer1()));
        // Nothing more happens; the dialog is ready for the next word. "Aide-moi!" follows the run's
        // budget when the word was done, and is enabled after the end of a run.
        t.clock.advance(3000);
        QCOMPARE(s.answers, answers);
        if (action != "hide") {
            // After code 3 (the run ended), help is enabled again ("Typing"). After Suivant or a
            // silent close, the spent run budget keeps it off.
            QCOMPARE(controls(s.writer), answers == QList<int>{3} ? Typing : "Aide-moi! (off), box, OK, black");
            QCOMPARE(s.writer.text1()->cursorPosition(), 0);
            QCOMPARE(focusName(&s.writer), QStringLiteral("Text1"));
        }
        // Shown again for a word, it works as new.
        s.writer.WriteHelpCount = 0;
        s.ask(wordFor("fleur"));
        QCOMPARE(controls(s.writer), Typing);
        QCOMPARE(s.writer.text1()->text(), "?????");
    }

    // "Aide-moi!" gives the first missing letter, at most half of a word's letters (rounded down)
    // and 20 in a run; the letter that fills the last "?" is checked at once, as a check.
    void help_data() {
        // The counts in the last column are AttemptCount, Score, WordHelpCount and WriteHelpCount
        // after the presses.
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("runHelpBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("state");  // the controls afterwards
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QList<int>>("counts");  // AttemptCount, Score, WordHelpCount, WriteHelpCount
        const QString spent = "Aide-moi! (off), box, OK, black";
        QTest::newRow("a seven-letter word: three letters")
            << "pelouse" << 0 << "" << 3 << "pel????" << 3 << spent << "Text1" << QList<int>{0, 0, 3, 3};
        QTest::newRow("a seven-letter word: two letters leave it on")
            << "pelouse" << 0 << "" << 2 << "pe?????" << 2 << Typing << "Text1" << QList<int>{0, 0, 2, 2};
        QTest::newRow("a two-letter word: one letter")
            << "le" << 0 << "" << 1 << "l?" << 1 << spent << "Text1" << QList<int>{0, 0, 1, 1};
        QTest::newRow("a one-letter word: the letter is the answer, at the first check")
            << "y" << 0 << "" << 1 << "y" << 0 << Answered << "Command1" << QList<int>{1, 3, 1, 1};
        QTest::newRow("the letter after typed ones")
            << "pelouse" << 0 << "pel" << 1 << "pelo???" << 4 << Typing << "Text1" << QList<int>{0, 0, 1, 1};
        QTest::newRow("the last ? filled: a wrong answer is a check")
            << "pelouse" << 0 << "pelouz" << 1 << "pelou?e" << 5 << Typing << "Text1" << QList<int>{1, 0, 1, 1};
        QTest::newRow("the last ? filled: a right answer earns the first check's points")
            << "pelouse" << 0 << "pelous" << 1 << "pelouse" << 6 << Answered << "Command1" << QList<int>{1, 3, 1, 1};
        QTest::newRow("the 20th letter of the run")
            << "pelouse" << 18 << "" << 2 << "pe?????" << 2 << spent << "Text1" << QList<int>{0, 0, 2, 20};
        QTest::newRow("a box without ? only counts")
            << "pelouse" << 0 << "pelouze" << 1 << "pelouze" << 7 << Typing << "Command1" << QList<int>{0, 0, 1, 1};
    }
    void help() {
        QFETCH(QString, target);
        QFETCH(int, runHelpBefore);
        QFETCH(QString, typed);
        QFETCH(int, presses);
        QFETCH(QString, box);
        QFETCH(int, cursor);
        QFETCH(QString, state);
        QFETCH(QString, focus);
        QFETCH(QList<int>, counts);
        TestProgram t;
        Session s;
        s.writer.WriteHelpCount = int16_t(runHelpBefore);
        s.ask(wordFor(target));
        t.clock.advance(20);
        if (!typed.isEmpty()) perform(s.writer, "keys:" + typed);
        for (int i = 0; i < presses; ++i) {
            // Each press is made only while the button is enabled, so a disabled button cannot be
            // clicked by mistake.
            QVERIFY(s.writer.command1()->isEnabled());
            perform(s.writer, "help");
            QVERIFY(boxShowsLine(s.writer));
        }
        QCOMPARE(s.writer.text1()->text(), box);
        QCOMPARE(s.writer.text1()->cursorPosition(), cursor);
        QCOMPARE(controls(s.writer), state);
        QCOMPARE(focusName(&s.writer), focus);
        const Writer& a = s.writer;
        QCOMPARE((QList<int>{s.writer.run().AttemptCount, s.writer.run().Score, a.WordHelpCount, a.WriteHelpCount}),
                 counts);
    }

    // A run with 19 helps spent: one help reaches 20 and turns "Aide-moi!" off. As "Suivant", the
    // button is on again. Once back to "Aide-moi!" it stays off, even for the next word, while
    // WordHelpCount resets to 0.
    void runHelpBudgetLastsIntoTheNextWord() {
        TestProgram t;
        Session s;
        s.writer.WriteHelpCount = 19;
        s.ask(wordFor("pelouse"));
        perform(s.writer, "help");
        QVERIFY(!s.writer.command1()->isEnabled());
        perform(s.writer, "keys:elouse");
        perform(s.writer, "OK");
        QVERIFY(s.writer.command1()->isEnabled());
        perform(s.writer, "help");  // "Suivant"
        t.clock.advance(500);
        QCOMPARE(s.answers, QList<int>{1});
        QCOMPARE(s.writer.command1()->text(), QStringLiteral("Aide-moi!"));
        QVERIFY(!s.writer.command1()->isEnabled());
        s.ask(wordFor("fleur"));
        QVERIFY(!s.writer.command1()->isEnabled());
        QCOMPARE(int(s.writer.WordHelpCount), 0);
    }

    // While the answer is judged, the accent buttons change nothing and leave the focus alone.
    void accentsDoNothingOnAJudgedAnswer() {
        // The right answer is checked with the cursor moved Left first. Accent button 4 (é) then
        // must change neither the box nor the line, and focus stays on "Suivant".
        TestProgram t;
        Session s;
        s.ask(wordFor("pelouse"));
        perform(s.writer, "keys:pelouse");
        perform(s.writer, "key:Left");
        perform(s.writer, "OK");
        perform(s.writer, "accent:4");
        QCOMPARE(s.writer.text1()->text(), QStringLiteral("pelouse"));
        QCOMPARE(s.writer.line().text(), QStringLiteral("pelouse"));
        QCOMPARE(focusName(&s.writer), QStringLiteral("Command1"));
    }

    void tooltips_data() {
        // `language` is the interface language index; -1 means none was chosen and the English
        // table is applied.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("table");  // Command1, Command2 as the language table sets them
        QTest::addColumn<QString>("help");       // Command1 after Timer1
        QTest::addColumn<QString>("next");       // Command1 after an answer
        QTest::newRow("English") << 0 << QStringList{" Help me ", " End "} << " Help me! "
                                 << " Next ";
        QTest::newRow("German") << 2 << QStringList{" Hilf-mir! ", " Beenden "} << " Hilf-mir! "
                                << " Weiter ";
        QTest::newRow("Spanish") << 3 << QStringList{" Ayuda! ", " Terminar "} << " Ayuda "
                                 << " Siguiente ";
        QTest::newRow("French: none") << 1 << QStringList{"", ""} << ""
                                      << "";
        QTest::newRow("Polish: none for Command1") << 4 << QStringList{"", " Koniec "} << ""
                                                   << "";
        // None chosen yet: English before an answer; after one the tooltip stays as it was.
        QTest::newRow("none chosen") << -1 << QStringList{" Help me ", " End "} << " Help me! "
                                     << " Help me! ";
    }
    void tooltips() {
        QFETCH(int, language);
        QFETCH(QStringList, table);
        QFETCH(QString, help);
        QFETCH(QString, next);
        TestProgram t;
        Session s;
        // The table is applied for the index, or 0 when none is chosen, and InterfaceLanguage is
        // then set to the row's value, -1 included.
        ApplyLanguageTable(language < 0 ? 0 : language);
        t.state().InterfaceLanguage = int16_t(language);
        QCOMPARE((QStringList{s.writer.command1()->toolTip(), s.writer.command2()->toolTip()}), table);
        s.ask(wordFor("pelouse"));
        // Command1 keeps the table's tooltip until Timer1 fires at 20 ms, then takes the help
        // tooltip.
        t.clock.advance(19);
        QCOMPARE(s.writer.command1()->toolTip(), table[0]);
        t.clock.advance(1);
        QCOMPARE(s.writer.command1()->toolTip(), help);
        perform(s.writer, "keys:pelouse");
        perform(s.writer, "OK");
        QCOMPARE(s.writer.command1()->text(), QStringLiteral("Suivant"));
        QCOMPARE(s.writer.command1()->toolTip(), next);
        perform(s.writer, "help");  // "Suivant"
        t.clock.advance(500);
        QCOMPARE(s.writer.command1()->text(), QStringLiteral("Aide-moi!"));
        // After "Suivant", Command1's tooltip is set back to the help tooltip, except when no
        // language is chosen; then it keeps the one it had.
        QCOMPARE(s.writer.command1()->toolTip(), language < 0 ? next : help);
        QCOMPARE(s.writer.command2()->toolTip(), table[1]);
    }

    void resultScreenAndCodes_data() {
        // `code` is the DialogChoice the result form leaves: -1 for "Encore", 0 for "Finir" or a
        // window close.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("code");
        QTest::newRow("Encore") << "ComAgain" << -1;
        QTest::newRow("Finir") << "ComOK" << 0;
        QTest::newRow("closed by the window system") << "close" << 0;
    }
    void resultScreenAndCodes() {
        QFETCH(QString, action);
        QFETCH(int, code);
        TestProgram t;
        WriterForm f;
        QList<int> answers;
        // The form is shown twice with different scores, so that showing it again must reset its
        // buttons.
        for (int showing = 1; showing <= 2; ++showing) {
            f.setScore(showing == 1 ? 21 : 30);
            QCOMPARE(f.label1()->caption(),
                     showing == 1 ? u8("Tu as marqué 21 sur 30.") : u8("Tu as marqué 30 sur 30."));
            // DialogChoice is set to 7 so that Timer1 resetting it to 0 at 20 ms, and not earlier,
            // can be seen.
            t.state().DialogChoice = 7;
            f.timer1().start();
            showModal(&f, [&answers] { answers << appState().DialogChoice; });
            QVERIFY(f.comAgain()->isHidden());
            t.clock.advance(19);
            QCOMPARE(int(t.state().DialogChoice), 7);
            t.clock.advance(1);
            // Encore joins Finir, and no button is preselected.
            QCOMPARE(int(t.state().DialogChoice), 0);
            QVERIFY(f.comAgain()->isVisible());
            QVERIFY(f.comOK()->isVisible());
            QVERIFY(f.command1()->isHidden());
            QVERIFY(f.command2()->isHidden());
            // The focus goes to a widget named "Invisible", so no visible button is preselected.
            QCOMPARE(focusName(&f), QStringLiteral("Invisible"));
            if (action == "close") {
                f.close();
            } else {
                QTest::mouseClick(f.findChild<QWidget*>(action), Qt::LeftButton);
            }
            QVERIFY(!f.isVisible());
            // One code is recorded per showing: after the second showing, the list holds the code
            // twice.
            QCOMPARE(answers, QList<int>(showing, code));
            // After closing, "Encore" must be hidden again for the next showing; only the Finir
            // row is not held to this.
            QVERIFY(f.comAgain()->isHidden() || action == "ComOK");
        }
    }

    void resultTooltips_data() {
        QTest::addColumn<int>("language");
        // Label1's tooltip includes the score given with setScore, 24 here.
        QTest::addColumn<QStringList>("tips");   // Label1, ComAgain, ComOK after Timer1
        QTest::addColumn<QStringList>("table");  // Command1, Command2 as the language table sets them
        QTest::newRow("English") << 0 << QStringList{" You scored 24 out of 30. ", " Play again? ", " End "}
                                 << QStringList{" Next ", " End "};
        QTest::newRow("German") << 2 << QStringList{" Du hast 24 von 30 erreicht. ", " Noch einmal? ", " Beenden "}
                                << QStringList{" Weiter ", " Beenden "};
        QTest::newRow("Spanish") << 3 << QStringList{u8(" Usted anotó 24 de 30. "), " De nuevo? ", " Terminar "}
                                 << QStringList{" Siguiente ", " Terminar "};
        QTest::newRow("none chosen: English")
            << -1 << QStringList{" You scored 24 out of 30. ", " Play again? ", " End "}
            << QStringList{" Next ", " End "};
        QTest::newRow("French: none") << 1 << QStringList{"", "", ""} << QStringList{"", ""};
        QTest::newRow("Polish: none") << 4 << QStringList{"", "", ""} << QStringList{"", " Koniec "};
    }
    void resultTooltips() {
        QFETCH(int, language);
        QFETCH(QStringList, tips);
        QFETCH(QStringList, table);
        TestProgram t;
        WriterForm f;
        ApplyLanguageTable(language < 0 ? 0 : language);
        t.state().InterfaceLanguage = int16_t(language);
        QCOMPARE((QStringList{f.command1()->toolTip(), f.command2()->toolTip()}), table);
        f.setScore(24);
        f.timer1().start();
        showModal(&f);
        // The tooltips are set only when Timer1 fires at 20 ms: at 19 ms Label1 still has none.
        t.clock.advance(19);
        QCOMPARE(f.label1()->toolTip(), QString());
        t.clock.advance(1);
        QCOMPARE((QStringList{f.label1()->toolTip(), f.comAgain()->toolTip(), f.comOK()->toolTip()}), tips);
    }
};

PARLAVISTA_TEST(WriterTest)
#include "WriterTest.moc"
