// SPDX-License-Identifier: GPL-3.0-or-later
// The index window: its layout, opening a topic step by step, the music button, Notes, Sortir and
// the close box.
#include <QTest>

#include "app/Controls.h"
#include "app/LingoSelector.h"
#include "app/MessagesDialog.h"
#include "app/PolishHint.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/FileNames.h"
#include "help/HelpWindow.h"
#include "index/FakePrintDevice.h"
#include "index/IndexPage.h"
#include "index/Pointer.h"
#include "index/Shell.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"

namespace {

// TestProgram t is declared before shell, so C++ builds the program before the Shell and destroys
// it after. The FakePrintDevice gets an empty PDF path, so it only records the print dialogs it is
// asked to show.
struct Started {
    TestProgram t;
    Shell shell{std::make_unique<FakePrintDevice>(QString())};
    // Every test then begins with the shell started and the index window visible.
    Started() {
        shell.start();
        shell.index()->show();
    }
    IndexPage* index() const { return shell.index(); }
};

}  // namespace

class IndexTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearTestSettings(); }

    void topicLabelsSitInTheirColumns_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("height");
        // Each entry is {topic, y in twips}, one table per column. The middle column has 13
        // labels, while the left has 11 and the right 12, so {-1, 0} pads the unused slots and the
        // loop skips them.
        const int columns[3][13][2] = {
            {{7, 1080},
             {1, 1770},
             {2, 2460},
             {4, 3120},
             {3, 3840},
             {0, 4530},
             {5, 5220},
             {6, 5910},
             {8, 6600},
             {9, 7305},
             {10, 8010},
             {-1, 0},
             {-1, 0}},
            {{11, 1080},
             {12, 1620},
             {13, 2160},
             {35, 2700},
             {14, 3240},
             {15, 3780},
             {16, 4320},
             {17, 5235},
             {18, 5760},
             {19, 6345},
             {20, 6900},
             {21, 7440},
             {22, 8010}},
            {{24, 1080},
             {23, 1680},
             {32, 2340},
             {25, 2970},
             {28, 3600},
             {29, 4200},
             {26, 4860},
             {33, 5490},
             {34, 6120},
             {30, 6720},
             {31, 7380},
             {27, 8010},
             {-1, 0}},
        };
        // This is the left edge of each column in twips, the same x that the column headings use.
        const int x[3] = {1200, 5520, 9720};
        for (int c = 0; c < 3; ++c) {
            for (const auto& [topic, y] : columns[c]) {
                if (topic < 0) continue;
                // Every label is 390 twips tall except topic 14 at 375 and topic 16 at 750. For
                // example, the first row becomes "topic 7" with x 1200, y 1080 and height 390.
                const int height = topic == 14 ? 375 : topic == 16 ? 750 : 390;
                QTest::addRow("topic %d", topic) << topic << x[c] << y << height;
            }
        }
    }
    void topicLabelsSitInTheirColumns() {
        QFETCH(int, topic);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, height);
        TestProgram t;
        IndexPage index;
        // pageSelector is indexed by topic number, not by the label's place on the screen.
        CaptionLabel* label = index.pageSelector(topic);
        QCOMPARE(label->objectName(), QStringLiteral("PageSelector(%1)").arg(topic));
        QCOMPARE(label->parentWidget(), index.picture1());
        QCOMPARE(label->geometry(), twips::rect(x, y, 2955, height));
        QCOMPARE(label->text(), content::topic(topic).indexCaption);
        QCOMPARE(label->textColor(), QColor(0, 0, 255));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 255, 255));
        QVERIFY(label->autoFillBackground());
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        QCOMPARE(label->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(label->font().pixelSize(), 16);
    }

    void theRestOfTheWindow() {
        TestProgram t;
        IndexPage index;
        QCOMPARE(index.windowTitle(), QStringLiteral("Parlavista"));
        QCOMPARE(index.palette().color(QPalette::Window), QColor(155, 215, 164));
        // The picture covers the whole window, and the topic labels are its children, so their
        // geometry is relative to it.
        QCOMPARE(index.picture1()->geometry(), twips::rect(0, 0, 13995, 9999));
        QCOMPARE(index.pageSelector(16)->text(), QStringLiteral("    Les saisons, les mois,   les jours et les dates"));
        const char16_t* headings[3] = {u"La maison et la famille", u"L'éducation et les loisirs", u"On sort"};
        const int headingX[3] = {1200, 5520, 9720};
        for (int i = 0; i < 3; ++i) {
            CaptionLabel* heading = index.heading(i);
            QCOMPARE(heading->objectName(), QStringLiteral("Label1(%1)").arg(i));
            QCOMPARE(heading->text(), QString::fromUtf16(headings[i]));
            QCOMPARE(heading->geometry(), twips::rect(headingX[i], 480, 2955, 255));
            QCOMPARE(heading->textColor(), QColor(0, 0, 128));
            QCOMPARE(heading->font().family(), QStringLiteral("Arial"));
            QVERIFY(heading->font().bold());
            QVERIFY(!heading->autoFillBackground());
        }
        const char* captions[4] = {"Musique", "Bulletin", "Notes", "Sortir"};
        // The buttons are numbered in a different order from their left-to-right places: Musique
        // 1200, Notes 4465, Bulletin 7730, Sortir 10980.
        const int buttonX[4] = {1200, 7730, 4465, 10980};
        for (int i = 0; i < 4; ++i) {
            Button* button = index.button(i);
            QCOMPARE(button->objectName(), QStringLiteral("Buttons(%1)").arg(i));
            QCOMPARE(button->text(), QLatin1String(captions[i]));
            QCOMPARE(button->geometry(), twips::rect(buttonX[i], 9360, 1695, 600));
            QCOMPARE(button->palette().color(QPalette::Button), QColor(192, 192, 192));
            QCOMPARE(button->isEnabled(), i != 1);  // "Bulletin" starts disabled
        }
        // Only these eight topics have a Polish label, given as {topic, width, height} in twips,
        // and every one starts hidden.
        const int sizes[8][3] = {{0, 960, 285},  {6, 1050, 270}, {14, 1395, 285}, {16, 2970, 300},
                                 {17, 585, 270}, {19, 660, 285}, {24, 1140, 285}, {25, 1605, 300}};
        for (const auto& [topic, width, height] : sizes) {
            PictureBox* picture = index.polishLabel(topic);
            QVERIFY(picture);
            QCOMPARE(picture->objectName(), QStringLiteral("PolishLabel(%1)").arg(topic));
            QCOMPARE(picture->size(), twips::size(width, height));
            QVERIFY(picture->isHidden());
        }
        // Topic 1 has no Polish label, so polishLabel returns null for it.
        QVERIFY(!index.polishLabel(1));
        // A value of -1 means that no topic is under the pointer.
        QCOMPARE(index.hoverTopic(), -1);
    }

    void polishPicturesComeFromTheContentFolder() {
        TestProgram t;
        // The picture is read from Pictures/Hints/PolishTitle<topic>.gif in the test's content
        // folder, and its size comes from the file: 190 by 18.
        t.writeFile("Pictures/Hints/PolishTitle16.gif", TestProgram::png(190, 18));
        IndexPage index;
        QVERIFY(index.polishLabel(16)->hasPicture());
        QCOMPARE(index.polishLabel(16)->pictureSize(), QSize(190, 18));
        QVERIFY(!index.polishLabel(0)->hasPicture());  // missing: an empty box, no failure
    }

    void openTopicRunsItsStepsInOrder() {
        Started s;
        AppState& state = s.t.state();
        IndexPage* index = s.index();
        // Language 4 gives translated captions, so the tooltip change after the opening can be
        // checked.
        state.InterfaceLanguage = 4;
        // After 40 ms the start-up music is playing, so the test can prove that opening a topic
        // stops it.
        s.t.clock.advance(40);  // the music plays
        QVERIFY(s.t.clock.running(&s.t.program().music().timer()));
        // A Polish hint is pending when the topic is opened.
        movePointer(index->pageSelector(6), 300, 60);
        QVERIFY(s.t.clock.running(&index->hint().timer()));

        QStringList seen;
        // The opener is replaced by a lambda that takes the place of showing the page and checks
        // the state at that moment, between the earlier and later steps.
        index->setTopicOpener([&](int t) {
            // Steps 1 to 4 are done, steps 6 to 11 are still to come.
            QCOMPARE(t, 6);
            // Flags here use -1 for true and 0 for false, as MusicOn and ProgressToReport show
            // elsewhere.
            QCOMPARE(int(state.Progress.Visited[6]), -1);
            QCOMPARE(int(state.CurrentTopic), 6);
            QVERIFY(!s.t.clock.running(&s.t.program().music().timer()));
            QCOMPARE(index->cursor().shape(), Qt::WaitCursor);
            // Only the opened label turns green; the default text colour is blue (0, 0, 255).
            QCOMPARE(index->pageSelector(6)->textColor(), QColor(0, 128, 0));
            QCOMPARE(index->button(3)->toolTip(), QStringLiteral(" Exit "));
            QVERIFY(!index->button(1)->isEnabled());
            QCOMPARE(int(state.ProgressToReport), 0);
            QVERIFY(s.t.clock.running(&index->hint().timer()));
            QVERIFY(index->isVisible());
            seen << "open";
        });
        index->OpenTopic(6);
        QCOMPARE(seen, QStringList{"open"});
        QCOMPARE(index->button(3)->toolTip(), QStringLiteral(" Koniec "));  // Polish table
        QVERIFY(index->button(1)->isEnabled());
        // This flag is raised only after the opener returns, which is why it still read 0 inside
        // the opener.
        QCOMPARE(int(state.ProgressToReport), -1);
        QCOMPARE(index->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!s.t.clock.running(&index->hint().timer()));
        // Only after the clock runs on do the Polish label and the index turn out hidden.
        s.t.clock.advance(1000);
        QVERIFY(index->polishLabel(6)->isHidden());
        QVERIFY(!index->isVisible());
        // The other labels keep their colour.
        QCOMPARE(index->pageSelector(5)->textColor(), QColor(0, 0, 255));
    }

    void openingTheSameTopicTwice() {
        Started s;
        s.index()->setTopicOpener([](int) {});
        for (int i = 0; i < 2; ++i) {
            // The flag is reset on each pass, so the second opening must raise it again instead of
            // relying on the first.
            s.t.state().ProgressToReport = 0;
            s.index()->show();
            s.index()->OpenTopic(21);
            QCOMPARE(int(s.t.state().Progress.Visited[21]), -1);
            QCOMPARE(int(s.t.state().ProgressToReport), -1);
            QCOMPARE(s.index()->pageSelector(21)->textColor(), QColor(0, 128, 0));
        }
    }

    void aLeftClickOnALabelOpensTheTopicPage() {
        Started s;
        s.t.clock.advance(40);
        // The music sound is cleared, so the only sound left to check is the topic's welcome
        // sound.
        s.t.sound.clear();
        // A right click is ignored, and only the left button opens the page.
        QTest::mouseClick(s.index()->pageSelector(2), Qt::RightButton);
        QVERIFY(s.index()->isVisible());
        QTest::mouseClick(s.index()->pageSelector(2), Qt::LeftButton);
        QVERIFY(!s.index()->isVisible());
        TopicPage* page = TopicPages::current().existing(2);
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QCOMPARE(s.t.sound.names(), QStringList{content::welcomeSoundName(2)});
        QCOMPARE(int(s.t.state().CurrentTopic), 2);
        // The music stays off while the page is up.
        s.t.clock.advance(60000);
        QCOMPARE(s.t.sound.names(), QStringList{content::welcomeSoundName(2)});
    }

    void aMaximisedIndexOpensAMaximisedPage() {
        Started s;
        s.index()->setWindowState(Qt::WindowMaximized);
        // QTRY_COMPARE retries because PagesMaximised is updated from the window state change,
        // which can arrive after the setWindowState call.
        QTRY_COMPARE(int(s.t.state().PagesMaximised), -1);
        s.index()->OpenTopic(13);
        TopicPage* page = TopicPages::current().existing(13);
        QVERIFY(page);
        QVERIFY(page->windowState() & Qt::WindowMaximized);
        QVERIFY(!s.index()->isVisible());
    }

    void musicButtonSwitchesTheMusic() {
        Started s;
        s.t.clock.advance(40);
        QCOMPARE(s.t.sound.names(), QStringList{"Music.wav"});
        QTest::mouseClick(s.index()->button(0), Qt::LeftButton);
        QCOMPARE(int(s.t.state().MusicOn), 0);
        QCOMPARE(s.t.sound.names().last(), QStringLiteral("<stop>"));
        s.t.clock.advance(100000);
        QCOMPARE(s.t.sound.names(), (QStringList{"Music.wav", "<stop>"}));

        s.t.sound.clear();
        // After the click the music restarts at on + 20 and repeats every 35600 ms. Advancing
        // 35620 ms reaches the second start exactly: 20 + 35600.
        const qint64 on = s.t.clock.now();
        QTest::mouseClick(s.index()->button(0), Qt::LeftButton);
        QCOMPARE(int(s.t.state().MusicOn), -1);
        s.t.clock.advance(35620);
        QCOMPARE(s.t.sound.names(), (QStringList{"Music.wav", "Music.wav"}));
        QCOMPARE(s.t.sound.events[0].time, on + 20);
        QCOMPARE(s.t.sound.events[1].time, on + 20 + 35600);
    }

    void notesOpensHelp() {
        Started s;
        s.t.state().InterfaceLanguage = 0;
        QTest::mouseClick(s.index()->button(2), Qt::LeftButton);
        HelpWindow* help = s.shell.help();
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowModality(), Qt::ApplicationModal);
        // 20 ms lets the help window fill in its page and title.
        s.t.clock.advance(20);
        QCOMPARE(help->helpPage(), 0);
        QCOMPARE(help->helpTitle()->text(), QStringLiteral("Parlavista"));
        // The music keeps playing behind Help.
        QVERIFY(s.t.clock.running(&s.t.program().music().timer()));
    }

    void notesAsksForALanguageFirst() {
        Started s;
        // InterfaceLanguage is left as the cleared settings give it, and the help window then
        // shows its language selector instead of a page.
        QTest::mouseClick(s.index()->button(2), Qt::LeftButton);
        s.t.clock.advance(20);
        QVERIFY(s.shell.help()->lingoSelector()->isVisible());
    }

    void sortirAndTheCloseBoxLeaveThroughTheExit_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<QString>("tooltip");
        // Sortir's tooltip is padded with spaces while the close box's is not, which tells the two
        // paths apart.
        QTest::newRow("Sortir") << false << " Do you want to print a report? ";
        QTest::newRow("close box") << true << "Do you want to print a report?";
    }
    void sortirAndTheCloseBoxLeaveThroughTheExit() {
        QFETCH(bool, closeBox);
        QFETCH(QString, tooltip);
        Started s;
        s.t.state().InterfaceLanguage = 0;
        s.index()->setTopicOpener([](int) {});
        // Opening a topic with a no-op opener raises ProgressToReport, so leaving has something to
        // report and asks about printing.
        s.index()->OpenTopic(0);
        s.index()->show();
        if (closeBox) {
            s.index()->close();
        } else {
            QTest::mouseClick(s.index()->button(3), Qt::LeftButton);
        }
        // The index stays up while the question is on screen, whether it was Sortir or the close
        // box that asked to leave.
        QVERIFY(s.index()->isVisible());
        QVERIFY(s.shell.messages()->isVisible());
        QCOMPARE(s.shell.messages()->question()->toolTip(), tooltip);
        // Answering No ends the program once, without printing.
        QTest::mouseClick(s.shell.messages()->noButton(), Qt::LeftButton);
        QCOMPARE(s.t.terminations, 1);
    }

    void sortirWithNothingToReportEndsAtOnce() {
        Started s;
        // No topic was opened, so there is nothing to report and the program ends without asking.
        QTest::mouseClick(s.index()->button(3), Qt::LeftButton);
        QCOMPARE(s.t.terminations, 1);
        QVERIFY(!s.shell.messages()->isVisible());
    }
};

PARLAVISTA_TEST(IndexTest)
#include "IndexTest.moc"
