// SPDX-License-Identifier: GPL-3.0-or-later
// The Polish text pictures shown near the pointer: on the index's eight topic labels, on the name
// box's question and on the Help window's "Next" button.
#include <QTest>

#include "app/Controls.h"
#include "app/PolishHint.h"
#include "app/Twips.h"
#include "help/HelpWindow.h"
#include "index/FakePrintDevice.h"
#include "index/GetNameDialog.h"
#include "index/IndexPage.h"
#include "index/Pointer.h"
#include "index/Shell.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {

// One running program per test. The shell is started before the interface language is written into
// the state, and only the index window is shown. The tests that expect pictures pass 4;
// neverShownInOtherLanguages passes -1 through 3.
struct Started {
    TestProgram t;
    Shell shell{std::make_unique<FakePrintDevice>(QString())};
    explicit Started(int language) {
        shell.start();
        t.state().InterfaceLanguage = int16_t(language);
        shell.index()->show();
    }

    // "IndexPage/PageSelector(0)", "GetName/Label1", "Help/ComNext", or a window by its name.
    QWidget* widget(const QString& path) const {
        // The part before the first slash picks the window, and everything after it names the
        // child. For example, "IndexPage/PageSelector(0)" gives "IndexPage" and "PageSelector(0)",
        // while "GetName" alone leaves the child empty.
        const QString window = path.section('/', 0, 0);
        const QString child = path.section('/', 1);
        // Any window name other than "IndexPage" or "GetName" falls through to the Help window, so
        // "Help" itself is never compared.
        QWidget* top = window == "IndexPage" ? static_cast<QWidget*>(shell.index())
                       : window == "GetName" ? static_cast<QWidget*>(shell.getName())
                                             : static_cast<QWidget*>(shell.help());
        // A bare window name such as "GetName" or "Help/…"'s window is returned as the widget
        // itself, so a pointer move can be sent to the window background.
        if (child.isEmpty()) return top;
        // findChild matches the object name and searches all descendants, not only direct
        // children. Q_ASSERT checks only in debug builds, so a misspelt path can yield null in
        // release.
        QWidget* found = top->findChild<QWidget*>(child);
        Q_ASSERT(found);
        return found;
    }
    // The cast is unchecked, so the path must name a PictureBox.
    PictureBox* picture(const QString& path) const { return static_cast<PictureBox*>(widget(path)); }
    // The same window choice as widget(): anything but "IndexPage" and "GetName" gets the Help
    // window's hint.
    PolishHint& hint(const QString& window) const {
        if (window == "IndexPage") return shell.index()->hint();
        if (window == "GetName") return shell.getName()->hint();
        return shell.help()->hint();
    }
};

// This uses isHidden rather than isVisible. The name box and Help windows are never shown here, so
// isVisible would be false for their pictures whatever the hint did; isHidden reads only the
// picture's own state.
bool shown(const QWidget* picture) { return !picture->isHidden(); }

}  // namespace

class PolishHintTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so no settings carry over between rows.
    void init() { clearTestSettings(); }

    // The pointer position is in twips inside the control, and place is the picture's expected
    // top-left in twips of its window. Each place is the control's left plus the pointer x minus
    // 240, and its top plus the pointer y plus 300. For Bathroom that gives 1200+450−240 = 1410
    // and 4530+150+300 = 4980.
    void pictureAppearsAfterItsDelayBesideThePointer_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QPoint>("place");
        // Labels: 240 left of the pointer and 300 below it.
        QTest::newRow("index, Bathroom") << "IndexPage/PageSelector(0)"
                                         << "IndexPage/PolishLabel(0)" << QPoint(450, 150) << 600
                                         << QPoint(1200 + 450 - 240, 4530 + 150 + 300);
        // Seasons: 5520+1500−240 = 6780 and 4320+600+300 = 5220.
        QTest::newRow("index, Seasons") << "IndexPage/PageSelector(16)"
                                        << "IndexPage/PolishLabel(16)" << QPoint(1500, 600) << 600
                                        << QPoint(5520 + 1500 - 240, 4320 + 600 + 300);
        QTest::newRow("index, Clothes") << "IndexPage/PageSelector(25)"
                                        << "IndexPage/PolishLabel(25)" << QPoint(30, 15) << 600
                                        << QPoint(9720 + 30 - 240, 2970 + 15 + 300);
        // The name box waits 700 rather than the index's 600.
        QTest::newRow("name box, left") << "GetName/Label1"
                                        << "GetName/NamePolish" << QPoint(600, 150) << 700
                                        << QPoint(120 + 600 - 240, 60 + 150 + 300);
        // Here 120+2700−240 = 2580 would pass 1800, so the expected left is the cap, 1800. The top
        // stays 60+150+300 = 510.
        QTest::newRow("name box, Left capped at 1800")
            << "GetName/Label1"
            << "GetName/NamePolish" << QPoint(2700, 150) << 700 << QPoint(1800, 60 + 150 + 300);
        // Buttons at the bottom of a dialog: 300 above the pointer.
        QTest::newRow("Help, Next") << "Help/ComNext"
                                    << "Help/NextPolish" << QPoint(600, 210) << 700
                                    << QPoint(2760 + 600 - 240, 4440 + 210 - 300);
    }
    // Advancing one tick short of the delay and then one more pins the exact moment the picture
    // appears.
    void pictureAppearsAfterItsDelayBesideThePointer() {
        QFETCH(QString, control);
        QFETCH(QString, picture);
        QFETCH(QPoint, pointer);
        QFETCH(int, delay);
        QFETCH(QPoint, place);
        Started s(4);
        QWidget* hinted = s.widget(control);
        PictureBox* box = s.picture(picture);
        movePointer(hinted, pointer.x(), pointer.y());
        s.t.clock.advance(delay - 1);
        QVERIFY(!shown(box));
        s.t.clock.advance(1);
        QVERIFY(shown(box));
        QCOMPARE(QPoint(twips::left(box), twips::top(box)), place);
        // Over the control again while its picture shows: nothing moves, nothing restarts.
        movePointer(hinted, pointer.x() + 150, pointer.y());
        // Twice the delay is long enough that any restarted countdown would have fired and moved
        // the picture.
        s.t.clock.advance(delay * 2);
        QVERIFY(shown(box));
        QCOMPARE(QPoint(twips::left(box), twips::top(box)), place);
    }

    // The countdown runs from the first move: 300+299 leaves it hidden and the 600th tick shows
    // it. The place comes from the second move, giving 1200+900−240 = 1860 and 4530+60+300 = 4890.
    void furtherMovesKeepTheCountdownAndTheLastPosition() {
        Started s(4);
        IndexPage* index = s.shell.index();
        movePointer(index->pageSelector(0), 450, 150);
        s.t.clock.advance(300);
        movePointer(index->pageSelector(0), 900, 60);
        s.t.clock.advance(299);
        QVERIFY(!shown(index->polishLabel(0)));
        s.t.clock.advance(1);
        QVERIFY(shown(index->polishLabel(0)));
        QCOMPARE(twips::left(index->polishLabel(0)), 1200 + 900 - 240);
        QCOMPARE(twips::top(index->polishLabel(0)), 4530 + 60 + 300);
    }

    void movingToAnotherHintedLabelTakesOverTheCountdown() {
        Started s(4);
        IndexPage* index = s.shell.index();
        // Topics 16, 17 and 19 all have pictures.
        movePointer(index->pageSelector(16), 300, 60);
        s.t.clock.advance(400);
        // The countdown is not restarted: 400 already spent plus 200 more reaches 600, and it is
        // topic 17's picture that appears.
        movePointer(index->pageSelector(17), 300, 60);
        QCOMPARE(index->hoverTopic(), 17);
        s.t.clock.advance(200);
        QVERIFY(!shown(index->polishLabel(16)));
        QVERIFY(shown(index->polishLabel(17)));
        // Moving from a shown picture's label onto another hinted label hides the first at once.
        movePointer(index->pageSelector(19), 300, 60);
        QVERIFY(!shown(index->polishLabel(17)));
        // After a picture was shown, the next label gets a full fresh 600.
        s.t.clock.advance(600);
        QVERIFY(shown(index->polishLabel(19)));
        // Topic 19's label shares topic 16's left edge of 5520, so 5520+300−240 = 5580.
        QCOMPARE(twips::left(index->polishLabel(19)), 5520 + 300 - 240);
    }

    void everyHintedTopicHasItsPicture() {
        Started s(4);
        IndexPage* index = s.shell.index();
        for (int t : IndexPage::PolishPictureTopics) {
            // Moving over the panel first takes away the previous topic's picture (see the "index:
            // the panel" row), so each pass starts with none shown.
            movePointer(index->picture1(), 10, 10);
            movePointer(index->pageSelector(t), 300, 60);
            s.t.clock.advance(600);
            for (int other : IndexPage::PolishPictureTopics) QCOMPARE(shown(index->polishLabel(other)), other == t);
        }
        // The other 28 labels have none, and moving onto one shows nothing.
        for (int t = 0; t < TopicCount; ++t) {
            // polishLabel returns null for topics without a picture, so this loop visits only
            // those topics.
            if (index->polishLabel(t)) continue;
            movePointer(index->pageSelector(t), 300, 60);
            // For those topics the hint's timer is not even started.
            QVERIFY(!s.t.clock.running(&index->hint().timer()));
        }
    }

    // stopsCountdown is false only for Help's Back and Close. A countdown begun on Next keeps
    // running when the pointer reaches them.
    void movesThatTakeThePictureAway_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("mover");
        QTest::addColumn<bool>("stopsCountdown");
        QTest::newRow("index: a topic without a picture") << "IndexPage/PageSelector(0)"
                                                          << "IndexPage/PolishLabel(0)"
                                                          << "IndexPage/PageSelector(1)" << true;
        QTest::newRow("index: a column heading") << "IndexPage/PageSelector(0)"
                                                 << "IndexPage/PolishLabel(0)"
                                                 << "IndexPage/Label1(1)" << true;
        QTest::newRow("index: the panel") << "IndexPage/PageSelector(0)"
                                          << "IndexPage/PolishLabel(0)"
                                          << "IndexPage/Picture1" << true;
        QTest::newRow("name box: the window") << "GetName/Label1"
                                              << "GetName/NamePolish"
                                              << "GetName" << true;
        QTest::newRow("name box: OK") << "GetName/Label1"
                                      << "GetName/NamePolish"
                                      << "GetName/Command1" << true;
        QTest::newRow("name box: Cancel") << "GetName/Label1"
                                          << "GetName/NamePolish"
                                          << "GetName/Command2" << true;
        QTest::newRow("Help: the window") << "Help/ComNext"
                                          << "Help/NextPolish"
                                          << "Help/HelpClient" << true;
        QTest::newRow("Help: the text") << "Help/ComNext"
                                        << "Help/NextPolish"
                                        << "Help/HelpText" << true;
        QTest::newRow("Help: the Polish page") << "Help/ComNext"
                                               << "Help/NextPolish"
                                               << "Help/Polish" << true;
        QTest::newRow("Help: Back") << "Help/ComNext"
                                    << "Help/NextPolish"
                                    << "Help/ComBack" << false;
        QTest::newRow("Help: Close") << "Help/ComNext"
                                     << "Help/NextPolish"
                                     << "Help/ComClose" << false;
    }
    void movesThatTakeThePictureAway() {
        QFETCH(QString, control);
        QFETCH(QString, picture);
        QFETCH(QString, mover);
        QFETCH(bool, stopsCountdown);
        Started s(4);
        QWidget* hinted = s.widget(control);
        PictureBox* box = s.picture(picture);
        // Matches the delays in the earlier data: 600 for the index, 700 for the name box and
        // Help.
        const int delay = control.startsWith("IndexPage") ? 600 : 700;
        // A picture on show goes at once.
        movePointer(hinted, 300, 60);
        s.t.clock.advance(delay);
        QVERIFY(shown(box));
        movePointer(s.widget(mover), 30, 30);
        QVERIFY(!shown(box));
        // A countdown under way is stopped, or for Back and Close left to run.
        movePointer(hinted, 300, 60);
        // Half the delay is spent before leaving, then a full delay follows. A countdown still
        // running would have fired by then, showing the picture.
        s.t.clock.advance(delay / 2);
        movePointer(s.widget(mover), 30, 30);
        s.t.clock.advance(delay);
        QCOMPARE(shown(box), !stopsCountdown);
        // In both cases the timer has stopped, either stopped by the move or already fired.
        QCOMPARE(s.t.clock.running(&s.hint(control.section('/', 0, 0)).timer()), false);
    }

    void neverShownInOtherLanguages_data() {
        QTest::addColumn<int>("language");
        // -1 means no language chosen; 0 to 3 are the other interface languages.
        QTest::newRow("none chosen") << -1;
        QTest::newRow("English") << 0;
        QTest::newRow("French") << 1;
        QTest::newRow("German") << 2;
        QTest::newRow("Spanish") << 3;
    }
    void neverShownInOtherLanguages() {
        QFETCH(int, language);
        Started s(language);
        IndexPage* index = s.shell.index();
        for (int t : IndexPage::PolishPictureTopics) {
            movePointer(index->pageSelector(t), 300, 60);
            // 1000 exceeds both delays, so a running countdown would have fired.
            s.t.clock.advance(1000);
            QVERIFY(!shown(index->polishLabel(t)));
        }
        // Both moves come before one wait. Their windows are not shown, but movePointer sends the
        // event to the control directly.
        movePointer(s.shell.getName()->question(), 300, 60);
        movePointer(s.shell.help()->nextButton(), 300, 60);
        s.t.clock.advance(1000);
        QVERIFY(!shown(s.shell.getName()->namePolish()));
        QVERIFY(!shown(s.shell.help()->nextPolish()));
    }

    // A move onto the picture itself, which lies over the panel, must not count as the panel move
    // that takes the picture away.
    void pictureKeepsThePointersMovesToItself() {
        // Pointing at the picture itself does not count as pointing at the panel behind it.
        Started s(4);
        IndexPage* index = s.shell.index();
        movePointer(index->pageSelector(16), 300, 60);
        s.t.clock.advance(600);
        movePointer(index->polishLabel(16), 30, 30);
        QVERIFY(shown(index->polishLabel(16)));
    }
};

PARLAVISTA_TEST(PolishHintTest)
#include "PolishHintTest.moc"
