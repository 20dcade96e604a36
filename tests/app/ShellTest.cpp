// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the splash sequence, window placement and the ways out of the program.
#include <QFontMetricsF>
#include <QPainter>
#include <QSettings>
#include <QTest>
#include <QWindow>

#include "app/Controls.h"
#include "app/Exit.h"
#include "app/Language.h"
#include "app/MessagesDialog.h"
#include "app/Splash.h"
#include "app/Twips.h"
#include "app/WindowPlacement.h"
#include "index/IndexPage.h"
#include "index/Shell.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

// Qt Test slots for the program shell: the splash titles and their timing, when the hidden windows
// are made, start-up state and remembered language, placement of the index window, and every way
// of ending the program, all run against a TestProgram whose manual clock drives the timers.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test, so a language stored by startupStateAndLanguage never leaks into a
    // later test; closingTheIndexRunsTheExit relies on this to expect language -1.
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
            // Builds a five-character string, one character per control: labels 0 to 3, then the
            // command button. For example "11100" means the first three labels show and the fourth
            // label and the button do not.
            for (int i = 0; i < 4; ++i) v += splash->label(i)->isVisible() ? '1' : '0';
            return v + (splash->commandButton()->isVisible() ? '1' : '0');
        };
        // The times must be in ascending order, because each step advances the clock by the
        // difference from now. Each pair pins an edge to the millisecond: label 0 is still hidden
        // at 2769 and shows at 2770, and label 1 shows at 3870. Label 2 is up by 4970. Label 3 and
        // the button appear together at 7190.
        const std::pair<qint64, QString> steps[] = {{2769, "00000"}, {2770, "10000"}, {3869, "10000"},
                                                    {3870, "11000"}, {4970, "11100"}, {7189, "11100"},
                                                    {7190, "11111"}, {60000, "11111"}};
        for (const auto& [time, expected] : steps) {
            // The manual clock only moves forward and is cumulative. At the first step it advances
            // 2769 from 0, and at the second it advances 1 more.
            t.clock.advance(time - t.clock.now());
            QCOMPARE(visible(), expected);
        }
        // The music started during the splash, 40 ms after it was shown.
        QCOMPARE(t.sound.events.at(0).name, QStringLiteral("Music.wav"));
        // This is the same 40 ms at which hiddenWindowsAreMadeByTheSetupTimerAtTheLatest hears the
        // music: the setup timer fires at 20 ms and the music follows 20 ms later.
        QCOMPARE(t.sound.events.at(0).time, qint64(40));

        QTest::mouseClick(splash->commandButton(), Qt::LeftButton);
        QVERIFY(!splash->isVisible());
        QVERIFY(shell.index()->isVisible());
        QCOMPARE(shell.index()->windowTitle(), QStringLiteral("Parlavista"));
        // After the button click, the splash's counter must read 0.
        QCOMPARE(splash->counter(), 0);
    }

    // The index and its prompts are made once the splash has been painted, and at the latest when
    // its setup timer fires, before the music is armed; the name box and Help only on first use.
    void hiddenWindowsAreMadeByTheSetupTimerAtTheLatest() {
        TestProgram t;
        Shell shell;
        shell.start();
        // start() only queues the paint. Without processEvents no paint has happened, and with the
        // clock still at 0 the setup timer has not fired either.
        QVERIFY(t.program().indexWindow.isNull());  // nothing painted yet: the event loop has not run
        t.clock.advance(19);
        QVERIFY(t.program().indexWindow.isNull());
        // The step from 19 ms to 20 ms is where the setup timer fires and makes the index and the
        // prompt dialog.
        t.clock.advance(1);
        QVERIFY(!t.program().indexWindow.isNull());
        QVERIFY(t.program().messages);
        QVERIFY(!t.program().indexWindow->isVisible());
        QCOMPARE(int(t.state().MusicOn), -1);
        t.clock.advance(20);
        QCOMPARE(t.sound.names(), QStringList{"Music.wav"});
        // Even after every title and the button are shown, the name box and Help are still not
        // made.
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
        // The timer does not make a second index: the window made at paint time is the one the
        // shell hands out.
        QCOMPARE(t.program().indexWindow.data(), static_cast<QWidget*>(shell.index()));
    }

    void splashIsCentredOnTheScreen() {
        TestProgram t;
        Shell shell;
        shell.start();
        const QSize screen = twips::screenSize();
        // The left edge in twips is the centred position rounded down to a multiple of 15. For
        // example, a 20000-twip-wide screen gives (20000 − 6390) / 2 = 6805, and 6805 / 15 * 15 =
        // 6795.
        QCOMPARE(twips::left(shell.splash()), (screen.width() - 6390) / 2 / 15 * 15);
        QCOMPARE(shell.splash()->size(), twips::size(6390, 4650));
    }

    // Each row gives the value stored under InterfaceLanguage, the language start() should adopt,
    // and the tooltip the probe should get. The French row expects an empty tooltip. Both an
    // out-of-range code and a non-number fall back to -1, like nothing stored.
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
        // A row with an invalid QVariant writes nothing, so the settings stay as init() cleared
        // them.
        if (stored.isValid()) {
            QSettings settings;
            settings.setValue("InterfaceLanguage", stored);
            settings.sync();
        }
        TestProgram t;
        // The state is dirtied before start() so that the checks below prove start() resets each
        // of these fields.
        t.state().CurrentTopic = 5;
        t.state().ProgressToReport = True;
        t.state().Progress.Visited[3] = True;
        t.state().Progress.BestQuiz[3] = 20;
        Shell shell;
        QWidget probe;
        // The probe is bound under the exit button's tooltip key before start(), so it receives
        // whatever tooltip the chosen language sets.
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
        // The shared position centres the 13995 × 11100 window, with lround rounding halves away
        // from zero. On a 1920 × 1080 screen (28800 × 16200 twips) this gives (28800 − 13995) / 2
        // = 7402.5, which rounds to 7403, and (16200 − 11100) / 2 = 2550.
        QCOMPARE(int(t.state().WindowLeft), int(std::lround((screen.width() - 13995) / 2.0)));
        QCOMPARE(int(t.state().WindowTop), int(std::lround((screen.height() - 11100) / 2.0)));
    }

    void languageIsRememberedOnlyForValidCodes() {
        language::remember(2);
        QCOMPARE(language::readRemembered(), 2);
        // Codes 9 and -1 are not stored, so the reading stays at the 2 remembered before.
        language::remember(9);
        language::remember(-1);
        QCOMPARE(language::readRemembered(), 2);
    }

    void placementInItsThreeStates() {
        TestProgram t;
        Shell shell;
        shell.start();
        IndexPage* index = shell.index();
        // The shared position is set before show() so that the normal-state checks below can
        // compare against known values.
        t.state().WindowLeft = 600;
        t.state().WindowTop = 300;
        index->show();

        index->setWindowState(Qt::WindowMaximized);
        // The window-state change reaches the index through events, so the check waits for
        // PagesMaximised to become -1 (True).
        QTRY_COMPARE(int(t.state().PagesMaximised), -1);
        // When maximised, the 14020-twip panel is centred horizontally in the window, and its left
        // edge is rounded down to a multiple of 15.
        QCOMPARE(twips::left(index->panel()), (twips::width(index) - 14020) / 2 / 15 * 15);

        index->setWindowState(Qt::WindowMinimized);
        // Minimising leaves PagesMaximised as it was, so a later restore still knows the window
        // was last maximised.
        QCoreApplication::processEvents();
        QCOMPARE(int(t.state().PagesMaximised), -1);

        index->setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(int(t.state().PagesMaximised), 0);
        // In the normal state the panel sits at the origin, and the window takes the shared
        // position and the fixed 14010 × 10005 size.
        QCOMPARE(index->panel()->pos(), QPoint(0, 0));
        QCOMPARE(index->pos(), twips::point(600, 300));
        QCOMPARE(index->size(), twips::size(14010, 10005));

        // A window dragged elsewhere snaps back at its next resize.
        index->move(10, 10);
        // The move alone is not undone; the resize that follows puts back both the position and
        // the size.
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
        // returnToIndex shows the index maximised or normal according to PagesMaximised.
        placement::returnToIndex(index);
        QVERIFY(index->isVisible());
        QVERIFY(index->windowState() & Qt::WindowMaximized);
        t.state().PagesMaximised = False;
        placement::returnToIndex(index);
        QVERIFY(!(index->windowState() & Qt::WindowMaximized));
        // The setup timer fires after 20 ms, turns itself off and moves the window to the shared
        // position.
        index->timerSetup().start();
        t.clock.advance(20);
        QVERIFY(!index->timerSetup().enabled());
        QCOMPARE(index->pos(), twips::point(t.state().WindowLeft, t.state().WindowTop));
    }

    // Both rows use ProgressToReport 0, so they differ only in name.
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
        // The music is armed and given 20 ms, so that a sound is playing when the exit has to stop
        // it.
        t.program().music().arm();
        t.clock.advance(20);
        // With nothing to report, ExitProgram ends the program at once without showing the prompt.
        ExitProgram(false);
        QCOMPARE(t.terminations, 1);
        QVERIFY(!shell.messages()->isVisible());
        QCOMPARE(t.sound.names().last(), QStringLiteral("<stop>"));
        // No timer fires after the end.
        const auto heard = t.sound.events.size();
        // A long advance records no new sound events, which shows that no timer is left running
        // after termination.
        t.clock.advance(100000);
        QCOMPARE(t.sound.events.size(), heard);
    }

    void exitPromptTooltips_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("fromClose");
        QTest::addColumn<QString>("tooltip");
        // The argument false (the Sortir rows) gives a tooltip padded with spaces, and for German
        // a " \n " break. The argument true (close box) gives the bare text. French, code 4 and -1
        // all give an empty tooltip.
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
        // The question text is the same French sentence for every language; only the tooltip
        // changes.
        QCOMPARE(prompt->question()->text(), QStringLiteral("Veux-tu imprimer un\nbulletin de ton progrès?"));
        QCOMPARE(prompt->question()->toolTip(), tooltip);
        // The program waits on the prompt and ends only when No is clicked.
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
        // Printing is replaced by a recorder that keeps the completion callback instead of calling
        // it. The program must not end until that callback runs.
        t.program().printWorkRecord = [&](std::function<void()> done) {
            steps << "print";
            finishPrinting = done;
        };
        ExitProgram(true);
        QTest::mouseClick(shell.messages()->yesButton(), Qt::LeftButton);
        // After Yes, MessageAnswer holds -1.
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
        // The close is refused while there is progress to report, and the exit prompt opens in its
        // place.
        shell.index()->close();
        QVERIFY(shell.index()->isVisible());  // refused: the exit prompt is up instead
        QVERIFY(shell.messages()->isVisible());
        QCOMPARE(shell.messages()->question()->toolTip(), QString());  // language -1
        QTest::mouseClick(shell.messages()->noButton(), Qt::LeftButton);
        QCOMPARE(t.terminations, 1);
    }

    // Closing the splash through the window system before "Commencer" ends the program: with the
    // index still hidden there would be no window left to go on with.
    // The product name comes in three parts, and once all three show it reads as one word: as
    // drawn, the parts leave no gap and no overlap between them, and the name stays on the splash.
    void theSplashNameReadsAsOneWord() {
        TestProgram t;
        Shell shell;
        shell.start();
        Titles* splash = shell.splash();
        // By 5000 ms labels 0 to 2 are shown (from 4970 on, per splashShowsItsTitlesOnTime), so
        // the whole name is on the splash.
        t.clock.advance(5000);
        CaptionLabel* first = splash->label(0);
        QCOMPARE(first->pos(), twips::point(960, 120));
        QString name;
        for (int i = 0; i < 3; ++i) {
            CaptionLabel* part = splash->label(i);
            QVERIFY(part->isVisible());
            QCOMPARE(part->y(), first->y());
            QVERIFY(splash->rect().contains(part->geometry()));
            if (i > 0) {
                // Each part must start where the text of the parts before it ends. That point is
                // the first label's x plus the advance of that text in this part's font, and it
                // must be within half a pixel.
                const qreal end = first->x() + QFontMetricsF(part->font(), part).horizontalAdvance(name);
                QVERIFY2(qAbs(part->x() - end) <= 0.5, qPrintable(part->caption()));
            }
            name += part->caption();
        }
        QCOMPARE(name, QStringLiteral("PARLAVISTA"));

        // The drawn title against the same name drawn in one piece with the same font: the same
        // width of ink, and no space between two letters wider than the word's own.
        const QImage drawn =
            splash->grab(QRect(first->pos(), QSize(splash->width() - first->x(), first->height()))).toImage();
        // The reference image has the same size and device pixel ratio as the grab, so both are
        // measured in the same physical pixel columns.
        QImage whole(drawn.size(), QImage::Format_RGB32);
        whole.setDevicePixelRatio(drawn.devicePixelRatio());
        whole.fill(Qt::blue);
        {
            QPainter painter(&whole);
            painter.setFont(first->font());
            painter.setPen(Qt::yellow);
            painter.drawText(QRect(0, 0, splash->width() - first->x(), first->height()),
                             Qt::AlignLeft | Qt::AlignVCenter, name);
        }
        // Counts a column as inked when any pixel has red and green above 128 and blue below 128.
        // That matches the yellow pen, not the blue fill.
        const auto ink = [](const QImage& image) {
            // The columns with yellow in them: where the ink starts and ends, and the widest run
            // of empty columns between two inked ones.
            int from = -1, to = -1, widestGap = 0, gap = 0;
            for (int x = 0; x < image.width(); ++x) {
                bool inked = false;
                for (int y = 0; y < image.height() && !inked; ++y) {
                    const QColor c = image.pixelColor(x, y);
                    inked = c.red() > 128 && c.green() > 128 && c.blue() < 128;
                }
                if (!inked) {
                    ++gap;
                    continue;
                }
                // Empty columns before the first ink are never counted as a gap, and trailing
                // empty columns never count either, because the gap is taken only when an inked
                // column follows. For example, ink in columns 2, 3 and 7 gives from 2, width 5 and
                // widest gap 3.
                if (from < 0)
                    from = x;
                else
                    widestGap = std::max(widestGap, gap);
                to = x;
                gap = 0;
            }
            return std::array<int, 3>{from, to - from, widestGap};
        };
        const auto [drawnFrom, drawnWidth, drawnGap] = ink(drawn);
        const auto [wholeFrom, wholeWidth, wholeGap] = ink(whole);
        QVERIFY(drawnFrom >= 0 && wholeFrom >= 0);
        // The tolerance is one physical pixel, rounded up. For example, a device pixel ratio of
        // 1.5 allows 2.
        const int onePixel = qCeil(drawn.devicePixelRatio());
        QVERIFY2(qAbs(drawnWidth - wholeWidth) <= onePixel,
                 qPrintable(QStringLiteral("%1 against %2").arg(drawnWidth).arg(wholeWidth)));
        QVERIFY2(drawnGap <= wholeGap + onePixel,
                 qPrintable(QStringLiteral("%1 against %2").arg(drawnGap).arg(wholeGap)));
    }

    // The close times fall before the music (0), after it has started (1000), with labels 0 and 1
    // shown (4000), and after the button has appeared at 7190 (8000).
    void closingTheSplashEndsTheProgram_data() {
        QTest::addColumn<int>("afterMs");
        QTest::newRow("at once") << 0;
        QTest::newRow("with the music playing") << 1000;
        QTest::newRow("with two title parts shown") << 4000;
        QTest::newRow("with Commencer shown") << 8000;
    }
    void closingTheSplashEndsTheProgram() {
        QFETCH(int, afterMs);
        TestProgram t;
        Shell shell;
        shell.start();
        Titles* splash = shell.splash();
        t.clock.advance(afterMs);
        // A native window handle is needed in order to close the window the way the window system
        // does.
        QVERIFY(splash->windowHandle());
        // As the window manager does it: a close event from the window system.
        splash->windowHandle()->close();
        QCOMPARE(t.terminations, 1);
        QVERIFY(!splash->isVisible());
        QVERIFY(!shell.index()->isVisible());
        QVERIFY(!shell.messages()->isVisible());  // nothing to report yet: no prompt
        // Every sound stopped, and nothing else happens afterwards: no music, no titles.
        if (!t.sound.events.empty()) QCOMPARE(t.sound.names().last(), QStringLiteral("<stop>"));
        const auto heard = t.sound.events.size();
        // isVisibleTo(splash) reads the button's own visibility even though the splash is now
        // hidden. If it is unchanged after 100000 ms, the title timer was stopped.
        const bool buttonShown = splash->commandButton()->isVisibleTo(splash);
        t.clock.advance(100000);
        QCOMPARE(t.sound.events.size(), heard);
        QCOMPARE(splash->commandButton()->isVisibleTo(splash), buttonShown);
    }

    // The position shared by the index and the topic windows is centred on the screen and stays
    // on it, whatever the screen's size and place on the desktop; it never wraps.
    void sharedPositionOnScreensOfEverySize_data() {
        QTest::addColumn<QRect>("screenPx");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // 640 × 480 px is 9600 × 7200 twips. (9600 − 13995) / 2 = -2197.5 rounds to -2198, and
        // (7200 − 11100) / 2 = -1950, so the window overhangs every edge.
        QTest::newRow("640 x 480: overhangs every edge") << QRect(0, 0, 640, 480) << -2198 << -1950;
        QTest::newRow("933 x 740: exactly the window") << QRect(0, 0, 933, 740) << 0 << 0;
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << 683 << 210;
        QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << 2603 << 2130;
        QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << 7403 << 2550;
        QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << 21803 << 10650;
        QTest::newRow("5120 x 2880") << QRect(0, 0, 5120, 2880) << 31403 << 16050;
        // 5400 px is 81000 twips, and (81000 − 13995) / 2 = 33502.5 rounds to 33503, which is
        // above 32767, the largest value a signed 16-bit field holds.
        QTest::newRow("5400 x 3040: past 16 bits") << QRect(0, 0, 5400, 3040) << 33503 << 17250;
        QTest::newRow("6000 x 3375") << QRect(0, 0, 6000, 3375) << 38003 << 19763;
        QTest::newRow("7680 x 4320") << QRect(0, 0, 7680, 4320) << 50603 << 26850;
        QTest::newRow("15360 x 8640") << QRect(0, 0, 15360, 8640) << 108203 << 59250;
        // One pixel is 15 twips, so left = (15 − 13995) / 2 = -6990 and top = (15 − 11100) / 2 =
        // -5542.5, which rounds to -5543.
        QTest::newRow("1 x 1") << QRect(0, 0, 1, 1) << -6990 << -5543;
        // The screen's origin is added to the centred offset: 1920 px is 28800 twips, and 28800
        // plus the 7403 of an unshifted 1920-wide screen gives the expected left.
        QTest::newRow("primary screen right of another") << QRect(1920, 0, 1920, 1080) << 28800 + 7403 << 2550;
        QTest::newRow("primary screen left of and above another")
            << QRect(-2560, -1440, 2560, 1440) << -38400 + 12203 << -21600 + 5250;
    }
    void sharedPositionOnScreensOfEverySize() {
        QFETCH(QRect, screenPx);
        QFETCH(int, left);
        QFETCH(int, top);
        // The pixel rectangle is converted to twips component by component, and the expected
        // values are in those units.
        const QRect screen(twips::fromPx(screenPx.x()), twips::fromPx(screenPx.y()), twips::fromPx(screenPx.width()),
                           twips::fromPx(screenPx.height()));
        TestProgram t;
        placement::setSharedPosition(t.state(), screen);
        QCOMPARE(t.state().WindowLeft, left);
        QCOMPARE(t.state().WindowTop, top);
        // On the screen: along each axis, a window that fits lies wholly on it, a larger one
        // covers it.
        const auto onScreen = [](int start, int length, int screenStart, int screenLength) {
            const int end = start + length;
            const int screenEnd = screenStart + screenLength;
            return length <= screenLength ? start >= screenStart && end <= screenEnd
                                          : start <= screenStart && end >= screenEnd;
        };
        QVERIFY(onScreen(left, 13995, screen.x(), screen.width()));
        QVERIFY(onScreen(top, 11100, screen.y(), screen.height()));
        // The window goes where the position says, in pixels.
        Shell shell;
        shell.start();
        // start() reset the shared position to the centre of the real screen (see
        // startupStateAndLanguage), so it is set again for the screen under test.
        placement::setSharedPosition(t.state(), screen);
        shell.index()->show();
        shell.index()->applyPlacement();
        QCOMPARE(shell.index()->pos(), twips::point(left, top));
    }

    // Any position is brought back onto the screen: the nearest place where the window lies on
    // it (or, when larger than the screen, covers it).
    void positionsOffTheScreenComeBackToIt_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("expected");
        // With the span of 28800, the window fits, and the position is clamped to the range 0 to
        // 28800 − 13995 = 14805. One twip too far right (14806) comes back to 14805.
        QTest::newRow("far left") << -100000 << 28800 << 0;
        QTest::newRow("just left") << -1 << 28800 << 0;
        QTest::newRow("inside") << 5000 << 28800 << 5000;
        QTest::newRow("right edge") << 28800 - 13995 << 28800 << 28800 - 13995;
        QTest::newRow("overhanging right") << 28800 - 13994 << 28800 << 28800 - 13995;
        QTest::newRow("far right") << 1000000 << 28800 << 28800 - 13995;
        // A 9600 span is narrower than the window, so the allowed range flips to 9600 − 13995 =
        // -4395 up to 0. The position -2198 stays as it is, -100000 becomes -4395 and 100000
        // becomes 0.
        QTest::newRow("small screen, centred") << -2198 << 9600 << -2198;
        QTest::newRow("small screen, far left") << -100000 << 9600 << 9600 - 13995;
        QTest::newRow("small screen, far right") << 100000 << 9600 << 0;
    }
    void positionsOffTheScreenComeBackToIt() {
        QFETCH(int, position);
        QFETCH(int, span);
        QFETCH(int, expected);
        QCOMPARE(placement::clampToScreen(position, 0, span, 13995), expected);
        // Moving both the position and the screen start by 30000 moves the result by the same
        // amount.
        QCOMPARE(placement::clampToScreen(position + 30000, 30000, span, 13995), expected + 30000);
    }

    void startsWithoutContentFolders() {
        // Built with false, which as the test's name says means without the content folders.
        TestProgram t(false);
        Shell shell;
        shell.start();
        t.clock.advance(8000);
        QVERIFY(shell.splash()->commandButton()->isVisible());
        // The first sound event is the alert, and the titles still reach the button, so start-up
        // neither hangs nor fails for want of the music file.
        QVERIFY(t.sound.events.at(0).alert);  // no Music.wav: the alert, never a hang
        QTest::mouseClick(shell.splash()->commandButton(), Qt::LeftButton);
        QVERIFY(shell.index()->isVisible());
        QVERIFY(!shell.index()->picture1()->hasPicture());
    }
};

PARLAVISTA_TEST(ShellTest)
#include "ShellTest.moc"
