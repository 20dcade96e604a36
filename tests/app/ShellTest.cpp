// Start-up, the splash sequence, window placement and the ways out of the program.
#include <QSettings>
#include <QTest>

#include "app/Controls.h"
#include "app/Exit.h"
#include "app/Language.h"
#include "app/MessagesDialog.h"
#include "app/Splash.h"
#include "app/Twips.h"
#include "index/IndexPage.h"
#include "index/Shell.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearTestSettings(); }

    void splashShowsItsTitlesOnTime() {
        TestProgram t;
        Shell shell;
        shell.start();
        Titles* splash = shell.splash();
        QVERIFY(splash->isVisible());
        QVERIFY(!shell.index()->isVisible());
        auto visible = [&] {
            QString v;
            for (int i = 0; i < 4; ++i) v += splash->label(i)->isVisible() ? '1' : '0';
            return v + (splash->commandButton()->isVisible() ? '1' : '0');
        };
        const std::pair<qint64, QString> steps[] = {
            {2769, "00000"}, {2770, "10000"}, {3869, "10000"}, {3870, "11000"},
            {4970, "11100"}, {7189, "11100"}, {7190, "11111"}, {60000, "11111"}};
        for (const auto& [time, expected] : steps) {
            t.clock.advance(time - t.clock.now());
            QCOMPARE(visible(), expected);
        }
        // The music started during the splash, 40 ms after it was shown.
        QCOMPARE(t.sound.events.at(0).name, QStringLiteral("Music.wav"));
        QCOMPARE(t.sound.events.at(0).time, qint64(40));

        QTest::mouseClick(splash->commandButton(), Qt::LeftButton);
        QVERIFY(!splash->isVisible());
        QVERIFY(shell.index()->isVisible());
        QCOMPARE(shell.index()->windowTitle(), QStringLiteral("Parlavista"));
        QCOMPARE(splash->counter(), 0);
    }

    // The index and its prompts are made once the splash has been painted, and at the latest when
    // its setup timer fires, before the music is armed; the name box and Help only on first use.
    void hiddenWindowsAreMadeByTheSetupTimerAtTheLatest() {
        TestProgram t;
        Shell shell;
        shell.start();
        QVERIFY(t.program().indexWindow.isNull());  // nothing painted yet: the event loop has not run
        t.clock.advance(19);
        QVERIFY(t.program().indexWindow.isNull());
        t.clock.advance(1);
        QVERIFY(!t.program().indexWindow.isNull());
        QVERIFY(t.program().messages);
        QVERIFY(!t.program().indexWindow->isVisible());
        QCOMPARE(int(t.state().MusicOn), -1);
        t.clock.advance(20);
        QCOMPARE(t.sound.names(), QStringList{"Music.wav"});
        t.clock.advance(8000);
        QVERIFY(!shell.hasGetName());
        QVERIFY(!shell.hasHelp());
    }

    void hiddenWindowsAreMadeOnceTheSplashIsPainted() {
        TestProgram t;
        Shell shell;
        shell.start();
        QTRY_VERIFY(!t.program().indexWindow.isNull());
        QCOMPARE(t.clock.now(), qint64(0));
        QVERIFY(!t.program().indexWindow->isVisible());
        // The setup timer then only starts the titles and the music.
        t.clock.advance(40);
        QCOMPARE(t.sound.names(), QStringList{"Music.wav"});
        QCOMPARE(t.program().indexWindow.data(), static_cast<QWidget*>(shell.index()));
    }

    void splashIsCentredOnTheScreen() {
        TestProgram t;
        Shell shell;
        shell.start();
        const QSize screen = twips::screenSize();
        QCOMPARE(twips::left(shell.splash()), (screen.width() - 6390) / 2 / 15 * 15);
        QCOMPARE(shell.splash()->size(), twips::size(6390, 4650));
    }

    void startupStateAndLanguage_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("exitTooltip");
        QTest::newRow("nothing remembered") << QVariant() << -1 << " Exit ";
        QTest::newRow("Spanish remembered") << QVariant(3) << 3 << " Salida ";
        QTest::newRow("French remembered") << QVariant(1) << 1 << "";
        QTest::newRow("English remembered") << QVariant(0) << 0 << " Exit ";
        QTest::newRow("out of range") << QVariant(7) << -1 << " Exit ";
        QTest::newRow("garbage") << QVariant("polski") << -1 << " Exit ";
    }
    void startupStateAndLanguage() {
        QFETCH(QVariant, stored);
        QFETCH(int, language);
        QFETCH(QString, exitTooltip);
        if (stored.isValid()) {
            QSettings settings;
            settings.setValue("InterfaceLanguage", stored);
            settings.sync();
        }
        TestProgram t;
        t.state().CurrentTopic = 5;
        t.state().ProgressToReport = True;
        t.state().Progress.Visited[3] = True;
        t.state().Progress.BestQuiz[3] = 20;
        Shell shell;
        QWidget probe;
        t.program().tooltips.bind("IndexPage.Buttons(3)", &probe);
        shell.start();
        QCOMPARE(int(t.state().InterfaceLanguage), language);
        QCOMPARE(probe.toolTip(), exitTooltip);
        QCOMPARE(int(t.state().CurrentTopic), -1);
        QCOMPARE(int(t.state().ProgressToReport), 0);
        QCOMPARE(int(t.state().PagesMaximised), 0);
        QCOMPARE(int(t.state().MusicOn), -1);
        QCOMPARE(int(t.state().Progress.Visited[3]), 0);
        QCOMPARE(int(t.state().Progress.BestQuiz[3]), -1);
        const QSize screen = twips::screenSize();
        QCOMPARE(int(t.state().WindowLeft), int(std::lround((screen.width() - 13995) / 2.0)));
        QCOMPARE(int(t.state().WindowTop), int(std::lround((screen.height() - 11100) / 2.0)));
    }

    void languageIsRememberedOnlyForValidCodes() {
        language::remember(2);
        QCOMPARE(language::readRemembered(), 2);
        language::remember(9);
        language::remember(-1);
        QCOMPARE(language::readRemembered(), 2);
    }

    void placementInItsThreeStates() {
        TestProgram t;
        Shell shell;
        shell.start();
        IndexPage* index = shell.index();
        t.state().WindowLeft = 600;
        t.state().WindowTop = 300;
        index->show();

        index->setWindowState(Qt::WindowMaximized);
        QTRY_COMPARE(int(t.state().PagesMaximised), -1);
        QCOMPARE(twips::left(index->panel()), (twips::width(index) - 14020) / 2 / 15 * 15);

        index->setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        QCOMPARE(int(t.state().PagesMaximised), -1);

        index->setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(int(t.state().PagesMaximised), 0);
        QCOMPARE(index->panel()->pos(), QPoint(0, 0));
        QCOMPARE(index->pos(), twips::point(600, 300));
        QCOMPARE(index->size(), twips::size(14010, 10005));

        // A window dragged elsewhere snaps back at its next resize.
        index->move(10, 10);
        index->resize(300, 300);
        QCOMPARE(index->pos(), twips::point(600, 300));
        QCOMPARE(index->size(), twips::size(14010, 10005));
    }

    void returnToIndexFollowsTheLastState() {
        TestProgram t;
        Shell shell;
        shell.start();
        IndexPage* index = shell.index();
        t.state().PagesMaximised = True;
        placement::returnToIndex(index);
        QVERIFY(index->isVisible());
        QVERIFY(index->windowState() & Qt::WindowMaximized);
        t.state().PagesMaximised = False;
        placement::returnToIndex(index);
        QVERIFY(!(index->windowState() & Qt::WindowMaximized));
        index->timerSetup().start();
        t.clock.advance(20);
        QVERIFY(!index->timerSetup().enabled());
        QCOMPARE(index->pos(), twips::point(t.state().WindowLeft, t.state().WindowTop));
    }

    void exitWithNothingToReportEndsAtOnce_data() {
        QTest::addColumn<int>("progressToReport");
        QTest::newRow("no topic opened") << 0;
        QTest::newRow("record already printed") << 0;
    }
    void exitWithNothingToReportEndsAtOnce() {
        QFETCH(int, progressToReport);
        TestProgram t;
        Shell shell;
        shell.start();
        t.state().ProgressToReport = int16_t(progressToReport);
        t.program().music().arm();
        t.clock.advance(20);
        ExitProgram(false);
        QCOMPARE(t.terminations, 1);
        QVERIFY(!shell.messages()->isVisible());
        QCOMPARE(t.sound.names().last(), QStringLiteral("<stop>"));
        // No timer fires after the end.
        const auto heard = t.sound.events.size();
        t.clock.advance(100000);
        QCOMPARE(t.sound.events.size(), heard);
    }

    void exitPromptTooltips_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("fromClose");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("English, Sortir") << 0 << false << " Do you want to print a report? ";
        QTest::newRow("English, close box") << 0 << true << "Do you want to print a report?";
        QTest::newRow("German, Sortir") << 2 << false << " Möchtest du einen \n Fortschrittsbericht ausdrucken? ";
        QTest::newRow("German, close box") << 2 << true << "Möchtest du einen\nFortschrittsbericht ausdrucken?";
        QTest::newRow("Spanish, Sortir") << 3 << false << " ¿Quiere imprimir un informe? ";
        QTest::newRow("Spanish, close box") << 3 << true << "¿Quiere imprimir un informe?";
        QTest::newRow("French") << 1 << false << "";
        QTest::newRow("Polish") << 4 << true << "";
        QTest::newRow("none chosen") << -1 << false << "";
    }
    void exitPromptTooltips() {
        QFETCH(int, language);
        QFETCH(bool, fromClose);
        QFETCH(QString, tooltip);
        TestProgram t;
        Shell shell;
        shell.start();
        t.state().InterfaceLanguage = int16_t(language);
        t.state().ProgressToReport = True;
        ExitProgram(fromClose);
        MessagesDialog* prompt = shell.messages();
        QVERIFY(prompt->isVisible());
        QCOMPARE(prompt->question()->text(), QStringLiteral("Veux-tu imprimer un\nbulletin de ton progrès?"));
        QCOMPARE(prompt->question()->toolTip(), tooltip);
        QCOMPARE(t.terminations, 0);
        QTest::mouseClick(prompt->noButton(), Qt::LeftButton);
        QCOMPARE(t.terminations, 1);
    }

    void exitPromptYesPrintsThenEnds() {
        TestProgram t;
        Shell shell;
        shell.start();
        t.state().ProgressToReport = True;
        QStringList steps;
        std::function<void()> finishPrinting;
        t.program().printWorkRecord = [&](std::function<void()> done) {
            steps << "print";
            finishPrinting = done;
        };
        ExitProgram(true);
        QTest::mouseClick(shell.messages()->yesButton(), Qt::LeftButton);
        QCOMPARE(int(t.state().MessageAnswer), -1);
        QCOMPARE(steps, QStringList{"print"});
        QCOMPARE(t.terminations, 0);  // still printing (the name box, the print dialog)
        finishPrinting();
        QCOMPARE(t.terminations, 1);
    }

    void closingTheIndexRunsTheExit() {
        TestProgram t;
        Shell shell;
        shell.start();
        shell.index()->show();
        t.state().ProgressToReport = True;
        shell.index()->close();
        QVERIFY(shell.index()->isVisible());  // refused: the exit prompt is up instead
        QVERIFY(shell.messages()->isVisible());
        QCOMPARE(shell.messages()->question()->toolTip(), QString());  // language -1
        QTest::mouseClick(shell.messages()->noButton(), Qt::LeftButton);
        QCOMPARE(t.terminations, 1);
    }

    void startsWithoutContentFolders() {
        TestProgram t(false);
        Shell shell;
        shell.start();
        t.clock.advance(8000);
        QVERIFY(shell.splash()->commandButton()->isVisible());
        QVERIFY(t.sound.events.at(0).alert);  // no Music.wav: the alert, never a hang
        QTest::mouseClick(shell.splash()->commandButton(), Qt::LeftButton);
        QVERIFY(shell.index()->isVisible());
        QVERIFY(!shell.index()->picture1()->hasPicture());
    }
};

PARLAVISTA_TEST(ShellTest)
#include "ShellTest.moc"
