// SPDX-License-Identifier: GPL-3.0-or-later
// The invariants random use checks after every event: a program used properly keeps them all, and
// each kind of fault they are there for is reported, named.
#include <QDir>
#include <QTest>

#include <functional>

#include "app/Controls.h"
#include "app/MessagesDialog.h"
#include "app/Splash.h"
#include "exercise/WriteMode.h"
#include "exercise/Writer.h"
#include "help/HelpWindow.h"
#include "index/IndexPage.h"
#include "index/Shell.h"
#include "random/Invariants.h"
#include "random/PrintDialogStandIn.h"
#include "support/PageFixture.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"
#include "topic/WordLabel.h"

namespace {

// The content pack is the program's build directory; init skips every test when its Pictures
// directory is missing.
QString pack() { return QStringLiteral(PARLAVISTA_PROGRAM_DIR); }

// A program on the built content pack, past its splash, with the kitchen open in Words mode.
struct Running {
    TestProgram t{pack()};
    // The print dialog is replaced by PrintDialogStandIn with an empty string.
    Shell shell{std::make_unique<PrintDialogStandIn>(QString())};
    TopicPage* page = nullptr;
    Running() {
        shell.start();
        t.clock.advance(8000);
        shell.splash()->commandButton()->click();
        shell.index()->OpenTopic(2);
        page = TopicPages::current().existing(2);
        t.clock.advance(20);
    }
    // Joins the broken rules with "; ", so an empty string means that every rule holds.
    QString broken() { return random_use::brokenInvariants(t, shell).join(QStringLiteral("; ")); }
};

using Fault = std::function<void(Running&)>;

}  // namespace

// Registers the std::function type so QTest::addColumn<Fault> and QFETCH can carry it in a data
// row.
Q_DECLARE_METATYPE(Fault)

class InvariantsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function. It clears the test settings so state saved by an earlier
    // test does not reach the next program.
    void init() {
        clearTestSettings();
        if (!QDir(pack() + "/Pictures").exists()) QSKIP("the content pack has not been built");
    }

    // Passes through Words, Quiz and back to None, advancing the clock after each change so mode
    // timers fire before the rules are checked.
    void aProgramUsedProperlyKeepsThemAll() {
        Running r;
        QCOMPARE(r.broken(), QString());
        r.page->modeButtonClicked(ModeId::Quiz);
        r.t.clock.advance(1000);
        QCOMPARE(r.broken(), QString());
        r.page->modeButtonClicked(ModeId::None);
        r.t.clock.advance(1000);
        QCOMPARE(r.broken(), QString());
    }

    void eachFaultIsReported_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reported");
        QTest::newRow("a page out of the modes")
            << Fault([](Running& r) { r.page->PageMode = ModeId(6); }) << "PageMode 6";
        QTest::newRow("the index and a page")
            << Fault([](Running& r) { r.shell.index()->show(); }) << "2 of the index and the pages show";
        QTest::newRow("no window") << Fault([](Running& r) { r.page->hide(); }) << "0 of the index and the pages show";
        QTest::newRow("two modal dialogs") << Fault([](Running& r) {
            r.shell.messages()->ask(QStringLiteral("?"), QString(), {});
            r.shell.help()->open();
        }) << "2 modal dialogs show";
        // The Kitchen page shows and the index is hidden, so a message asked from the shell has
        // IndexPage as its hidden owner.
        QTest::newRow("a dialog over a closed window")
            << Fault([](Running& r) { r.shell.messages()->ask(QStringLiteral("?"), QString(), {}); })
            << "shows while its window IndexPage does not";
        QTest::newRow("a quiz score beyond its question") << Fault([](Running& r) {
            r.page->modeButtonClicked(ModeId::Quiz);
            // Right after the quiz starts QuestionIndex is 0, so the bound is min(30, 3 * 1) = 3
            // and a score of 4 falls outside 0..3.
            fixture::run(r.page, ModeId::Quiz).Score = 4;
        }) << "Score in the quiz is 4, outside 0..3";
        QTest::newRow("a fourth attempt")
            << Fault([](Running& r) { fixture::run(r.page, ModeId::Quiz).AttemptCount = 4; }) << "AttemptCount is 4";
        QTest::newRow("a best score beyond 30")
            << Fault([](Running& r) { r.t.state().Progress.BestQuiz[2] = 33; }) << "BestQuiz(Kitchen) is 33";
        QTest::newRow("help beyond the run's budget") << Fault([](Running& r) {
            r.page->modeButtonClicked(ModeId::Write);
            dynamic_cast<exercise::WriteMode&>(*r.page->mode(ModeId::Write)).writer().WriteHelpCount = 21;
        }) << "WriteHelpCount is 21";
        QTest::newRow("a timer of a closed page") << Fault([](Running& r) {
            // Returning to None hides the page before the timer starts; the expected message names
            // the closed page Kitchen.
            r.page->modeButtonClicked(ModeId::None);
            r.page->LabelTimer1.start();
        }) << "LabelTimer1 runs on the closed page Kitchen";
        QTest::newRow("the word label in Write mode") << Fault([](Running& r) {
            r.page->modeButtonClicked(ModeId::Write);
            r.page->label()->show();
        }) << "the word label";
        QTest::newRow("a highlight in Words mode") << Fault([](Running& r) {
            // Shows every hotspot highlight while the page is still in Words mode after opening.
            for (const int n : r.page->record().hotspotItems) r.page->showHighlight(n);
        }) << "in PageMode 1";
        QTest::newRow("Menu left disabled")
            << Fault([](Running& r) { r.page->button(0)->setEnabled(false); }) << "Menu is disabled";
    }
    void eachFaultIsReported() {
        QFETCH(Fault, fault);
        QFETCH(QString, reported);
        Running r;
        // Confirms the fresh program breaks nothing, so the reported line comes from the fault
        // alone. The expected text only has to be contained in the report, since one fault may
        // break several rules.
        QCOMPARE(r.broken(), QString());
        fault(r);
        const QString broken = r.broken();
        QVERIFY2(broken.contains(reported), qPrintable(broken));
    }
};

PARLAVISTA_TEST(InvariantsTest)
#include "InvariantsTest.moc"
