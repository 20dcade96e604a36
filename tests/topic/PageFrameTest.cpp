// SPDX-License-Identifier: GPL-3.0-or-later
// The page frame: opening like the index does, the tooltips, the mode switch and its marker, the
// three window states, leaving by the Menu button or the close box, reopening, bad content.
#include <QAccessible>
#include <QBuffer>
#include <QFontMetrics>
#include <QTest>

#include "app/Controls.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/Vocabulary.h"
#include "support/PageFixture.h"
#include "support/TestMain.h"
#include "topic/ExerciseModeFactory.h"
#include "topic/SentencesDialog.h"
#include "topic/TopicMode.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"
#include "topic/WordLabel.h"

namespace id = content::topic_id;
using fixture::box;

namespace {

// Two hotspots, a frame for item 6 grown by 30 on each side, and an arrow with no picture.
layout::PageLayout houseLayout() {
    layout::PageLayout l;
    l.hotspots[6] = {box(3000, 3000, 1500, 1200), {}};
    l.hotspots[12] = {box(6000, 3000, 1500, 1200), {}};
    l.frames[6] = box(2970, 2970, 1560, 1260);
    l.arrows[0] = {box(300, 300, 450, 450), {}};
    // Sentence frames are 1500 apart, so sentence 3 sits at 1500 × 3 + 300 = 4800; number 2 is
    // left out, which is why shape1(2) is null later.
    for (int k : {0, 1, 3, 4, 5, 6, 7}) l.sentenceFrames[k] = box(1500 * k + 300, 4500, 1200, 900);
    return l;
}

// Exercise modes that only write down what the page asks of them ("Quiz3 start", "Test5 click
// 24", ...), so the template's part can be checked on its own.
class LoggingMode final : public TopicMode {
public:
    // Holds references to the test's log and to the page, so both must outlive the mode; the mode
    // id is kept as an int to index the name table.
    LoggingMode(QStringList& log, TopicPage& page, int mode) : log_(log), page_(page), mode_(mode) {}
    void start() override { write(QStringLiteral("start")); }
    void click(int item) override { write(QStringLiteral("click %1").arg(item)); }
    void labelClicked() override { write(QStringLiteral("label")); }

private:
    void write(const QString& what) {
        // Indexed by mode id: ids 0 to 2 give an empty prefix, so only Quiz (3), Write (4) and
        // Test (5) are named. Mode 3 started on a page in mode 3 logs "Quiz3 start".
        static const char* const names[] = {"", "", "", "Quiz", "Write", "Test"};
        // The page mode as the mode object sees it, to show the switch has set it first.
        log_ << QStringLiteral("%1%2 %3").arg(QLatin1String(names[mode_])).arg(int(page_.PageMode)).arg(what);
    }
    QStringList& log_;
    TopicPage& page_;
    int mode_;
};

// Each make call gives a fresh LoggingMode that writes into the same log, which must outlive every
// page that uses the factory.
class LoggingModes final : public ExerciseModeFactory {
public:
    explicit LoggingModes(QStringList& log) : log_(log) {}
    std::unique_ptr<TopicMode> make(TopicPage& page, ModeId mode) const override {
        return std::make_unique<LoggingMode>(log_, page, int(mode));
    }

private:
    QStringList& log_;
};

// Reads every button's tooltip in button order, so an expected list lines up with Menu, Mots,
// Phrases, Quiz, Ecrire, Test.
QStringList tooltips(TopicPage* page) {
    QStringList out;
    for (int i = 0; i < TopicPage::ButtonCount; ++i) out << page->button(i)->toolTip();
    return out;
}

}  // namespace

class PageFrameTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearTestSettings(); }

    // Opens House as the index would, then checks the title, the current topic, the first sound,
    // the loaded picture and the position taken from the saved WindowLeft and WindowTop in twips.
    void openingLikeTheIndex() {
        TestProgram t;
        fixture::writeLayout(t, id::House, houseLayout());
        fixture::writePagePicture(t, id::House);
        t.state().WindowLeft = 450;
        t.state().WindowTop = 300;
        TopicPage* page = openTopicPage(id::House);
        QVERIFY(page->isVisible());
        QCOMPARE(page->objectName(), QStringLiteral("House"));
        QCOMPARE(page->windowTitle(), QStringLiteral("Parlavista - La maison et le jardin"));
        QCOMPARE(int(t.state().CurrentTopic), id::House);
        QCOMPARE(t.sound.names(), QStringList{"House\\House001.wav"});
        QVERIFY(page->picture1()->hasPicture());
        QCOMPARE(page->pos(), twips::point(450, 300));
        QCOMPARE(page->size(), twips::size(14010, 10005));
        // Words mode 20 ms later, with the marker around "Mots".
        QCOMPARE(int(page->PageMode), 0);
        // The switch to Words mode fires at exactly 20 ms: at 19 ms the page is still in mode 0,
        // and one more millisecond brings mode 1.
        t.clock.advance(19);
        QCOMPARE(int(page->PageMode), 0);
        t.clock.advance(1);
        QCOMPARE(int(page->PageMode), 1);
        QVERIFY(page->shape3()->isVisible());
        // The marker surrounds the Mots button by 120 on each side: 2865 - 120 = 2745, 9360 - 120
        // = 9240, 1455 + 240 = 1695 and 495 + 240 = 735.
        QCOMPARE(page->shape3()->geometry(), twips::rect(2745, 9240, 1695, 735));
        QVERIFY(page->layoutProblems().isEmpty());
    }

    void controlsOfTheTemplate() {
        TestProgram t;
        fixture::writeLayout(t, id::House, houseLayout());
        TopicPage* page = fixture::openInWordsMode(t, id::House);
        const QStringList captions{"Menu", "Mots", "Phrases", "Quiz", "Ecrire", "Test"};
        // The lefts are in button order, not screen order. Quiz (5115) and Ecrire (7365) lie left
        // of Phrases (9615), so the bar reads Menu, Mots, Quiz, Ecrire, Phrases, Test.
        const int lefts[] = {615, 2865, 9615, 5115, 7365, 11865};
        for (int i = 0; i < TopicPage::ButtonCount; ++i) {
            QCOMPARE(page->button(i)->objectName(), QStringLiteral("Buttons(%1)").arg(i));
            QCOMPARE(page->button(i)->text(), captions[i]);
            QCOMPARE(page->button(i)->geometry(), twips::rect(lefts[i], 9360, 1455, 495));
            // A caption stays its own name for assistive technology.
            QVERIFY(page->button(i)->accessibleName().isEmpty());
        }
        // Hotspot objects are named by item number and take the layout box as their geometry
        // unchanged.
        QCOMPARE(page->clickFrame(6)->objectName(), QStringLiteral("ClickFrame(6)"));
        QCOMPARE(page->clickFrame(6)->geometry(), twips::rect(3000, 3000, 1500, 1200));
        QVERIFY(!page->clickFrame(6)->accessibleName().isEmpty());
        QCOMPARE(page->clickFrame(6)->accessibleName(), content::word(id::House, 6)->trimmed());
        // The accessible name is the trimmed French word, never the object name.
        QVERIFY(page->clickFrame(6)->accessibleName() != page->clickFrame(6)->objectName());
        QCOMPARE(page->picture1()->accessibleName(), QStringLiteral("La maison et le jardin"));
        QCOMPARE(page->shape2(6)->objectName(), QStringLiteral("Shape2(6)"));
        QCOMPARE(page->arrow(0)->objectName(), QStringLiteral("Arrow(0)"));
        QCOMPARE(page->shape1(3)->objectName(), QStringLiteral("Shape1(3)"));
        // shape1(2) is null because the layout places no sentence frame 2, and item 7 has no
        // hotspot in it. Asking for a control that is not placed gives null.
        QVERIFY(!page->shape1(2));
        QVERIFY(!page->clickFrame(7));  // a hotspot the layout does not place
        // Frames take no mouse input; the label lies above the hotspots; the buttons and arrows
        // above everything drawn on the picture.
        QVERIFY(page->shape2(6)->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(page->shape1(0)->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Children of the picture are in stacking order, with later ones drawn above, so comparing
        // indexes checks what lies over what.
        const QObjectList order = page->picture1()->children();
        QVERIFY(order.indexOf(page->label()) > order.indexOf(page->clickFrame(12)));
        QVERIFY(order.indexOf(page->arrow(0)) > order.indexOf(page->label()));
        QVERIFY(order.indexOf(page->button(0)) > order.indexOf(page->arrow(0)));
        QVERIFY(order.indexOf(page->shape3()) < order.indexOf(page->button(0)));
        // Item frames, made when first asked for, lie over the hotspots and under the sentence
        // frames and the marker.
        QVERIFY(order.indexOf(page->shape2(6)) > order.indexOf(page->clickFrame(12)));
        QVERIFY(order.indexOf(page->shape2(6)) < order.indexOf(page->shape1(0)));
        QVERIFY(order.indexOf(page->shape2(6)) < order.indexOf(page->shape3()));
        QVERIFY(!page->label()->isVisible());
        QCOMPARE(page->label()->font().family(), QStringLiteral("Comic Sans MS"));
    }

    // The tooltip each button gets per language. French and no language leave every tooltip empty,
    // and some buttons stay empty in other languages too. An index past the table (7) leaves the
    // tooltips that were set before opening untouched.
    void tooltipsByLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("English") << 0 << QStringList{"", " Words ", " Sentences ", "", " Writing ", ""};
        QTest::newRow("French") << 1 << QStringList{"", "", "", "", "", ""};
        QTest::newRow("none chosen") << -1 << QStringList{"", "", "", "", "", ""};
        QTest::newRow("German") << 2 << QStringList{" Menü ", " Wörter ", " Sätze ", "", " Schreiben ", ""};
        QTest::newRow("Spanish") << 3 << QStringList{" Menú ", " Palabras ", " Frases ", " Trivia ", " Escritura ", ""};
        QTest::newRow("Polish") << 4 << QStringList{"", " Wyrazy ", " Zdania ", "", " Pisanie ", ""};
        QTest::newRow("out of range: unchanged") << 7 << QStringList{"x", "x", "x", "x", "x", "x"};
    }
    void tooltipsByLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        TestProgram t;
        // The page is fetched before it opens so every tooltip can be preset to "x"; the
        // out-of-range row then shows that opening did not overwrite them.
        TopicPage& page = TopicPages::current().page(id::Zoo);
        for (int i = 0; i < TopicPage::ButtonCount; ++i) page.button(i)->setToolTip("x");
        t.state().InterfaceLanguage = int16_t(language);
        openTopicPage(id::Zoo);
        // After the 20 ms switch the page is in Words mode, whatever the language.
        t.clock.advance(20);
        QCOMPARE(tooltips(&page), expected);
        QCOMPARE(int(page.PageMode), 1);
    }

    // On the bottom bar the marker is the button's box grown by 120, so Quiz at 5115 gives 4995.
    // On Europe's column the left is 11880 - 120 = 11760 and the top is the button's top minus
    // 120, so Mots at 2280 gives 2160. Zoo shows no marker for Ecrire, but Town does.
    void modeButtonsMoveTheMarker_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("markerShown");
        QTest::addColumn<QRect>("marker");
        QTest::newRow("Quiz") << id::Zoo << 3 << true << twips::rect(4995, 9240, 1695, 735);
        QTest::newRow("Ecrire: no marker") << id::Zoo << 4 << false << QRect();
        QTest::newRow("Phrases") << id::Zoo << 2 << true << twips::rect(9495, 9240, 1695, 735);
        QTest::newRow("Test") << id::Zoo << 5 << true << twips::rect(11745, 9240, 1695, 735);
        QTest::newRow("Town Ecrire") << id::Town << 4 << true << twips::rect(7245, 9240, 1695, 735);
        QTest::newRow("Europe Mots") << id::Europe << 1 << true << twips::rect(11760, 2160, 1695, 735);
        QTest::newRow("Europe Quiz") << id::Europe << 3 << true << twips::rect(11760, 3600, 1695, 735);
        QTest::newRow("Europe Ecrire") << id::Europe << 4 << true << twips::rect(11760, 5040, 1695, 735);
        QTest::newRow("Europe Phrases") << id::Europe << 2 << true << twips::rect(11760, 6480, 1695, 735);
        QTest::newRow("Europe Test") << id::Europe << 5 << true << twips::rect(11760, 7920, 1695, 735);
    }
    void modeButtonsMoveTheMarker() {
        QFETCH(int, topicId);
        QFETCH(int, button);
        QFETCH(bool, markerShown);
        QFETCH(QRect, marker);
        TestProgram t;
        TopicPage* page = fixture::openInWordsMode(t, topicId);
        // Button 1 is already active after opening, and a click on the active mode does nothing,
        // so the page is first moved to Quiz.
        if (button == 1) QTest::mouseClick(page->button(3), Qt::LeftButton);
        QTest::mouseClick(page->button(button), Qt::LeftButton);
        QCOMPARE(int(page->PageMode), button);
        QCOMPARE(page->shape3()->isVisible(), markerShown);
        if (markerShown) QCOMPARE(page->shape3()->geometry(), marker);
        // No button keeps the focus.
        QVERIFY(!page->button(button)->hasFocus());
    }

    void europeButtonBarIsAColumn() {
        TestProgram t;
        TopicPage* page = fixture::openInWordsMode(t, id::Europe);
        // The tops are in button order. On screen the column runs Menu 840, Mots 2280, Quiz 3720,
        // Ecrire 5160, Phrases 6600 and Test 8040, each 1440 apart.
        const int tops[] = {840, 2280, 6600, 3720, 5160, 8040};
        for (int i = 0; i < TopicPage::ButtonCount; ++i)
            QCOMPARE(page->button(i)->geometry(), twips::rect(11880, tops[i], 1455, 495));
    }

    // A second click on the active Quiz button neither restarts the mode nor logs anything, so the
    // log holds a single start.
    void activeModeButtonDoesNotRestart() {
        TestProgram t;
        QStringList log;
        TopicPages::current().setExerciseModes(std::make_shared<LoggingModes>(log));
        TopicPage* page = fixture::openInWordsMode(t, id::Zoo);
        QTest::mouseClick(page->button(3), Qt::LeftButton);
        QTest::mouseClick(page->button(3), Qt::LeftButton);
        QCOMPARE(log, QStringList{"Quiz3 start"});
        // With PageMode 0 every button works, its own included.
        page->PageMode = ModeId::None;
        QTest::mouseClick(page->button(3), Qt::LeftButton);
        QCOMPARE(log, (QStringList{"Quiz3 start", "Quiz3 start"}));
    }

    // Entering an exercise starts its mode once and moves the question label to that page's top
    // for the exercise. A labelTop of -1 means the label stays where it was.
    void exerciseEntryPointsAndQuestionLabel_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("labelTop");  // -1: unchanged
        QTest::newRow("Shops Quiz") << id::Shops << 3 << "Quiz" << 8790;
        QTest::newRow("Shops Test") << id::Shops << 5 << "Test" << 8880;
        QTest::newRow("Going Test") << id::Going << 5 << "Test" << 8760;
        QTest::newRow("Europe Quiz") << id::Europe << 3 << "Quiz" << 1400;
        QTest::newRow("Zoo Write") << id::Zoo << 4 << "Write" << -1;
    }
    void exerciseEntryPointsAndQuestionLabel() {
        QFETCH(int, topicId);
        QFETCH(int, button);
        QFETCH(QString, entry);
        QFETCH(int, labelTop);
        TestProgram t;
        // Pages made after the exercise modes were given take them too.
        QStringList log;
        TopicPages::current().setExerciseModes(std::make_shared<LoggingModes>(log));
        TopicPage* page = fixture::openInWordsMode(t, topicId);
        // The label's top is read in twips before the click, so the unchanged case can be compared
        // after converting it back to pixels.
        const int before = twips::top(page->label());
        QTest::mouseClick(page->button(button), Qt::LeftButton);
        QCOMPARE(log, QStringList{entry + QString::number(button) + " start"});
        QCOMPARE(page->label()->y(), twips::toPx(labelTop < 0 ? before : labelTop));
    }

    // With no exercise modes given, Quiz, Write and Test only switch PageMode. Five seconds later
    // no question label is shown, and no sound has played since the opening.
    void modesWithoutExercisesYetStopAfterTheSwitch() {
        TestProgram t;
        TopicPage* page = fixture::openInWordsMode(t, id::Zoo);
        for (int b : {3, 4, 5}) {
            QTest::mouseClick(page->button(b), Qt::LeftButton);
            QCOMPARE(int(page->PageMode), b);
            t.clock.advance(5000);
            QVERIFY(!page->label()->isVisible());
        }
        QCOMPARE(fixture::soundsAfterOpening(t), QStringList());
    }

    // Body's hotspot 32 is shown in Write mode only: Sentences keeps its state, Quiz hides it, and
    // going from Write to Test hides it again.
    void bodyHotspot32FollowsWriteMode() {
        TestProgram t;
        layout::PageLayout l;
        l.hotspots[32] = {box(600, 600, 300, 300), {}};
        fixture::writeLayout(t, id::Body, l);
        TopicPage* page = fixture::openInWordsMode(t, id::Body);
        CaptionLabel* hotspot = page->clickFrame(32);
        QVERIFY(!hotspot->isVisible());
        QTest::mouseClick(page->button(4), Qt::LeftButton);
        QVERIFY(hotspot->isVisible());
        QTest::mouseClick(page->button(2), Qt::LeftButton);  // Sentences leaves it as it is
        QVERIFY(hotspot->isVisible());
        QTest::mouseClick(page->button(3), Qt::LeftButton);
        QVERIFY(!hotspot->isVisible());
        QTest::mouseClick(page->button(4), Qt::LeftButton);
        QTest::mouseClick(page->button(5), Qt::LeftButton);
        QVERIFY(!hotspot->isVisible());
    }

    // Bathroom's variant table makes 0 an arrow item, 10 a frame item and 3 an item with neither.
    // All of them get a hotspot, a frame and an arrow 600 apart, to show that the table and not
    // the layout picks the highlight.
    void highlightsFollowTheVariantTable() {
        TestProgram t;
        layout::PageLayout l;
        for (int n : {0, 1, 3, 10}) {
            l.hotspots[n] = {box(600 * n, 600, 300, 300), {}};
            l.frames[n] = box(600 * n, 600, 330, 330);
            l.arrows[n] = {box(600 * n, 1200, 300, 300), {}};
        }
        fixture::writeLayout(t, id::Bathroom, l);
        TopicPage* page = fixture::openInWordsMode(t, id::Bathroom);
        page->showHighlight(0);  // an arrow item: its arrow, not its frame
        QVERIFY(page->arrow(0)->isVisible());
        QVERIFY(!page->shape2(0)->isVisible());
        page->showHighlight(10);  // a frame item
        QVERIFY(page->shape2(10)->isVisible());
        QVERIFY(!page->arrow(10)->isVisible());
        page->showHighlight(3);  // never highlighted, though it has both controls
        QVERIFY(!page->shape2(3)->isVisible());
        QVERIFY(!page->arrow(3)->isVisible());
        // toggleHighlight hides a frame that is shown, and the next call shows it again.
        page->toggleHighlight(10);
        QVERIFY(!page->shape2(10)->isVisible());
        page->toggleHighlight(10);
        QVERIFY(page->shape2(10)->isVisible());
        // A mode button hides every highlight.
        QTest::mouseClick(page->button(3), Qt::LeftButton);
        QVERIFY(!page->shape2(10)->isVisible());
        QVERIFY(!page->arrow(0)->isVisible());
    }

    // Maximising records -1 in PagesMaximised and centres the picture: its offset is half of the
    // window's extra width and height beyond 14020 by 10510, in twips.
    void threeWindowStates() {
        TestProgram t;
        t.state().WindowLeft = 300;
        t.state().WindowTop = 150;
        TopicPage* page = fixture::openInWordsMode(t, id::Zoo);
        page->setWindowState(Qt::WindowMaximized);
        // QTRY_COMPARE polls because the saved state follows the window state change through the
        // event loop.
        QTRY_COMPARE(int(t.state().PagesMaximised), -1);
        QCOMPARE(page->picture1()->pos(),
                 twips::point((twips::width(page) - 14020) / 2, (twips::height(page) - 10510) / 2));

        // Minimising leaves the saved -1 alone, so a minimised page is still remembered as
        // maximised.
        page->setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        QCOMPARE(int(t.state().PagesMaximised), -1);

        // Back in the normal state the saved value is 0, the picture returns to the origin, and
        // the window regains its normal size and its saved position.
        page->setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(int(t.state().PagesMaximised), 0);
        QCOMPARE(page->picture1()->pos(), QPoint(0, 0));
        QCOMPARE(page->size(), twips::size(14010, 10005));
        QCOMPARE(page->pos(), twips::point(300, 150));
    }

    void opensInTheIndexWindowState_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    // The page is opened twice and left by Menu each time, so the saved window state is shown to
    // apply on a reopening too.
    void opensInTheIndexWindowState() {
        QFETCH(bool, maximised);
        TestProgram t;
        for (int opening = 0; opening < 2; ++opening) {
            t.state().PagesMaximised = maximised ? -1 : 0;
            TopicPage* page = fixture::openInWordsMode(t, id::Zoo);
            QCOMPARE(bool(page->windowState() & Qt::WindowMaximized), maximised);
            QTRY_COMPARE(int(t.state().PagesMaximised), maximised ? -1 : 0);
            QTest::mouseClick(page->button(0), Qt::LeftButton);
        }
    }

    // returnToIndex gets true when the Menu button is used and false for the close box, and the
    // list records each call in order.
    void menuButtonAndCloseBoxReturnToTheIndex() {
        TestProgram t;
        QList<bool> returns;
        t.program().returnToIndex = [&](bool byMenu) { returns << byMenu; };
        TopicPage* page = fixture::openInWordsMode(t, id::Zoo);
        QTest::mouseClick(page->button(0), Qt::LeftButton);
        QVERIFY(!page->isVisible());
        QCOMPARE(returns, QList<bool>{true});
        // A sound that plays is not stopped by leaving.
        QVERIFY(!t.sound.names().contains("<stop>"));

        openTopicPage(id::Zoo);
        t.clock.advance(20);
        page->close();
        QVERIFY(!page->isVisible());
        QCOMPARE(returns, (QList<bool>{true, false}));
        // Nothing of the page fires after it went.
        const auto heard = t.sound.events.size();
        t.clock.advance(10000);
        QCOMPARE(t.sound.events.size(), heard);
    }

    void reopensInWordsModeWithClearedRotation_data() {
        QTest::addColumn<int>("leftInMode");
        QTest::newRow("left in Words") << 1;
        QTest::newRow("left in Sentences") << 2;
        QTest::newRow("left in Quiz") << 3;
        QTest::newRow("left in Write") << 4;
        QTest::newRow("left in Test") << 5;
    }
    // Leaves the page in each mode with rotation flags, counts, a highlight and a sentence caption
    // set. The reopened page must be the same object, with all of them cleared and Words mode
    // marked.
    void reopensInWordsModeWithClearedRotation() {
        QFETCH(int, leftInMode);
        TestProgram t;
        fixture::writeLayout(t, id::House, houseLayout());
        TopicPage* page = fixture::openInWordsMode(t, id::House);
        // For the other modes the first click lands on the already active Mots and does nothing;
        // to leave in Words the page goes to Quiz and back.
        QTest::mouseClick(page->button(leftInMode == 1 ? 3 : 1), Qt::LeftButton);
        QTest::mouseClick(page->button(leftInMode), Qt::LeftButton);
        page->QuizUsed[4] = -1;
        page->WriteUsed[6] = -1;
        page->QuizUsedCount = 1;
        page->WriteUsedCount = 1;
        page->showHighlight(6);
        t.clock.advance(30);  // a sentence caption is up
        page->close();

        TopicPage* again = fixture::openInWordsMode(t, id::House);
        QCOMPARE(again, page);  // the page is kept, not made anew
        QCOMPARE(int(again->PageMode), 1);
        QVERIFY(again->shape3()->isVisible());
        QCOMPARE(again->shape3()->geometry(), twips::rect(2745, 9240, 1695, 735));
        QVERIFY(std::all_of(again->QuizUsed.begin(), again->QuizUsed.end(), [](int16_t f) { return f == 0; }));
        QVERIFY(std::all_of(again->WriteUsed.begin(), again->WriteUsed.end(), [](int16_t f) { return f == 0; }));
        QCOMPARE(int(again->QuizUsedCount), 0);
        QCOMPARE(int(again->WriteUsedCount), 0);
        QVERIFY(!again->shape2(6)->isVisible());
        QVERIFY(!again->label()->isVisible());
        for (int k : {0, 1, 3}) QVERIFY(!again->shape1(k)->isVisible());
        QVERIFY(again->button(0)->isEnabled());
    }

    void rightAndMiddleClicksDoNothing_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("button");
        QTest::newRow("Words, right") << 1 << int(Qt::RightButton);
        QTest::newRow("Words, middle") << 1 << int(Qt::MiddleButton);
        QTest::newRow("Quiz, right") << 3 << int(Qt::RightButton);
        QTest::newRow("Test, right") << 5 << int(Qt::RightButton);
    }
    // Right and middle clicks on a hotspot play nothing, count no word and reach no exercise mode.
    // The page still records the button: 2 for right and 4 for middle, the same values as Qt's.
    void rightAndMiddleClicksDoNothing() {
        QFETCH(int, mode);
        QFETCH(int, button);
        TestProgram t;
        fixture::writeLayout(t, id::House, houseLayout());
        QStringList log;
        TopicPages::current().setExerciseModes(std::make_shared<LoggingModes>(log));
        TopicPage* page = fixture::openInWordsMode(t, id::House);
        if (mode != 1) QTest::mouseClick(page->button(mode), Qt::LeftButton);
        log.clear();
        fixture::click(page, fixture::at(page->clickFrame(6), 300, 300), Qt::MouseButton(button));
        t.clock.advance(1000);
        QCOMPARE(fixture::soundsAfterOpening(t), QStringList());
        QCOMPARE(int(t.state().Progress.WordsUsed[id::House]), 0);
        QCOMPARE(log, QStringList());
        QCOMPARE(int(page->LastMouseButton), button == int(Qt::RightButton) ? 2 : 4);
    }

    void drawingOrderDoesNotDependOnWhatIsMadeFirst_data() {
        QTest::addColumn<QString>("first");
        QTest::newRow("highlights first") << "highlights";
        QTest::newRow("sentence displays first") << "sentences";
        QTest::newRow("hotspots last") << "hotspots last";
    }
    void drawingOrderDoesNotDependOnWhatIsMadeFirst() {
        // The hotspots, item frames, sentence frames, overlays and arrows are made on first use,
        // in whatever order the pupil's actions ask for them; each still lies where it belongs.
        QFETCH(QString, first);
        TestProgram t;
        layout::PageLayout l = houseLayout();
        l.overlays[QStringLiteral("Picture2")] = {box(6000, 3000, 1500, 1200), QStringLiteral("House\\Overlay.png")};
        fixture::writeLayout(t, id::House, l);
        TopicPage* page = openTopicPage(id::House);
        if (first == "highlights") {
            page->shape2(6);
        } else if (first == "sentences") {
            page->shape1(0);
        } else {
            page->shape2(6);
            page->shape1(0);
        }
        QWidget* const hotspot = page->clickFrame(12);
        QWidget* const overlay = page->overlay(QStringLiteral("Picture2"));
        QVERIFY(overlay);
        // The expected stacking from bottom to top; each neighbouring pair must keep its order
        // among the picture's children, whichever control was created first.
        const QList<QWidget*> bottomToTop{hotspot,       page->shape2(6), page->shape1(0), page->shape3(),
                                          page->label(), page->arrow(0),  overlay,         page->button(0)};
        const QObjectList order = page->picture1()->children();
        // QVERIFY2 reports the index of the pair whose order is wrong.
        for (qsizetype i = 1; i < bottomToTop.size(); ++i)
            QVERIFY2(order.indexOf(bottomToTop[i - 1]) < order.indexOf(bottomToTop[i]), qPrintable(QString::number(i)));
    }

    void hotspotsFollowTheFirstPaint() {
        // The picture and the buttons are drawn first; the hotspots are made right after, shown,
        // named, under the word label and the buttons, and answering the pointer.
        TestProgram t;
        fixture::writeLayout(t, id::House, houseLayout());
        fixture::writePagePicture(t, id::House);
        TopicPage* page = openTopicPage(id::House);
        // Finds the hotspots that already exist by their object-name prefix, without calling an
        // accessor that could create them.
        const auto madeHotspots = [page] {
            QList<CaptionLabel*> made;
            for (CaptionLabel* l : page->picture1()->findChildren<CaptionLabel*>())
                if (l->objectName().startsWith(QStringLiteral("ClickFrame("))) made << l;
            return made;
        };
        // Before the first paint no hotspot exists.
        QVERIFY(madeHotspots().isEmpty());
        // The window must be exposed before the repaint, and processEvents then runs the work that
        // creates the hotspots after painting.
        QVERIFY(QTest::qWaitForWindowExposed(page));
        page->picture1()->repaint();
        QCoreApplication::processEvents();
        const QList<CaptionLabel*> made = madeHotspots();
        // All the layout's hotspots, two here, are made at once.
        QCOMPARE(made.size(), int(page->pageLayout().hotspots.size()));
        QVERIFY(made.size() > 1);
        const QObjectList order = page->picture1()->children();
        for (CaptionLabel* hotspot : made) {
            QVERIFY(hotspot->isVisible());
            QVERIFY(!hotspot->accessibleName().isEmpty());
            QVERIFY(order.indexOf(hotspot) < order.indexOf(page->label()));
            QVERIFY(order.indexOf(hotspot) < order.indexOf(page->shape3()));
        }
        // childAt at the centre of hotspot 6 returns that hotspot, so nothing made later covers
        // it.
        QCOMPARE(page->picture1()->childAt(page->clickFrame(6)->geometry().center()), page->clickFrame(6));
        QCOMPARE(made.size(), int(page->hotspots().size()));  // asking again makes no more
        t.clock.advance(20);
        // 750, 600 is the centre of the 1500 by 1200 hotspot. The sound names here are 100 plus
        // the item number, so item 6 plays House106.
        fixture::click(page, fixture::at(page->clickFrame(6), 750, 600));
        t.clock.advance(1000);
        QCOMPARE(fixture::soundsAfterOpening(t), QStringList{"House\\House106.wav"});
    }

    void smallerHotspotsLieOnTop() {
        // A table (item 27) on the terrace (its second hotspot 55, made later and larger): the
        // click on the table says the table.
        TestProgram t;
        layout::PageLayout l;
        l.hotspots[27] = {box(3300, 3300, 600, 400), {}};
        l.hotspots[55] = {box(3000, 3000, 3000, 1500), {}};
        fixture::writeLayout(t, id::House, l);
        TopicPage* page = fixture::openInWordsMode(t, id::House);
        // 300, 200 falls inside the table (3300 to 3900 across), where hotspot 55 also reaches,
        // and the table answers.
        fixture::click(page, fixture::at(page->clickFrame(27), 300, 200));
        t.clock.advance(1000);
        // 2500, 1200 inside hotspot 55 is at 5500 across, right of the table, so 55 answers.
        fixture::click(page, fixture::at(page->clickFrame(55), 2500, 1200));
        t.clock.advance(1000);
        QCOMPARE(fixture::soundsAfterOpening(t), (QStringList{"House\\House127.wav", "House\\House155.wav"}));
    }

    void pagesWithoutAPictureShowTheirCards_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Numbers 8") << id::Numbers << 7 << "8";
        QTest::newRow("Numbers, a million") << id::Numbers << 48 << "1 000 000";
        QTest::newRow("Alphabet Z") << id::Alphabet << 25 << "Z";
    }
    void pagesWithoutAPictureShowTheirCards() {
        // Numbers and the alphabet have no picture: their hotspots are cards printed with the
        // number or the letter, in a size that fits the card, and named by the French word.
        QFETCH(int, topicId);
        QFETCH(int, item);
        QFETCH(QString, caption);
        TestProgram t;
        layout::PageLayout l;
        l.hotspots[item] = {box(600, 600, 1155, 1050), {}};
        fixture::writeLayout(t, topicId, l);
        TopicPage* page = fixture::openInWordsMode(t, topicId);
        CaptionLabel* card = page->clickFrame(item);
        QCOMPARE(card->caption(), caption);
        QVERIFY(card->isVisible());
        // The caption must fit the card's width, in a font no smaller than the word label's.
        QVERIFY(QFontMetrics(card->font()).horizontalAdvance(caption) <= card->width());
        QVERIFY(card->font().pixelSize() >= page->label()->font().pixelSize());
        QCOMPARE(card->accessibleName(), content::word(topicId, item)->trimmed());
        // Pages with a picture keep their hotspots invisible.
        TopicPage* zoo = fixture::openInWordsMode(t, id::Zoo);
        // On Zoo, a page with a picture, every hotspot's caption is empty.
        for (const auto& [n, hotspot] : zoo->hotspots()) QVERIFY(hotspot->caption().isEmpty());
    }

    void aCardTooNarrowForItsCaptionWidensAboutItsCentre() {
        // A million on a card made for one digit: the caption keeps the word label's size and the
        // card grows on both sides to hold it, its height and middle where the layout put them.
        TestProgram t;
        layout::PageLayout l;
        // A 450-wide card for item 48, whose caption is 1 000 000.
        l.hotspots[48] = {box(3000, 600, 450, 1050), {}};
        fixture::writeLayout(t, id::Numbers, l);
        TopicPage* page = fixture::openInWordsMode(t, id::Numbers);
        CaptionLabel* card = page->clickFrame(48);
        const QRect laidOut = twips::rect(3000, 600, 450, 1050);
        QCOMPARE(card->font().pixelSize(), page->label()->font().pixelSize());
        QVERIFY(QFontMetrics(card->font()).horizontalAdvance(card->caption()) <= card->width());
        QVERIFY(card->width() > laidOut.width());
        // Growing on both sides keeps the centre within one pixel, since an odd number of extra
        // pixels cannot be split evenly.
        QVERIFY(qAbs(card->geometry().center().x() - laidOut.center().x()) <= 1);
        QCOMPARE(card->y(), laidOut.y());
        QCOMPARE(card->height(), laidOut.height());
    }

    void everyCardOfTheBuiltPackReadsAtLeastAsLargeAsTheWordLabel() {
        // On the pages a pupil meets: every number and letter card as the content pack lays it out.
        TestProgram t(QStringLiteral(PARLAVISTA_PROGRAM_DIR));
        for (const int topicId : {id::Numbers, id::Alphabet}) {
            TopicPage* page = fixture::openInWordsMode(t, topicId);
            const int wordLabelSize = page->label()->font().pixelSize();
            // Every catalogue hotspot of Numbers and Alphabet must be placed by the pack's layout.
            QCOMPARE(int(page->hotspots().size()), int(content::topic(topicId).hotspotItems.size()));
            for (const auto& [n, card] : page->hotspots()) {
                const QString where =
                    QStringLiteral("topic %1, card %2 \"%3\"").arg(topicId).arg(n).arg(card->caption());
                QVERIFY2(!card->caption().isEmpty(), qPrintable(where));
                QVERIFY2(card->font().pixelSize() >= wordLabelSize, qPrintable(where));
                QVERIFY2(QFontMetrics(card->font()).horizontalAdvance(card->caption()) <= card->width(),
                         qPrintable(where));
                // Each card must stay inside the picture and overlap no other card; the inner loop
                // compares it with every other card.
                QVERIFY2(page->picture1()->rect().contains(card->geometry()), qPrintable(where));
                for (const auto& [other, otherCard] : page->hotspots())
                    QVERIFY2(other == n || !card->geometry().intersects(otherCard->geometry()), qPrintable(where));
            }
            // Closed before the next topic opens.
            page->close();
        }
    }

    void answerClicksReachTheExerciseMode() {
        TestProgram t;
        layout::PageLayout l;
        l.hotspots[101] = {box(3000, 3000, 600, 600), {}};
        fixture::writeLayout(t, id::Town, l);
        QStringList log;
        TopicPages::current().setExerciseModes(std::make_shared<LoggingModes>(log));
        TopicPage* page = fixture::openInWordsMode(t, id::Town);
        // Town's church hotspots stand for item 24, in Quiz and in Test; a page's own answer
        // boxes answer the same way, and only in those modes.
        for (int b : {3, 5, 4}) {
            QTest::mouseClick(page->button(b), Qt::LeftButton);
            fixture::click(page, fixture::at(page->clickFrame(101), 100, 100));
            // answer(7) stands for a click on one of the page's own answer boxes.
            page->answer(7);
        }
        // The loop runs 3, 5, 4. Quiz and Test each log the church click as 24 and the answer as
        // 7, while Write logs only the church click.
        QCOMPARE(log, (QStringList{"Quiz3 start", "Quiz3 click 24", "Quiz3 click 7", "Test5 start", "Test5 click 24",
                                   "Test5 click 7", "Write4 start", "Write4 click 24"}));
    }

    // Clicking the question label repeats the question only in Quiz and Test, and only with the
    // left button.
    void labelClickRepeatsTheQuestion_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("repeated");
        QTest::newRow("Quiz") << 3 << int(Qt::LeftButton) << true;
        QTest::newRow("Test") << 5 << int(Qt::LeftButton) << true;
        QTest::newRow("Quiz, right button") << 3 << int(Qt::RightButton) << false;
        QTest::newRow("Words") << 1 << int(Qt::LeftButton) << false;
    }
    void labelClickRepeatsTheQuestion() {
        QFETCH(int, mode);
        QFETCH(int, button);
        QFETCH(bool, repeated);
        TestProgram t;
        QStringList log;
        TopicPages::current().setExerciseModes(std::make_shared<LoggingModes>(log));
        TopicPage* page = fixture::openInWordsMode(t, id::Zoo);
        if (mode != 1) QTest::mouseClick(page->button(mode), Qt::LeftButton);
        log.clear();
        // The label is given a caption and shown by hand, so the row does not depend on an
        // exercise having asked anything.
        page->label()->setFittedCaption(" Trouve le lion. ");
        page->label()->show();
        // The click goes to the window at the label's position, so it reaches the label through
        // ordinary hit testing.
        QTest::mouseClick(page->windowHandle(), Qt::MouseButton(button), Qt::NoModifier,
                          fixture::at(page->label(), 60, 200));
        QCOMPARE(log.contains(QStringLiteral("%1%2 label").arg(mode == 3 ? "Quiz" : "Test").arg(mode)), repeated);
        // Whatever the row, a single click logs at most one entry.
        QVERIFY(log.size() <= 1);
    }

    void imageHotspotsShowTheirPictures() {
        TestProgram t;
        layout::PageLayout l;
        // Hotspot 4 names Cat.png while the file is written as cat.png, and it still loads;
        // Missing.png has no file.
        l.hotspots[4] = {box(3000, 3000, 900, 600), QStringLiteral("Pets\\Cat.png")};
        l.hotspots[5] = {box(6000, 3000, 900, 600), QStringLiteral("Pets\\Missing.png")};
        fixture::writeLayout(t, id::Pets, l);
        t.writeFile("Pictures/Pets/cat.png", TestProgram::png(20, 20));
        TopicPage* page = fixture::openInWordsMode(t, id::Pets);
        auto* cat = qobject_cast<PictureBox*>(page->clickFrame(4));
        QVERIFY(cat);
        QVERIFY(cat->hasPicture());
        // A hotspot whose picture is missing is still a picture box, only an empty one.
        QVERIFY(!qobject_cast<PictureBox*>(page->clickFrame(5))->hasPicture());
        // They behave as the transparent hotspots do.
        fixture::moveTo(page, fixture::at(cat, 300, 300));
        t.clock.advance(300);
        QCOMPARE(page->label()->caption(), " " + content::word(id::Pets, 4).value() + " ");
    }

    // Each row gives a layout file and a page picture, either of which may be absent or broken,
    // and the number of hotspots expected: 2 when the good House layout is read, 0 otherwise.
    void badContentStillGivesAWorkingPage_data() {
        QTest::addColumn<QByteArray>("layoutFile");   // empty: none
        QTest::addColumn<QByteArray>("pictureFile");  // empty: none
        QTest::addColumn<int>("hotspots");
        const QByteArray goodLayout = layout::write(houseLayout(), id::House);
        const QByteArray goodPicture = TestProgram::png(100, 100);
        QTest::newRow("no layout file") << QByteArray() << goodPicture << 0;
        QTest::newRow("no picture") << goodLayout << QByteArray() << 2;
        QTest::newRow("broken picture") << goodLayout << QByteArray("\xff\xd8\xff\xe0 not a JPEG at all") << 2;
        // A valid red BMP, halved afterwards so that the file ends partway through.
        QImage cut(929, 666, QImage::Format_RGB32);
        cut.fill(Qt::red);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        cut.save(&buffer, "BMP");
        QTest::newRow("BMP cut short") << goodLayout << bmp.left(bmp.size() / 2) << 2;
        QTest::newRow("garbage layout") << QByteArray("{\"hotspots\": [{\"item\": 6, \"left\": ") << goodPicture << 0;
        // The PNG bytes used as a layout file give no hotspots, yet the page still opens.
        QTest::newRow("binary layout") << QByteArray(goodPicture) << goodPicture << 0;
        // Both entries break the bounds, so nothing is placed.
        QTest::newRow("layout all out of range")
            << QByteArray(
                   "{\"format\": \"Parlavista page layout\", \"version\": 1, \"hotspots\": "
                   "[{\"item\": 6, \"left\": 99999, \"top\": -5, \"width\": 1, \"height\": 1}],"
                   "\"sentenceFrames\": [{\"sentence\": 0, \"left\": 0, \"top\": 0, \"width\": 0, \"height\": 0}]}")
            << goodPicture << 0;
    }
    void badContentStillGivesAWorkingPage() {
        QFETCH(QByteArray, layoutFile);
        QFETCH(QByteArray, pictureFile);
        QFETCH(int, hotspots);
        TestProgram t;
        // An empty column means that no file is written at all.
        if (!layoutFile.isEmpty()) fixture::writeRawLayout(t, id::House, layoutFile);
        if (!pictureFile.isEmpty()) t.writeFile("Pictures/House/Background.jpg", pictureFile);
        TopicPage* page = fixture::openInWordsMode(t, id::House);
        QVERIFY(page->isVisible());
        QCOMPARE(int(page->hotspots().size()), hotspots);
        // Only the generated PNG loads; the broken and truncated files leave the picture empty.
        QCOMPARE(page->picture1()->hasPicture(), pictureFile.startsWith("\x89PNG"));
        for (int i = 0; i < TopicPage::ButtonCount; ++i) QVERIFY(page->button(i)->isVisible());
        QCOMPARE(int(page->PageMode), 1);
        // Sentences still run to their dialog, and End comes back to no mode.
        QTest::mouseClick(page->button(2), Qt::LeftButton);
        // In Sentences mode the label shows after 20 ms and the dialog by a further 3020 ms.
        // Command3 then returns the page to mode 0, and Quiz and Menu still work afterwards.
        t.clock.advance(20);
        QVERIFY(page->label()->isVisible());
        t.clock.advance(20 + 3000);
        QVERIFY(page->sentencesDialog()->isVisible());
        QTest::mouseClick(page->sentencesDialog()->command3(), Qt::LeftButton);
        QCOMPARE(int(page->PageMode), 0);
        QTest::mouseClick(page->button(3), Qt::LeftButton);
        QCOMPARE(int(page->PageMode), 3);
        QTest::mouseClick(page->button(0), Qt::LeftButton);
        QVERIFY(!page->isVisible());
    }

    // Alphabet disables Sentences, and calling modeButtonClicked(2) directly still starts nothing:
    // after ten seconds there is no dialog and no sound.
    void alphabetHasNoSentencesButton() {
        TestProgram t;
        TopicPage* page = fixture::openInWordsMode(t, id::Alphabet);
        QVERIFY(!page->button(2)->isEnabled());
        page->modeButtonClicked(2);  // even when reached another way, nothing is spoken or shown
        t.clock.advance(10000);
        QVERIFY(!page->sentencesDialog()->isVisible());
        QCOMPARE(fixture::soundsAfterOpening(t), QStringList());
    }

    void behaviourHooksAreCalled() {
        // One object serves as both the page behaviour and its life listener, and writes each hook
        // call to the log.
        struct Recorder : PageBehaviour, PageLifeListener {
            QStringList* log;
            explicit Recorder(QStringList* l) : log(l) {}
            void loaded(TopicPage&) override { *log << "loaded"; }
            void tooltipsApplied(TopicPage&, int language) override { *log << QString("tooltips %1").arg(language); }
            void reset(TopicPage&) override { *log << "reset"; }
            void modeStarted(TopicPage&, ModeId mode) override { *log << QString("mode %1").arg(int(mode)); }
            void unloaded(TopicPage&) override { *log << "unloaded"; }
        };
        TestProgram t;
        QStringList log;
        // The factory is set for Shops before the page opens, so the page made for Shops takes the
        // Recorder.
        TopicPages::current().setBehaviourFactory(id::Shops,
                                                  [&](TopicPage&) { return std::make_unique<Recorder>(&log); });
        t.state().InterfaceLanguage = 2;
        TopicPage* page = fixture::openInWordsMode(t, id::Shops);
        QTest::mouseClick(page->button(0), Qt::LeftButton);
        // Opening resets, loads, applies the tooltips for language 2, then resets again before
        // Words mode starts. The Menu button resets once more and then unloads.
        QCOMPARE(log, (QStringList{"reset", "loaded", "tooltips 2", "reset", "mode 1", "reset", "unloaded"}));
    }
};

PARLAVISTA_TEST(PageFrameTest)
#include "PageFrameTest.moc"
