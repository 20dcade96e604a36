// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise dialogs from the keyboard: Enter presses the focused button or the dialog's
// default (none where a screen preselects no button), Escape does what the window system's close
// does, and Tab goes round the buttons in reading order. The answer box of Write keeps Enter for
// its check.
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/Controls.h"
#include "app/Modal.h"
#include "exercise/QuizForm.h"
#include "exercise/TestForm.h"
#include "exercise/TestNextForm.h"
#include "exercise/Writer.h"
#include "exercise/WriterForm.h"
#include "support/Keyboard.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {

// Passed to every TestForm as its offer text.
const QString Offer = QString::fromUtf8("Veux-tu voir les erreurs?");

// The dialog on one of its screens, as the mode shows it: Timer1 armed, shown modally.
std::unique_ptr<ExerciseDialog> makeDialog(const QString& name, const QString& screen) {
    // Only "Correct", "Faux" and "final" change a QuizForm; any other screen leaves it as
    // constructed. The two question screens differ in their text and in the flag passed.
    if (name == "QuizForm") {
        auto quiz = std::make_unique<QuizForm>();
        if (screen == "Correct") quiz->setQuestionScreen("Correct !", false);
        if (screen == "Faux") quiz->setQuestionScreen("Faux !", true);
        if (screen == "final") quiz->setFinalScreen(24);
        return quiz;
    }
    if (name == "TestForm") {
        auto result = std::make_unique<TestForm>();
        // "perfect" gives 33 of 33, and every other screen gives 30 of 33, which is the "errors"
        // case of the data rows.
        result->setResult(screen == "perfect" ? 33 : 30, 33, Offer);
        return result;
    }
    if (name == "WriterForm") {
        // WriterForm ignores the screen and always shows a score of 21.
        auto result = std::make_unique<WriterForm>();
        result->setScore(21);
        return result;
    }
    // Every name not matched above becomes a TestNextForm; its Command1 is disabled only on the
    // "last error" screen.
    auto review = std::make_unique<TestNextForm>();
    review->command1()->setEnabled(screen != "last error");
    return review;
}

Qt::Key keyNamed(const QString& name) {
    // Any name other than "Enter" or "Tab" is pressed as Escape, so a misspelled key in a data row
    // still closes the dialog.
    return name == "Enter" ? Qt::Key_Return : name == "Tab" ? Qt::Key_Tab : Qt::Key_Escape;
}

QString focusName(const QWidget* dialog) {
    // Gives an empty name when the dialog has no focus widget.
    return dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
}

// A seven-letter target, so one help letter shows as "p" followed by six marks.
WriterWord pelouse() {
    WriterWord w;
    w.leadIn = QStringLiteral("C'est une ");
    w.target = QStringLiteral("pelouse");
    w.wordSound = QStringLiteral("House\\House106.wav");
    w.rightSound = QStringLiteral("gen002.wav");
    return w;
}

}  // namespace

class ExerciseKeysTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so no stored setting carries over
    // between rows.
    void init() { clearTestSettings(); }

    // Each row names the widget focused after the refresh, the keys pressed, and the DialogChoice
    // read at each close. For example, "quiz, wrong: Tab to Finir, Enter" starts on Command1, tabs
    // once and closes once, leaving 0; an empty list means the dialog must still be shown.
    void resultAndReviewDialogs_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("focus");  // after the dialog's refresh
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("answers");  // codes left at each close; none: still open
        QTest::newRow("quiz, right: Enter goes on") << "QuizForm"
                                                    << "Correct"
                                                    << "Command1" << QStringList{"Enter"} << QList<int>{-1};
        QTest::newRow("quiz, wrong: Enter tries again") << "QuizForm"
                                                        << "Faux"
                                                        << "Command1" << QStringList{"Enter"} << QList<int>{-1};
        QTest::newRow("quiz, wrong: Tab to Finir, Enter") << "QuizForm"
                                                          << "Faux"
                                                          << "Command1" << QStringList{"Tab", "Enter"} << QList<int>{0};
        QTest::newRow("quiz, wrong: Escape ends") << "QuizForm"
                                                  << "Faux"
                                                  << "Command1" << QStringList{"Escape"} << QList<int>{0};
        QTest::newRow("quiz, final: Enter preselects nothing") << "QuizForm"
                                                               << "final"
                                                               << "Picture1" << QStringList{"Enter"} << QList<int>{};
        QTest::newRow("quiz, final: Tab to Encore, Enter")
            << "QuizForm"
            << "final"
            << "Picture1" << QStringList{"Tab", "Enter"} << QList<int>{-1};
        QTest::newRow("quiz, final: Tab twice to Finir, Enter")
            << "QuizForm"
            << "final"
            << "Picture1" << QStringList{"Tab", "Tab", "Enter"} << QList<int>{0};
        QTest::newRow("quiz, final: Escape ends") << "QuizForm"
                                                  << "final"
                                                  << "Picture1" << QStringList{"Escape"} << QList<int>{0};
        QTest::newRow("test, errors: Enter preselects nothing") << "TestForm"
                                                                << "errors"
                                                                << "Picture1" << QStringList{"Enter"} << QList<int>{};
        QTest::newRow("test, errors: Tab to Oui, Enter") << "TestForm"
                                                         << "errors"
                                                         << "Picture1" << QStringList{"Tab", "Enter"} << QList<int>{1};
        QTest::newRow("test, errors: Tab twice to Non, Enter")
            << "TestForm"
            << "errors"
            << "Picture1" << QStringList{"Tab", "Tab", "Enter"} << QList<int>{0};
        QTest::newRow("test, errors: Escape is no review") << "TestForm"
                                                           << "errors"
                                                           << "Picture1" << QStringList{"Escape"} << QList<int>{0};
        QTest::newRow("test, perfect: Enter is OK") << "TestForm"
                                                    << "perfect"
                                                    << "Picture1" << QStringList{"Enter"} << QList<int>{0};
        QTest::newRow("review: Enter goes on") << "TestNextForm"
                                               << ""
                                               << "Command1" << QStringList{"Enter"} << QList<int>{1};
        QTest::newRow("review: Tab to Finir, Enter") << "TestNextForm"
                                                     << ""
                                                     << "Command1" << QStringList{"Tab", "Enter"} << QList<int>{3};
        QTest::newRow("review: Tab twice to Répéter, Enter")
            << "TestNextForm"
            << ""
            << "Command1" << QStringList{"Tab", "Tab", "Enter"} << QList<int>{2};
        QTest::newRow("review: Escape ends") << "TestNextForm"
                                             << ""
                                             << "Command1" << QStringList{"Escape"} << QList<int>{3};
        QTest::newRow("review, last error: Enter presses no disabled Suivant")
            << "TestNextForm"
            << "last error"
            << "Command3" << QStringList{"Enter"} << QList<int>{3};
        QTest::newRow("writing result: Enter preselects nothing")
            << "WriterForm"
            << ""
            << "Invisible" << QStringList{"Enter"} << QList<int>{};
        QTest::newRow("writing result: Tab to Encore, Enter")
            << "WriterForm"
            << ""
            << "Invisible" << QStringList{"Tab", "Enter"} << QList<int>{-1};
        QTest::newRow("writing result: Escape ends") << "WriterForm"
                                                     << ""
                                                     << "Invisible" << QStringList{"Escape"} << QList<int>{0};
    }
    void resultAndReviewDialogs() {
        QFETCH(QString, dialog);
        QFETCH(QString, screen);
        QFETCH(QString, focus);
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, answers);
        TestProgram t;
        auto d = makeDialog(dialog, screen);
        QList<int> codes;
        // A preset of 7, which no row expects, makes a close that never sets DialogChoice show up
        // as a mismatch.
        t.state().DialogChoice = 7;
        // Timer1 is armed before the dialog is shown, as the mode does, and 20 ms of virtual time
        // let it run before the focus is read.
        d->timer1().start();
        showModal(d.get(), [&codes] { codes << appState().DialogChoice; });
        t.clock.advance(20);
        keyboard::settle();
        QCOMPARE(focusName(d.get()), focus);
        // The callback appends DialogChoice once per close, so codes holds one entry for each
        // close the keys caused.
        for (const QString& key : keys) keyboard::press(d.get(), keyNamed(key));
        QCOMPARE(codes, answers);
        // A dialog closed by its last key must be hidden; one expected to stay open must still be
        // visible.
        QCOMPARE(d->isVisible(), answers.isEmpty());
    }

    void tabGoesRoundTheButtonsInReadingOrder_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("quiz question") << "QuizForm"
                                       << "Faux" << QStringList{"Command1", "Command2"};
        QTest::newRow("quiz final") << "QuizForm"
                                    << "final" << QStringList{"ComAgain", "ComOK"};
        QTest::newRow("test result") << "TestForm"
                                     << "errors" << QStringList{"ComYes", "ComNo"};
        // TestNextForm's order visits Command3 before Command2, which is the "top row first" the
        // row name describes.
        QTest::newRow("review, top row first") << "TestNextForm"
                                               << "" << QStringList{"Command1", "Command3", "Command2"};
        QTest::newRow("writing result") << "WriterForm"
                                        << "" << QStringList{"ComAgain", "ComOK"};
    }
    void tabGoesRoundTheButtonsInReadingOrder() {
        QFETCH(QString, dialog);
        QFETCH(QString, screen);
        QFETCH(QStringList, stops);
        TestProgram t;
        auto d = makeDialog(dialog, screen);
        d->timer1().start();
        showModal(d.get());
        t.clock.advance(20);
        // From a focus picture the first Tab reaches the first button.
        keyboard::settle();
        if (!qobject_cast<QPushButton*>(d->focusWidget())) keyboard::press(d.get(), Qt::Key_Tab);
        // tabStops is read only once the focus is on a push button, so each row lists the buttons
        // starting from the first one.
        QCOMPARE(keyboard::tabStops(d.get()), stops);
    }

    void writerKeepsEnterForTheCheckAndClosesOnEscape_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QList<int>>("answers");
        // Enter in the answer box counts one attempt and leaves the dialog open, while Escape
        // closes it with 3 and no attempt.
        QTest::newRow("Enter in the box checks") << QStringList{"Enter"} << 1 << QList<int>{};
        QTest::newRow("Escape in the box is Finir") << QStringList{"Escape"} << 0 << QList<int>{3};
        QTest::newRow("Enter checks, then Escape on Aide-moi!")
            << QStringList{"Enter", "Tab", "Escape"} << 1 << QList<int>{3};
        QTest::newRow("Enter on Aide-moi! gives a letter") << QStringList{"Tab", "Enter"} << 0 << QList<int>{};
    }
    void writerKeepsEnterForTheCheckAndClosesOnEscape() {
        QFETCH(QStringList, keys);
        QFETCH(int, attempts);
        QFETCH(QList<int>, answers);
        TestProgram t;
        Writer w;
        QList<int> codes;
        w.askWord(pelouse());
        // Preset to 0 rather than 7, so the rows expecting 3 show that Escape itself sets the
        // choice.
        t.state().DialogChoice = 0;
        w.timer1().start();
        showModal(&w, [&codes] { codes << appState().DialogChoice; });
        t.clock.advance(20);
        keyboard::settle();
        // The answer box holds the focus from the start, which is why Enter reaches the check
        // first.
        QCOMPARE(focusName(&w), QStringLiteral("Text1"));
        for (const QString& key : keys) keyboard::press(&w, keyNamed(key));
        QCOMPARE(int(w.run().AttemptCount), attempts);
        QCOMPARE(codes, answers);
        QCOMPARE(w.isVisible(), answers.isEmpty());
        // Only the Tab-then-Enter row presses the help button, so only that row checks the help
        // count and the hinted text.
        if (keys == QStringList{"Tab", "Enter"}) {
            QCOMPARE(int(w.WordHelpCount), 1);
            QCOMPARE(w.text1()->text(), QStringLiteral("p??????"));
        }
    }

    void writerEnterOnSuivantGoesOn() {
        TestProgram t;
        Writer w;
        QList<int> codes;
        w.askWord(pelouse());
        t.state().DialogChoice = 0;
        showModal(&w, [&codes] { codes << appState().DialogChoice; });
        // Typing goes straight into Text1 one character at a time; QByteArray iterates over its
        // seven letters without the terminator.
        for (const char c : QByteArray("pelouse")) QTest::keyClick(w.text1(), c);
        keyboard::press(&w, Qt::Key_Return);
        // Right: the focus is on "Suivant", and Enter goes on to the next word.
        QCOMPARE(focusName(&w), QStringLiteral("Command1"));
        QCOMPARE(w.command1()->text(), QStringLiteral("Suivant"));
        keyboard::press(&w, Qt::Key_Return);
        // The closing choice is read only after 500 ms of virtual time have passed.
        t.clock.advance(500);
        QCOMPARE(codes, QList<int>{1});
    }

    void writerTabOrderReadsTheDialog() {
        TestProgram t;
        Writer w;
        w.askWord(pelouse());
        showModal(&w);
        // The answer box comes first, then the three buttons, then the accent buttons in index
        // order, Command3(0) to Command3(AccentCount - 1).
        QStringList expected{"Text1", "Command1", "ComOK", "Command2"};
        for (int i = 0; i < Writer::AccentCount; ++i) expected << QStringLiteral("Command3(%1)").arg(i);
        QCOMPARE(keyboard::tabStops(&w), expected);
    }
};

PARLAVISTA_TEST(ExerciseKeysTest)
#include "ExerciseKeysTest.moc"
