// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise dialogs, driven as a pupil drives them: the quiz dialog's question and final
// screens with their Polish hints, the test result, and the review of a test's errors.
#include <QAccessible>
#include <QScreen>
#include <QTest>
#include <memory>

#include "app/Controls.h"
#include "app/Modal.h"
#include "app/PolishHint.h"
#include "app/Twips.h"
#include "exercise/QuizForm.h"
#include "exercise/TestForm.h"
#include "exercise/TestNextForm.h"
#include "index/Pointer.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {

// Maps a data row's dialog name to a fresh dialog. Any name other than "QuizForm" or "TestForm"
// builds a TestNextForm, so the review rows can use any name and still get the review dialog.
std::unique_ptr<ExerciseDialog> makeDialog(const QString& name) {
    if (name == "QuizForm") return std::make_unique<QuizForm>();
    if (name == "TestForm") return std::make_unique<TestForm>();
    return std::make_unique<TestNextForm>();
}

// The offer text handed to TestForm::setResult. testResultScreens shows that Label2 repeats it
// word for word whenever the score is below the test's length.
const QString Offer = QString::fromUtf8("Veux-tu voir les erreurs?");

// Puts a dialog on one of its screens, as the quiz and the test do before showing it.
void prepare(ExerciseDialog* dialog, const QString& screen) {
    // qobject_cast chooses the branch by the dialog's real type, and a screen name that a branch
    // does not know leaves the dialog unchanged. For example, "more errors" on the review dialog
    // only enables Command1, because it differs from "last error". For the quiz, the second
    // argument of setQuestionScreen decides whether Command1 reads "Encore" (true) or "Suivant"
    // (false), as quizCommand1CaptionAndTooltip checks.
    if (auto* quiz = qobject_cast<QuizForm*>(dialog)) {
        if (screen == "Correct") quiz->setQuestionScreen("Correct !", false);
        if (screen == "Faux") quiz->setQuestionScreen("Faux !", true);
        // A final score of 24 gives Label1 "Tu as marqué 24 sur 30.", which quizFinalScreen
        // checks.
        if (screen == "final") quiz->setFinalScreen(24);
    } else if (auto* result = qobject_cast<TestForm*>(dialog)) {
        // 30 out of 33 is an errors screen, which offers ComYes and ComNo. 33 out of 33 is the
        // perfect screen, which shows only ComOK.
        if (screen == "errors") result->setResult(30, 33, Offer);
        if (screen == "perfect") result->setResult(33, 33, Offer);
    } else if (auto* review = qobject_cast<TestNextForm*>(dialog)) {
        // On the last error there is no next one.
        review->command1()->setEnabled(screen != "last error");
    }
}

QWidget* child(const QWidget* dialog, const QString& name) {
    // findChild searches the whole child tree by objectName and returns the first match, so the
    // control names in the data rows must be unique within a dialog.
    QWidget* found = dialog->findChild<QWidget*>(name);
    Q_ASSERT(found);
    return found;
}

// The dialog's buttons that are not hidden, in creation order; a disabled one is marked "(off)".
QStringList buttons(const QWidget* dialog) {
    QStringList out;
    // isHidden is used instead of isVisible: it is true only for a widget that was explicitly
    // hidden. Buttons therefore count even when the dialog itself is hidden, which lets the tests
    // check the button set after the dialog has closed.
    for (const QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (!b->isHidden()) out << b->objectName() + (b->isEnabled() ? "" : " (off)");
    }
    return out;
}

// Shows a dialog as the page does: Timer1 armed, shown modally. Every time the dialog closes the
// continuation records the DialogChoice it finds.
struct Showing {
    // Holds one entry per time the continuation ran, in order. buttonsAnswerAndHide compares it
    // against N copies of the expected code.
    QList<int> answers;
    void show(ExerciseDialog* dialog) {
        // Timer1 is armed before the dialog shows, as the page arms it. The tests see its refresh
        // land exactly 20 ticks after showing: nothing changes at 19 ticks, and the change is
        // there at 20.
        dialog->timer1().start();
        // The continuation captures this, so the Showing object has to outlive every close of the
        // dialog it showed. The tests meet that by declaring it in the same scope as the dialog.
        showModal(dialog, [this] { answers << appState().DialogChoice; });
    }
};

}  // namespace

// Each test slot builds its own TestProgram before touching a dialog, and it advances time only
// through t.clock. Timers, the Polish hint delay and the refresh are therefore all stepped by
// hand, with no real waiting.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and before every data row. Settings such as
    // the interface language therefore never carry over from one row to the next.
    void init() { clearTestSettings(); }

    // Every rectangle is in twips and is converted through the twips helpers before it is
    // compared. ComAgain and ComOK share the exact rectangles of Command1 and Command2 and start
    // hidden, so the quiz's final screen swaps buttons in place. The two Polish hint pictures
    // start hidden at the origin, and the hover hint moves them later.
    void layout_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");  // twips
        QTest::addColumn<QString>("caption");
        // The font string is built as "family pixelSize" plus " bold", and an empty string marks a
        // control whose font is not checked (the pictures).
        QTest::addColumn<QString>("font");  // family, pixel size (12 points), bold
        QTest::addColumn<bool>("hidden");
        QTest::newRow("quiz Label1") << "QuizForm"
                                     << "Label1" << QRect(0, 240, 3375, 375) << ""
                                     << "Comic Sans MS 16" << false;
        QTest::newRow("quiz Command1") << "QuizForm"
                                       << "Command1" << QRect(240, 840, 1335, 495) << "Suivant"
                                       << "Comic Sans MS 16" << false;
        QTest::newRow("quiz Command2") << "QuizForm"
                                       << "Command2" << QRect(1800, 840, 1335, 495) << "Finir"
                                       << "Comic Sans MS 16" << false;
        QTest::newRow("quiz ComAgain") << "QuizForm"
                                       << "ComAgain" << QRect(240, 840, 1335, 495) << "Encore"
                                       << "Comic Sans MS 16" << true;
        QTest::newRow("quiz ComOK") << "QuizForm"
                                    << "ComOK" << QRect(1800, 840, 1335, 495) << "Finir"
                                    << "Comic Sans MS 16" << true;
        QTest::newRow("quiz Picture1") << "QuizForm"
                                       << "Picture1" << QRect(120, 600, 375, 135) << ""
                                       << "" << false;
        QTest::newRow("quiz NextPolish") << "QuizForm"
                                         << "NextPolish" << QRect(0, 0, 810, 255) << ""
                                         << "" << true;
        QTest::newRow("quiz TryAgainPolish") << "QuizForm"
                                             << "TryAgainPolish" << QRect(0, 0, 1530, 255) << ""
                                             << "" << true;
        QTest::newRow("test Label1") << "TestForm"
                                     << "Label1" << QRect(0, 240, 3900, 375) << ""
                                     << "Arial 16 bold" << false;
        QTest::newRow("test Label2") << "TestForm"
                                     << "Label2" << QRect(0, 720, 3900, 375) << ""
                                     << "Arial 16 bold" << false;
        QTest::newRow("test ComYes") << "TestForm"
                                     << "ComYes" << QRect(240, 1200, 1335, 495) << "Oui"
                                     << "Comic Sans MS 16" << true;
        QTest::newRow("test ComNo") << "TestForm"
                                    << "ComNo" << QRect(2160, 1200, 1335, 495) << "Non"
                                    << "Comic Sans MS 16" << true;
        QTest::newRow("test ComOK") << "TestForm"
                                    << "ComOK" << QRect(1200, 1200, 1335, 495) << "OK"
                                    << "Comic Sans MS 16" << false;
        QTest::newRow("test Picture1") << "TestForm"
                                       << "Picture1" << QRect(1320, 1800, 495, 135) << ""
                                       << "" << false;
        QTest::newRow("review Command1") << "TestNextForm"
                                         << "Command1" << QRect(240, 240, 1215, 495) << "Suivant"
                                         << "Comic Sans MS 16" << false;
        QTest::newRow("review Command2") << "TestNextForm"
                                         << "Command2" << QRect(1080, 840, 1215, 495) << QString::fromUtf8("Répéter")
                                         << "Comic Sans MS 16" << false;
        QTest::newRow("review Command3") << "TestNextForm"
                                         << "Command3" << QRect(1920, 240, 1215, 495) << "Finir"
                                         << "Comic Sans MS 16" << false;
    }
    void layout() {
        QFETCH(QString, dialog);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        QFETCH(QString, font);
        QFETCH(bool, hidden);
        TestProgram t;
        auto d = makeDialog(dialog);
        // These are the dialog's outer sizes in twips. The last branch covers TestNextForm and
        // anything else makeDialog turns into one.
        const QSize size = dialog == "QuizForm"   ? QSize(3375, 1635)
                           : dialog == "TestForm" ? QSize(3810, 2055)
                                                  : QSize(3375, 1530);
        QCOMPARE(d->objectName(), dialog);
        QCOMPARE(d->size(), twips::size(size.width(), size.height()));
        QVERIFY(d->windowFlags() & Qt::FramelessWindowHint);
        // Besides the size, the dialog must be frameless and use the given colour, converted by
        // toolkit::fromBgr, as its window background.
        QCOMPARE(d->palette().color(QPalette::Window), toolkit::fromBgr(0x00E0FFFF));

        QWidget* w = child(d.get(), control);
        // Both sides go through the same twips conversion, so this compares pixels exactly. The
        // dialog has to place its controls through the same conversion to match.
        QCOMPARE(w->geometry(), twips::rect(place.x(), place.y(), place.width(), place.height()));
        QCOMPARE(w->isHidden(), hidden);
        // Only push buttons have their text checked; the labels' captions are set later by the
        // screens, so their caption column is empty.
        if (auto* b = qobject_cast<QPushButton*>(w)) QCOMPARE(b->text(), caption);
        if (!font.isEmpty()) {
            // A caption is what a screen reader says: no accessible name hides it.
            QCOMPARE(w->accessibleName(), QString());
            if (!caption.isEmpty())
                QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), caption);
            // QFont::pixelSize returns -1 for a font that was sized in points. A match such as
            // "Comic Sans MS 16" therefore also proves the dialog set the size in pixels.
            const QString actual = QString("%1 %2%3")
                                       .arg(w->font().family())
                                       .arg(w->font().pixelSize())
                                       .arg(w->font().bold() ? " bold" : "");
            QCOMPARE(actual, font);
        }
        // Text labels must centre their caption horizontally; pictures are skipped because their
        // font column is empty.
        if (auto* label = qobject_cast<QLabel*>(w); label && !font.isEmpty())
            QVERIFY(label->alignment() & Qt::AlignHCenter);
    }

    // The hint pictures show Polish text as images, so their accessible names carry the same words
    // for a screen reader.
    void quizHintPicturesAreNamedByTheirPolishText() {
        TestProgram t;
        QuizForm f;
        QCOMPARE(f.nextPolish()->accessibleName(), QStringLiteral("Dalej"));
        QCOMPARE(f.tryAgainPolish()->accessibleName(), QString::fromUtf8("Spróbuj jeszcze raz"));
    }

    // offset is in twips, measured down from the top of the page's picture. leftShift is in twips
    // and moves the dialog left of the screen-centred position.
    void placedCentredBelowThePagePicture_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("leftShift");
        QTest::newRow("centred") << 7905 << 0;
        QTest::newRow("600 to the left") << 8760 << 600;
    }
    void placedCentredBelowThePagePicture() {
        // The page's Top is its outer edge, title bar and all; the picture's Top counts inside.
        QFETCH(int, offset);
        QFETCH(int, leftShift);
        TestProgram t;
        QWidget page;
        // The page sits at (40, 30) and the picture 45 pixels down inside it. The expected y
        // therefore adds 45 to the page's frame top, not to its client top.
        page.setGeometry(40, 30, 900, 700);
        auto* picture = new QWidget(&page);
        picture->setGeometry(15, 45, 800, 600);
        // The page must be shown before placing the dialog: only then does frameGeometry include
        // the window frame and picture->screen() report the screen it is on.
        page.show();
        QuizForm f;
        f.placeBelow(picture, offset, leftShift);
        const QRect screen = picture->screen()->geometry();
        // The x position ignores the picture's own left edge. The dialog is centred on the whole
        // screen, and then twips::toPx(leftShift) pixels are taken off; the "centred" row takes
        // off nothing.
        QCOMPARE(f.x(), screen.x() + (screen.width() - f.width()) / 2 - twips::toPx(leftShift));
        QCOMPARE(f.y(), page.frameGeometry().top() + 45 + twips::toPx(offset));
    }

    // Every button leaves its code and hides the dialog; the page's continuation runs once for
    // each press, and the dialog is ready for its next showing.
    void buttonsAnswerAndHide_data() {
        // code is the DialogChoice a button leaves. In these rows the quiz leaves -1 for Suivant
        // or Encore and 0 for Finir; the test result leaves 1 for Oui and 0 for Non or OK; the
        // review leaves 1, 2 and 3 for Suivant, Répéter and Finir.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("focus");      // where the keyboard focus is left ("*": anywhere)
        QTest::addColumn<QStringList>("after");  // the buttons left on show
        const QStringList question{"Command1", "Command2"};
        const QStringList review{"Command1", "Command2", "Command3"};
        // Every quiz row expects Command1 and Command2 back on show afterwards, even after a
        // final-screen press. The hidden dialog is reset to its question buttons.
        QTest::newRow("quiz: Suivant") << "QuizForm"
                                       << "Correct"
                                       << "Command1" << -1 << "Command1" << question;
        QTest::newRow("quiz: Encore after a wrong answer") << "QuizForm"
                                                           << "Faux"
                                                           << "Command1" << -1 << "Command1" << question;
        QTest::newRow("quiz: Finir") << "QuizForm"
                                     << "Faux"
                                     << "Command2" << 0 << "Command1" << question;
        QTest::newRow("quiz final: Encore") << "QuizForm"
                                            << "final"
                                            << "ComAgain" << -1 << "Command1" << question;
        QTest::newRow("quiz final: Finir") << "QuizForm"
                                           << "final"
                                           << "ComOK" << 0 << "*" << question;
        QTest::newRow("test: Oui") << "TestForm"
                                   << "errors"
                                   << "ComYes" << 1 << "ComYes" << QStringList{"ComYes", "ComNo"};
        QTest::newRow("test: Non") << "TestForm"
                                   << "errors"
                                   << "ComNo" << 0 << "ComNo" << QStringList{"ComYes", "ComNo"};
        QTest::newRow("test: OK") << "TestForm"
                                  << "perfect"
                                  << "ComOK" << 0 << "ComOK" << QStringList{"ComOK"};
        QTest::newRow("review: Suivant") << "TestNextForm"
                                         << "more errors"
                                         << "Command1" << 1 << "Command1" << review;
        QTest::newRow("review: Répéter") << "TestNextForm"
                                         << "more errors"
                                         << "Command2" << 2 << "Command1" << review;
        // On the last error, Répéter leaves Command1 disabled and the focus on Command2. Finir on
        // the same screen (the next row) leaves Command1 enabled again with the focus on it.
        QTest::newRow("review: Répéter on the last error")
            << "TestNextForm"
            << "last error"
            << "Command2" << 2 << "Command2" << QStringList{"Command1 (off)", "Command2", "Command3"};
        QTest::newRow("review: Finir on the last error") << "TestNextForm"
                                                         << "last error"
                                                         << "Command3" << 3 << "Command1" << review;
    }
    void buttonsAnswerAndHide() {
        QFETCH(QString, dialog);
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(int, code);
        QFETCH(QString, focus);
        QFETCH(QStringList, after);
        TestProgram t;
        auto d = makeDialog(dialog);
        Showing showing;
        // Each row runs two showings of the same dialog to prove it can be reused.
        // QList<int>(press, code) holds press copies of code; for example, the second Suivant
        // press expects {-1, -1}.
        for (int press = 1; press <= 2; ++press) {
            prepare(d.get(), screen);
            // DialogChoice is set to a value no button leaves, so a stale 7 in the answers would
            // show that the press wrote no code.
            t.state().DialogChoice = 7;
            showing.show(d.get());
            // 20 ticks let Timer1's refresh run, since on the quiz's final screen ComAgain only
            // appears then.
            t.clock.advance(20);
            QVERIFY(child(d.get(), button)->isVisible());
            // While the dialog is still up, the continuation has run only for earlier showings.
            QCOMPARE(showing.answers.size(), press - 1);
            QTest::mouseClick(child(d.get(), button), Qt::LeftButton);
            QVERIFY(!d->isVisible());
            QCOMPARE(showing.answers, QList<int>(press, code));
            if (focus != "*") QCOMPARE(d->focusWidget() ? d->focusWidget()->objectName() : QString(), focus);
            QCOMPARE(buttons(d.get()), after);
        }
    }

    void closedByTheWindowSystemGivesTheEndCodeOnce_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("quiz question") << "QuizForm"
                                       << "Faux" << 0 << QStringList{"Command1", "Command2"};
        QTest::newRow("quiz final") << "QuizForm"
                                    << "final" << 0 << QStringList{"Command1", "Command2"};
        QTest::newRow("test result") << "TestForm"
                                     << "errors" << 0 << QStringList{"ComYes", "ComNo"};
        QTest::newRow("review, last error") << "TestNextForm"
                                            << "last error" << 3 << QStringList{"Command1", "Command2", "Command3"};
    }
    void closedByTheWindowSystemGivesTheEndCodeOnce() {
        QFETCH(QString, dialog);
        QFETCH(QString, screen);
        QFETCH(int, code);
        QFETCH(QStringList, after);
        TestProgram t;
        auto d = makeDialog(dialog);
        prepare(d.get(), screen);
        // 1 differs from every expected code here, so the comparison proves the close wrote its
        // own code.
        t.state().DialogChoice = 1;
        Showing showing;
        showing.show(d.get());
        t.clock.advance(20);
        // QWidget::close sends a close event, as the window system would, rather than pressing any
        // button.
        d->close();
        QVERIFY(!d->isVisible());
        QCOMPARE(showing.answers, QList<int>{code});
        QCOMPARE(buttons(d.get()), after);
        // Closing it again while hidden is no new answer.
        t.state().DialogChoice = 5;
        d->close();
        // The second close must leave DialogChoice untouched and must not run the continuation
        // again.
        QCOMPARE(int(t.state().DialogChoice), 5);
        QCOMPARE(showing.answers, QList<int>{code});
    }

    void quizFinalScreen() {
        TestProgram t;
        QuizForm f;
        f.setQuestionScreen("Correct !", false);
        QVERIFY(!f.onFinalScreen());
        // The final screen writes the score into Label1, with 30 as the total shown for this quiz.
        f.setFinalScreen(24);
        QVERIFY(f.onFinalScreen());
        QCOMPARE(f.label1()->caption(), QString::fromUtf8("Tu as marqué 24 sur 30."));
        Showing showing;
        showing.show(&f);
        // Right after showing, only ComOK is on show; ComAgain waits for the refresh.
        QCOMPARE(buttons(&f), QStringList{"ComOK"});
        // Encore joins Finir when the dialog refreshes, and the focus leaves both buttons.
        t.clock.advance(19);
        QCOMPARE(buttons(&f), QStringList{"ComOK"});
        t.clock.advance(1);
        QCOMPARE(buttons(&f), (QStringList{"ComAgain", "ComOK"}));
        // After the refresh the keyboard focus rests on Picture1, so neither ComAgain nor ComOK
        // looks focused.
        QCOMPARE(f.focusWidget(), f.picture1());
        QVERIFY(f.label1()->isVisible());
        // Back on a question screen after the final one.
        QTest::mouseClick(f.comOK(), Qt::LeftButton);
        f.setQuestionScreen("Faux !", true);
        QVERIFY(!f.onFinalScreen());
        QCOMPARE(f.label1()->caption(), QStringLiteral("Faux !"));
    }

    void quizCommand1CaptionAndTooltip_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("tryAgain");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        // Language codes, as the row names show, are 0 English, 1 French, 2 German, 3 Spanish, 4
        // Polish and -1 none chosen. The caption is always French, while the tooltip is blank for
        // French and Polish.
        QTest::newRow("English, next") << 0 << false << "Suivant"
                                       << " Next ";
        QTest::newRow("English, try again") << 0 << true << "Encore"
                                            << " Try again ";
        QTest::newRow("German, next") << 2 << false << "Suivant"
                                      << " Weiter ";
        QTest::newRow("German, try again") << 2 << true << "Encore"
                                           << " Versuch es noch einmal! ";
        QTest::newRow("Spanish, try again") << 3 << true << "Encore"
                                            << " Intente nuevamente ";
        QTest::newRow("French: none") << 1 << true << "Encore"
                                      << "";
        QTest::newRow("Polish: none") << 4 << false << "Suivant"
                                      << "";
        // None chosen yet: the tooltip the language table set (English at start-up) stays.
        QTest::newRow("none chosen: as it was") << -1 << true << "Encore"
                                                << " Next ";
    }
    void quizCommand1CaptionAndTooltip() {
        QFETCH(int, language);
        QFETCH(bool, tryAgain);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        TestProgram t;
        QuizForm f;
        // Table 0 fills in English tooltips first, so the "none chosen" row has a tooltip to keep.
        // In that row the tooltip stays " Next " even though the caption is Encore.
        ApplyLanguageTable(0);
        t.state().InterfaceLanguage = int16_t(language);
        f.setQuestionScreen("Faux !", tryAgain);
        QCOMPARE(f.command1()->text(), caption);
        QCOMPARE(f.command1()->toolTip(), tooltip);
        QCOMPARE(f.label1()->caption(), QStringLiteral("Faux !"));
    }

    void quizButtonsFollowTheLanguageTable() {
        TestProgram t;
        QuizForm f;
        ApplyLanguageTable(2);
        // Applying a language table changes the quiz buttons' tooltips at once, without any
        // showing or refresh.
        QCOMPARE(f.command1()->toolTip(), QStringLiteral(" Weiter "));
        QCOMPARE(f.command2()->toolTip(), QStringLiteral(" Beenden "));
        // Table 4 gives Command1 the English " Try again " while Command2 gets " Koniec ".
        ApplyLanguageTable(4);
        QCOMPARE(f.command1()->toolTip(), QStringLiteral(" Try again "));
        QCOMPARE(f.command2()->toolTip(), QStringLiteral(" Koniec "));
    }

    void quizRefreshTooltips_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("attempts");
        // The tips are only read after the refresh, 20 ticks after showing. The pre-set Label1
        // tooltip shows whether the refresh rewrote it.
        QTest::addColumn<QStringList>("tips");  // Label1, ComAgain, ComOK
        QTest::newRow("English, wrong") << 0 << "Faux" << 1 << QStringList{" Wrong! ", "", ""};
        QTest::newRow("German, wrong") << 2 << "Faux" << 2 << QStringList{" Falsch! ", "", ""};
        QTest::newRow("Spanish, wrong") << 3 << "Faux" << 1 << QStringList{" Incorrecto ", "", ""};
        // With no language chosen, the tooltip falls back to English, as in the English rows.
        QTest::newRow("none chosen, wrong") << -1 << "Faux" << 2 << QStringList{" Wrong! ", "", ""};
        QTest::newRow("French, wrong") << 1 << "Faux" << 1 << QStringList{"", "", ""};
        // On the third wrong answer, and on a right answer, the refresh clears Label1's tooltip to
        // empty rather than leaving the earlier one.
        QTest::newRow("English, third wrong answer") << 0 << "Faux" << 3 << QStringList{"", "", ""};
        QTest::newRow("English, right") << 0 << "Correct" << 1 << QStringList{"", "", ""};
        QTest::newRow("English, final") << 0 << "final" << 3
                                        << QStringList{" You scored 24 out of 30. ", " Play again? ", " End "};
        QTest::newRow("German, final") << 2 << "final" << 0
                                       << QStringList{" Du hast 24 von 30 erreicht. ", " Noch einmal ", " Beenden "};
        QTest::newRow("Spanish, final") << 3 << "final" << 1
                                        << QStringList{QString::fromUtf8(" Usted anotó 24 de 30. "), " De nuevo ",
                                                       " Terminar "};
        QTest::newRow("none chosen, final")
            << -1 << "final" << 1 << QStringList{" You scored 24 out of 30. ", " Play again? ", " End "};
        QTest::newRow("Polish, final") << 4 << "final" << 1 << QStringList{"", "", ""};
    }
    void quizRefreshTooltips() {
        QFETCH(int, language);
        QFETCH(QString, screen);
        QFETCH(int, attempts);
        QFETCH(QStringList, tips);
        TestProgram t;
        QuizForm f;
        t.state().InterfaceLanguage = int16_t(language);
        f.label1()->setToolTip("from an earlier showing");
        // Only a wrong answer beyond the second attempt takes this branch. Every other row's
        // screen comes from prepare, whose final screen scores 24, the figure that appears in the
        // final tooltips.
        if (screen == "Faux" && attempts > 2) {
            // The third wrong answer offers no other try: the quiz moves on.
            f.setQuestionScreen("Faux !", false);
        } else {
            prepare(&f, screen);
        }
        Showing showing;
        showing.show(&f);
        // One tick before the refresh, the tooltip from the earlier showing is still there.
        t.clock.advance(19);
        QCOMPARE(f.label1()->toolTip(), QStringLiteral("from an earlier showing"));
        t.clock.advance(1);
        QCOMPARE((QStringList{f.label1()->toolTip(), f.comAgain()->toolTip(), f.comOK()->toolTip()}), tips);
        QCOMPARE(buttons(&f),
                 (screen == "final" ? QStringList{"ComAgain", "ComOK"} : QStringList{"Command1", "Command2"}));
    }

    // In Polish, resting on Command1 shows the Polish words for what it says, above the pointer.
    void quizPolishHintFollowsTheCaption_data() {
        QTest::addColumn<bool>("tryAgain");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPoint>("pointer");
        // pointer is the point on Command1, in twips, where the pointer comes to rest.
        QTest::newRow("Suivant: Next") << false << "NextPolish" << QPoint(600, 210);
        QTest::newRow("Encore: Try again") << true << "TryAgainPolish" << QPoint(1050, 90);
    }
    void quizPolishHintFollowsTheCaption() {
        QFETCH(bool, tryAgain);
        QFETCH(QString, picture);
        QFETCH(QPoint, pointer);
        TestProgram t;
        t.state().InterfaceLanguage = 4;
        QuizForm f;
        f.setQuestionScreen(tryAgain ? "Faux !" : "Correct !", tryAgain);
        Showing showing;
        showing.show(&f);
        t.clock.advance(20);
        auto* shown = static_cast<PictureBox*>(child(&f, picture));
        // shown is the picture for Command1's current caption, and other is the one that must stay
        // hidden.
        PictureBox* other = shown == f.nextPolish() ? f.tryAgainPolish() : f.nextPolish();

        movePointer(f.command1(), pointer.x(), pointer.y());
        // The hint appears only after the pointer has rested 700 ticks; at 699 it is still hidden.
        t.clock.advance(699);
        QVERIFY(shown->isHidden());
        t.clock.advance(1);
        QVERIFY(!shown->isHidden());
        QVERIFY(other->isHidden());
        // Command1 sits at (240, 840), so the picture's left edge lands at the pointer's x within
        // the dialog minus 240, and its top 300 twips above the pointer. For example, (600, 210)
        // on the button gives left 600 and top 750.
        QCOMPARE(QPoint(twips::left(shown), twips::top(shown)),
                 QPoint(240 + pointer.x() - 240, 840 + pointer.y() - 300));
        // Over the button again while its picture shows: nothing moves, nothing restarts.
        movePointer(f.command1(), pointer.x() + 150, pointer.y());
        QVERIFY(!shown->isHidden());
        // A second move inside the button while the picture is up neither moves it nor starts the
        // hint timer again.
        QVERIFY(!t.clock.running(&f.hint().timer()));
        // Onto Finir: the picture goes.
        movePointer(f.command2(), 30, 30);
        QVERIFY(shown->isHidden());
        // Hovering alone never answers the dialog.
        QCOMPARE(showing.answers, QList<int>());
    }

    void quizPolishHintIsStopped_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("action");
        QTest::newRow("pointer onto Finir") << 4 << "Command2";
        QTest::newRow("pointer onto the background") << 4 << "QuizForm";
        QTest::newRow("Suivant pressed") << 4 << "press Command1";
        QTest::newRow("Finir pressed from the keyboard") << 4 << "key Command2";
        QTest::newRow("not Polish") << 2 << "";
        // Codes 4 and above start the hint, as the check on the hint timer below shows, so code 5
        // behaves like Polish.
        QTest::newRow("any code beyond Polish counts as Polish") << 5 << "Command2";
    }
    void quizPolishHintIsStopped() {
        QFETCH(int, language);
        QFETCH(QString, action);
        TestProgram t;
        t.state().InterfaceLanguage = int16_t(language);
        QuizForm f;
        f.setQuestionScreen("Correct !", false);
        Showing showing;
        showing.show(&f);
        t.clock.advance(20);
        movePointer(f.command1(), 300, 60);
        // Resting on Command1 starts the hint timer only for language codes of 4 and above.
        QCOMPARE(t.clock.running(&f.hint().timer()), language >= 4);
        // 350 ticks is half of the 700-tick wait, so each action below interrupts a pending hint.
        t.clock.advance(350);
        if (action.startsWith("press ")) {
            // mid(6) and mid(4) strip the "press " and "key " prefixes to leave the control's
            // name.
            QTest::mouseClick(child(&f, action.mid(6)), Qt::LeftButton);
        } else if (action.startsWith("key ")) {
            QTest::keyClick(child(&f, action.mid(4)), Qt::Key_Space);
            // Space activates the focused Finir button, so the dialog answers and hides at once.
            QVERIFY(!f.isVisible());
        } else if (!action.isEmpty()) {
            // "QuizForm" names the dialog itself, that is, the background behind the buttons.
            movePointer(action == "QuizForm" ? static_cast<QWidget*>(&f) : child(&f, action), 30, 30);
        }
        // Every action leaves the hint timer stopped. A further 700 ticks then confirm that
        // neither picture comes up late.
        QVERIFY(!t.clock.running(&f.hint().timer()));
        t.clock.advance(700);
        QVERIFY(f.nextPolish()->isHidden());
        QVERIFY(f.tryAgainPolish()->isHidden());
    }

    void testResultScreens_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QStringList>("shown");
        // Label1 always reads "Tu as marqué score sur length.". Label2 takes the given offer below
        // a full score and "Bravo !" at a full score.
        QTest::newRow("errors") << 30 << 33 << Offer << QString::fromUtf8("Tu as marqué 30 sur 33.") << Offer
                                << QStringList{"ComYes", "ComNo"};
        QTest::newRow("errors, the topic's own wording")
            << 0 << 18 << "Tu veux voir les erreurs?" << QString::fromUtf8("Tu as marqué 0 sur 18.")
            << "Tu veux voir les erreurs?" << QStringList{"ComYes", "ComNo"};
        QTest::newRow("every answer right")
            << 33 << 33 << Offer << QString::fromUtf8("Tu as marqué 33 sur 33.") << "Bravo !" << QStringList{"ComOK"};
    }
    void testResultScreens() {
        QFETCH(int, score);
        QFETCH(int, length);
        QFETCH(QString, offer);
        QFETCH(QString, label1);
        QFETCH(QString, label2);
        QFETCH(QStringList, shown);
        TestProgram t;
        TestForm f;
        // The dialog is reused: first the opposite result.
        if (score == length) {
            f.setResult(0, length, offer);
        } else {
            f.setResult(length, length, offer);
        }
        f.setResult(score, length, offer);
        QCOMPARE(f.label1()->caption(), label1);
        QCOMPARE(f.label2()->caption(), label2);
        Showing showing;
        showing.show(&f);
        // The result's buttons are right as soon as the dialog shows, with no wait for the
        // refresh; only the focus move to Picture1 needs the 20 ticks.
        QCOMPARE(buttons(&f), shown);
        t.clock.advance(20);
        QCOMPARE(f.focusWidget(), f.picture1());
    }

    void testResultTooltips_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QStringList>("tips");  // Label1, Label2
        QTest::newRow("English, errors") << 0 << 30 << 33 << Offer
                                         << QStringList{" You scored 30 out of 33. ", " See the ones you got wrong? "};
        QTest::newRow("English, perfect")
            << 0 << 19 << 19 << Offer << QStringList{" You scored 19 out of 19. ", " Well done! "};
        QTest::newRow("German, errors") << 2 << 20 << 33 << Offer
                                        << QStringList{" Du hast 20 von 33 erreicht. ", " Deine Fehler sehen? "};
        QTest::newRow("German, perfect") << 2 << 33 << 33 << Offer
                                         << QStringList{" Du hast 33 von 33 erreicht. ", " Ausgezeichnet! "};
        // This Spanish row passes a different offer and still gets the Spanish tooltip, so
        // Label2's tooltip does not come from the offer text.
        QTest::newRow("Spanish, errors") << 3 << 2 << 18 << "Tu veux voir les erreurs?"
                                         << QStringList{QString::fromUtf8(" Usted anotó 2 de 18. "),
                                                        QString::fromUtf8(" ¿Ver sus errores? ")};
        QTest::newRow("Spanish, perfect")
            << 3 << 18 << 18 << Offer << QStringList{QString::fromUtf8(" Usted anotó 18 de 18. "), " Excelente. "};
        QTest::newRow("none chosen: English")
            << -1 << 5 << 31 << Offer << QStringList{" You scored 5 out of 31. ", " See the ones you got wrong? "};
        QTest::newRow("French: none") << 1 << 5 << 31 << Offer << QStringList{"", ""};
        QTest::newRow("Polish: none") << 4 << 31 << 31 << Offer << QStringList{"", ""};
    }
    void testResultTooltips() {
        QFETCH(int, language);
        QFETCH(int, score);
        QFETCH(int, length);
        QFETCH(QString, offer);
        QFETCH(QStringList, tips);
        TestProgram t;
        t.state().InterfaceLanguage = int16_t(language);
        TestForm f;
        f.setResult(score, length, offer);
        Showing showing;
        showing.show(&f);
        t.clock.advance(19);
        // Before the refresh, a fresh dialog's labels have no tooltip.
        QCOMPARE(f.label1()->toolTip(), QString());
        t.clock.advance(1);
        // The score and length reach the tooltips; for example, 30 of 33 in English gives " You
        // scored 30 out of 33. ".
        QCOMPARE((QStringList{f.label1()->toolTip(), f.label2()->toolTip()}), tips);
    }

    void reviewTooltips_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tips");  // Command1, Command2, Command3
        QTest::newRow("English") << 0 << QStringList{" Next ", " Repeat ", " End "};
        QTest::newRow("German") << 2 << QStringList{" Weiter ", " Wiederholen ", " Beenden "};
        QTest::newRow("Spanish") << 3 << QStringList{" Siguiente ", " Repetir ", " Terminar "};
        QTest::newRow("none chosen: English") << -1 << QStringList{" Next ", " Repeat ", " End "};
        QTest::newRow("French: none") << 1 << QStringList{"", "", ""};
        QTest::newRow("Polish: none") << 4 << QStringList{"", "", ""};
    }
    void reviewTooltips() {
        QFETCH(int, language);
        QFETCH(QStringList, tips);
        TestProgram t;
        t.state().InterfaceLanguage = int16_t(language);
        TestNextForm f;
        // The pre-set text shows whether the refresh rewrote the tooltips. For French and Polish,
        // the refresh clears them to empty.
        for (QPushButton* b : {f.command1(), f.command2(), f.command3()}) b->setToolTip("from an earlier showing");
        Showing showing;
        showing.show(&f);
        t.clock.advance(19);
        // One tick before the refresh, the review buttons still carry the earlier tooltips.
        QCOMPARE(f.command1()->toolTip(), QStringLiteral("from an earlier showing"));
        t.clock.advance(1);
        QCOMPARE((QStringList{f.command1()->toolTip(), f.command2()->toolTip(), f.command3()->toolTip()}), tips);
    }
};

PARLAVISTA_TEST(DialogsTest)
#include "DialogsTest.moc"
