// SPDX-License-Identifier: GPL-3.0-or-later
// Words mode: the hover label and its timing and clamps, the click and its sound delay, and what
// cancels what, with the pointer moved and clicked through the page window.
#include <QTest>

#include "app/Controls.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/Vocabulary.h"
#include "support/PageFixture.h"
#include "support/TestMain.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"
#include "topic/WordLabel.h"
#include "topic/WordsMode.h"

namespace id = content::topic_id;
using fixture::box;

namespace {

// House: A and B side by side, one hotspot at the top edge, one at the right edge.
constexpr int A = 6, B = 12, TopEdge = 0, RightEdge = 1;

// The house layout used by most tests, in twips as left, top, width and height. Each test's
// expected label positions are counted from these boxes: A's left and top are 3000, so a pointer
// at (300, 450) inside it sits at 3300, 3450. The frame of A is 30 twips larger on every side.
// TopEdge touches the top of the page and RightEdge sits near the right side, so a label beside
// either has to be clamped.
layout::PageLayout houseLayout() {
    layout::PageLayout l;
    l.hotspots[A] = {box(3000, 3000, 1500, 1200), {}};
    l.hotspots[B] = {box(6000, 3000, 1500, 1200), {}};
    l.hotspots[TopEdge] = {box(300, 0, 900, 600), {}};
    l.hotspots[RightEdge] = {box(13035, 3000, 900, 900), {}};
    l.frames[A] = box(2970, 2970, 1560, 1260);
    return l;
}

// Unwraps the result without a check, so it assumes the House topic has a word for `item`.
QString houseWord(int item) { return content::word(id::House, item).value(); }

// One step of a pointer script: at `time` ms after Words mode started, do `action` at `target`.
struct Step {
    // Milliseconds from the moment the Page was opened; whatCancelsWhat advances the clock 1 ms at
    // a time up to this value before the step runs.
    int time;
    QString action;  // "move", "click", "button"
    QString target;  // "A", "B", "A2" (elsewhere in A), "picture", "label", "background", "Quiz"
};

}  // namespace

// Registering the list type lets QTest::addColumn and QFETCH carry a whole pointer script in one
// data column.
Q_DECLARE_METATYPE(QList<Step>)

class WordsModeTest : public QObject {
    Q_OBJECT

    struct Page {
        TestProgram t;
        TopicPage* page = nullptr;
        explicit Page(int topicId = id::House, const layout::PageLayout& l = houseLayout()) {
            // The layout is written into the test program first, then the page is opened in Words
            // mode.
            fixture::writeLayout(t, topicId, l);
            page = fixture::openInWordsMode(t, topicId);
        }
        // Turns a twips offset inside a hotspot's click frame into a window point. `in(A, 150,
        // 300)` is 150 twips right of and 300 below A's top-left corner.
        QPoint in(int hotspot, int x, int y) const { return fixture::at(page->clickFrame(hotspot), x, y); }
        QStringList sounds() const { return fixture::soundsAfterOpening(t); }
        // -1 when no sound has played yet, otherwise the clock time of the most recent sound,
        // which is compared with times taken from the same clock.
        qint64 lastSoundTime() const { return t.sound.events.empty() ? -1 : t.sound.events.back().time; }
    };

private slots:
    // Qt Test calls init() before each test function, so progress and settings written by one test
    // are cleared before the next.
    void init() { clearTestSettings(); }

    void labelAppears300msAfterTheLastMove() {
        Page p;
        const qint64 start = p.t.clock.now();
        fixture::moveTo(p.page, p.in(A, 150, 300));
        // The second move comes at 200 ms and restarts the 300 ms delay. The label is still hidden
        // at 499 ms and appears at 500 ms, 300 ms after that move.
        p.t.clock.advance(200);
        fixture::moveTo(p.page, p.in(A, 300, 450));  // moving again restarts the delay
        p.t.clock.advance(299);
        QVERIFY(!p.page->label()->isVisible());
        p.t.clock.advance(1);
        QVERIFY(p.page->label()->isVisible());
        QCOMPARE(p.t.clock.now() - start, qint64(500));
        QCOMPARE(p.page->label()->caption(), " " + houseWord(A) + " ");
        // Above and to the right of the pointer: lower edge at the pointer, 30 twips right of it.
        QCOMPARE(twips::top(p.page->label()), 3000 + 450 - 420);
        QCOMPARE(twips::left(p.page->label()), 3000 + 300 + 30);
        QCOMPARE(twips::height(p.page->label()), 420);
        // Moving inside the hotspot leaves the shown label where it is.
        fixture::moveTo(p.page, p.in(A, 900, 900));
        p.t.clock.advance(1000);
        QCOMPARE(twips::left(p.page->label()), 3000 + 300 + 30);
        // After a move within the same hotspot and a wait of 1000 ms, the hover item is still A
        // and the label has not moved.
        QCOMPARE(int(p.page->words().HoverItem), A);
        QCOMPARE(p.sounds(), QStringList());
        // Hovering leaves WordsUsed at 0. A click that speaks sets it to -1, as clickSoundDelay
        // checks.
        QCOMPARE(int(p.t.state().Progress.WordsUsed[id::House]), 0);  // hovering does not mark
    }

    void labelWidthIsMeasuredOnItsFont() {
        Page p;
        fixture::moveTo(p.page, p.in(A, 150, 300));
        p.t.clock.advance(300);
        WordLabel* label = p.page->label();
        const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->caption());
        // The label fits its caption as measured with the label's own font, with up to 10 pixels
        // of margin.
        QVERIFY(label->width() >= textWidth);
        QVERIFY(label->width() <= textWidth + 10);
        const QString longer = " " + houseWord(A) + houseWord(A) + " ";
        label->setFittedCaption(longer);
        // Doubling the word must widen the label by at least one word's advance, less 2 pixels of
        // slack for rounding.
        QVERIFY(label->width() > textWidth + QFontMetrics(label->font()).horizontalAdvance(houseWord(A)) - 2);
    }

    void labelClamps_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("hotspot");
        QTest::addColumn<QPoint>("pointer");  // twips inside the hotspot
        QTest::addColumn<int>("expectedTop");
        QTest::addColumn<int>("rightEdge");  // 0: no clamp, the label at pointer + 30
        // The hotspot's top is 0, so the label top would be 150 - 420 = -270, and it is pulled
        // down to 15.
        QTest::newRow("top edge: pulled down to 15") << id::House << TopEdge << QPoint(150, 150) << 15 << 0;
        // 435 - 420 = 15 already, the boundary case where the clamp changes nothing.
        QTest::newRow("top, exactly 15") << id::House << TopEdge << QPoint(150, 435) << 15 << 0;
        // Pointer x is 13035 + 450 + 30 = 13515. The label would pass 13890, so its right edge is
        // set to 13890. Its top is unclamped: 3000 + 600 - 420 = 3180.
        QTest::newRow("right edge: pushed left to 13890")
            << id::House << RightEdge << QPoint(450, 600) << 3000 + 600 - 420 << 13890;
        // On the Europe page the limit is 11130. The single hotspot at 10500 puts the unclamped
        // left at 10500 + 450 + 30 = 10980.
        QTest::newRow("Europe: right edge 11130") << id::Europe << 0 << QPoint(450, 600) << 3000 + 600 - 420 << 11130;
    }
    void labelClamps() {
        QFETCH(int, topicId);
        QFETCH(int, hotspot);
        QFETCH(QPoint, pointer);
        QFETCH(int, expectedTop);
        QFETCH(int, rightEdge);
        layout::PageLayout l = houseLayout();
        if (topicId == id::Europe) {
            // Europe gets a layout of its own with only hotspot 0, placed so the label reaches
            // that page's right limit.
            l = {};
            l.hotspots[0] = {box(10500, 3000, 900, 900), {}};
        }
        Page p(topicId, l);
        fixture::moveTo(p.page, p.in(hotspot, pointer.x(), pointer.y()));
        p.t.clock.advance(300);
        WordLabel* label = p.page->label();
        QVERIFY(label->isVisible());
        QCOMPARE(twips::top(label), expectedTop);
        const CaptionLabel* frame = p.page->clickFrame(hotspot);
        if (rightEdge == 0) {
            QCOMPARE(twips::left(label), twips::left(frame) + pointer.x() + 30);
        } else {
            // Checks that the unclamped position really overflows, so the row proves the clamp and
            // does not pass by chance.
            QVERIFY(twips::left(frame) + pointer.x() + 30 > rightEdge - twips::width(label));
            QCOMPARE(twips::left(label) + twips::width(label), rightEdge);
        }
    }

    void labelBackground_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<QColor>("background");
        QTest::newRow("light yellow") << id::House << QColor(255, 255, 224);
        QTest::newRow("DepStore: white") << id::DepStore << QColor(255, 255, 255);
    }
    void labelBackground() {
        QFETCH(int, topicId);
        QFETCH(QColor, background);
        layout::PageLayout l;
        // Hotspot 6 is A's number, placed as in the house layout.
        l.hotspots[6] = {box(3000, 3000, 1500, 1200), {}};
        Page p(topicId, l);
        fixture::moveTo(p.page, p.in(6, 150, 300));
        p.t.clock.advance(300);
        QVERIFY(p.page->label()->isVisible());
        const QImage image = p.page->label()->grab().toImage();
        // Three pixels in from the left at mid-height lies inside the one-pixel border and left of
        // the text, so it shows the fill colour.
        QCOMPARE(image.pixelColor(3, image.height() / 2), background);  // inside the border, left of the text
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));            // the single border
    }

    void clickSoundDelay_data() {
        QTest::addColumn<bool>("labelShown");
        QTest::addColumn<int>("delay");
        QTest::newRow("before the label: 200 ms") << false << 200;
        QTest::newRow("with the label shown: 20 ms") << true << 20;
    }
    void clickSoundDelay() {
        QFETCH(bool, labelShown);
        QFETCH(int, delay);
        Page p;
        fixture::moveTo(p.page, p.in(A, 150, 300));
        // 50 ms is before the 300 ms hover delay ends and 400 ms is after it, which picks the 200
        // ms or the 20 ms click delay.
        p.t.clock.advance(labelShown ? 400 : 50);
        const qint64 clickedAt = p.t.clock.now();
        QTest::mouseClick(p.page->windowHandle(), Qt::LeftButton, Qt::NoModifier, p.in(A, 150, 300));
        // The click marks the word at once and queues its file; the sound itself only plays when
        // the delay runs out.
        QCOMPARE(int(p.t.state().Progress.WordsUsed[id::House]), -1);
        QCOMPARE(p.page->words().NextSoundFile, QStringLiteral("House\\House106.wav"));
        p.t.clock.advance(delay - 1);
        QCOMPARE(p.sounds(), QStringList());
        p.t.clock.advance(1);
        QCOMPARE(p.sounds(), QStringList{"House\\House106.wav"});
        QCOMPARE(p.lastSoundTime() - clickedAt, qint64(delay));
        // The label came 300 ms after the last movement, not after the click.
        if (!labelShown) {
            // The sound played at 50 + 200 = 250 ms. Waiting 49 more reaches 299 ms after the move
            // and one more reaches 300, so the click did not restart the hover delay.
            p.t.clock.advance(300 - 50 - delay - 1);
            QVERIFY(!p.page->label()->isVisible());
            p.t.clock.advance(1);
            QVERIFY(p.page->label()->isVisible());
        } else {
            // A shown label is rebuilt 300 ms after the click, in the same place.
            const QRect before = p.page->label()->geometry();
            // The shown label is rebuilt 300 ms after the click with the same geometry, so it does
            // not jump.
            p.t.clock.advance(300);
            QVERIFY(p.page->label()->isVisible());
            QCOMPARE(p.page->label()->geometry(), before);
        }
    }

    void wordSoundNames_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("hotspot");
        QTest::addColumn<QString>("sound");  // "" for none
        // In these rows the file number is 100 plus the item: 6 → 106, 12 → 112, Bathroom 3 → 103,
        // Farm 63 → 163.
        QTest::newRow("item 6: leading zero") << id::House << 6 << "House\\House106.wav";
        QTest::newRow("item 12") << id::House << 12 << "House\\House112.wav";
        QTest::newRow("Bathroom prefix") << id::Bathroom << 3 << "Bathroom\\Bath103.wav";
        // Town items 101 and 90 both play item 24's recording.
        QTest::newRow("Town alias 101 -> 24") << id::Town << 101 << "Town\\Town124.wav";
        QTest::newRow("Town alias 90 -> 24") << id::Town << 90 << "Town\\Town124.wav";
        QTest::newRow("Europe ignored 59") << id::Europe << 59 << "";
        QTest::newRow("Europe ignored 70") << id::Europe << 70 << "";
        QTest::newRow("World ignored 36") << id::World << 36 << "";
        QTest::newRow("Farm 32 silent") << id::Farm << 32 << "";
        QTest::newRow("Farm 63 speaks") << id::Farm << 63 << "Farm\\Farm163.wav";
        // Alphabet files are numbered 65 plus the hotspot: 2 → 67 here, and 0 → 65 in
        // alphabetClickSpeaksAfter20ms.
        QTest::newRow("Alphabet by character code") << id::Alphabet << 2 << "Alphabet\\Alphabet67.wav";
        QTest::newRow("FoodAndDrink dish") << id::FoodAndDrink << 26 << "FoodAndDrink\\FoodAndDrink126.wav";
        QTest::newRow("FoodAndDrink heading does nothing") << id::FoodAndDrink << 40 << "";
    }
    void wordSoundNames() {
        QFETCH(int, topicId);
        QFETCH(int, hotspot);
        QFETCH(QString, sound);
        layout::PageLayout l;
        l.hotspots[hotspot] = {box(3000, 3000, 900, 900), {}};
        Page p(topicId, l);
        fixture::click(p.page, p.in(hotspot, 300, 300));
        p.t.clock.advance(1000);
        QCOMPARE(p.sounds(), sound.isEmpty() ? QStringList() : QStringList{sound});
        // A click that plays nothing leaves the topic's progress at 0; only a spoken word sets it
        // to -1.
        QCOMPARE(int(p.t.state().Progress.WordsUsed[topicId]), sound.isEmpty() ? 0 : -1);
    }

    void pageDifferencesOfTheHover_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("hotspot");
        QTest::addColumn<bool>("labelShown");
        QTest::addColumn<QString>("suffix");  // what the caption ends in after the word
        QTest::newRow("Time weather: full stop") << id::Time << 3 << true << ". ";
        // Time's weather item ends its caption with ". " but its clock item does not, so the
        // suffix depends on the hotspot.
        QTest::newRow("Time clock: plain") << id::Time << 12 << true << " ";
        QTest::newRow("Farm 30: no label") << id::Farm << 30 << false << "";
        QTest::newRow("Farm 32: word, though silent") << id::Farm << 32 << true << " ";
        QTest::newRow("Europe ignored hotspot: no word") << id::Europe << 60 << false << "";
        QTest::newRow("Alphabet: hovering does nothing") << id::Alphabet << 4 << false << "";
    }
    void pageDifferencesOfTheHover() {
        QFETCH(int, topicId);
        QFETCH(int, hotspot);
        QFETCH(bool, labelShown);
        QFETCH(QString, suffix);
        layout::PageLayout l;
        l.hotspots[hotspot] = {box(3000, 3000, 900, 900), {}};
        Page p(topicId, l);
        fixture::moveTo(p.page, p.in(hotspot, 300, 300));
        p.t.clock.advance(1000);
        QCOMPARE(p.page->label()->isVisible(), labelShown);
        // The caption is a space, the word, then the page-specific suffix.
        if (labelShown) QCOMPARE(p.page->label()->caption(), " " + content::word(topicId, hotspot).value() + suffix);
    }

    void alphabetClickSpeaksAfter20ms() {
        layout::PageLayout l;
        l.hotspots[0] = {box(3000, 3000, 900, 900), {}};
        Page p(id::Alphabet, l);
        fixture::click(p.page, p.in(0, 300, 300));
        // On Alphabet a click leaves LabelTimer1 off, so no label follows, and the sound comes 20
        // ms after the click even though no label was shown.
        QVERIFY(!p.page->LabelTimer1.enabled());
        p.t.clock.advance(19);
        QCOMPARE(p.sounds(), QStringList());
        p.t.clock.advance(1);
        QCOMPARE(p.sounds(), QStringList{"Alphabet\\Alphabet65.wav"});
    }

    void framesDoNotTakeThePointer() {
        Page p;
        // The highlight frame around A is 30 twips wider on each side, so (30, 30) inside A lies
        // under its border.
        p.page->showHighlight(A);
        QVERIFY(p.page->shape2(A)->isVisible());
        fixture::moveTo(p.page, p.in(A, 30, 30));  // under the frame's border
        p.t.clock.advance(300);
        // The label still appears, so the visible frame does not take the pointer away from the
        // hotspot.
        QVERIFY(p.page->label()->isVisible());
    }

    // The table of what cancels what, row by row. Each script starts in Words mode with the
    // pointer resting on A from time 0.
    void whatCancelsWhat_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<int>("soundAt");         // ms after start; -1: no word sound
        QTest::addColumn<int>("labelAt");         // ms after start the label shows; -1: never
        QTest::addColumn<int>("labelItem");       // the hotspot whose word it shows
        QTest::addColumn<bool>("labelAtTheEnd");  // shown at 2000 ms
        QTest::newRow("to another hotspot: sound dropped, label for the new one")
            << QList<Step>{{0, "move", "A"}, {100, "click", "A"}, {150, "move", "B"}} << -1 << 450 << B << true;
        QTest::newRow("inside the same, label not shown, sound waiting: both kept")
            << QList<Step>{{0, "move", "A"}, {100, "click", "A"}, {150, "move", "A2"}} << 300 << 300 << A << true;
        QTest::newRow("inside the same, label not shown, no sound: label restarted")
            << QList<Step>{{0, "move", "A"}, {150, "move", "A2"}} << -1 << 450 << A << true;
        QTest::newRow("inside the same, label shown: all kept")
            << QList<Step>{{0, "move", "A"}, {400, "click", "A"}, {410, "move", "A2"}} << 420 << 300 << A << true;
        QTest::newRow("onto the picture: all dropped")
            << QList<Step>{{0, "move", "A"}, {100, "click", "A"}, {150, "move", "picture"}} << -1 << -1 << A << false;
        QTest::newRow("onto the window background: all dropped")
            << QList<Step>{{0, "move", "A"}, {100, "click", "A"}, {150, "move", "background"}} << -1 << -1 << A
            << false;
        QTest::newRow("onto the label: all dropped, label hidden")
            << QList<Step>{{0, "move", "A"}, {400, "click", "A"}, {410, "move", "label"}} << -1 << 300 << A << false;
        QTest::newRow("a mode button: all dropped")
            << QList<Step>{{0, "move", "A"}, {100, "click", "A"}, {150, "button", "Quiz"}} << -1 << -1 << A << false;
        QTest::newRow("second click on the same: delay restarted, label kept")
            << QList<Step>{{0, "move", "A"}, {400, "click", "A"}, {410, "click", "A"}} << 430 << 300 << A << true;
    }
    void whatCancelsWhat() {
        QFETCH(QList<Step>, steps);
        QFETCH(int, soundAt);
        QFETCH(int, labelAt);
        QFETCH(int, labelItem);
        QFETCH(bool, labelAtTheEnd);
        Page p;
        const qint64 start = p.t.clock.now();
        qint64 labelSeen = -1;
        // Steps 1 ms at a time so the first moment the label becomes visible is caught exactly.
        // labelSeen is set only once, so a later hide does not change it.
        auto runUntil = [&](qint64 ms) {
            while (p.t.clock.now() - start < ms) {
                p.t.clock.advance(1);
                if (labelSeen < 0 && p.page->label()->isVisible()) labelSeen = p.t.clock.now() - start;
            }
        };
        for (const Step& step : steps) {
            runUntil(step.time);
            QPoint at;
            if (step.target == "A") at = p.in(A, 150, 300);
            if (step.target == "A2") at = p.in(A, 600, 600);
            if (step.target == "B") at = p.in(B, 150, 300);
            if (step.target == "picture") at = fixture::at(p.page->picture1(), 9000, 7000);
            if (step.target == "background") at = QPoint(p.page->width() - 2, 100);
            if (step.target == "label") at = fixture::at(p.page->label(), 60, 200);
            if (step.action == "move") fixture::moveTo(p.page, at);
            if (step.action == "click") QTest::mouseClick(p.page->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            // The "button" action ignores its target and clicks page button 3.
            if (step.action == "button") QTest::mouseClick(p.page->button(3), Qt::LeftButton);
        }
        runUntil(2000);
        const QStringList sounds = p.sounds();
        if (soundAt < 0) {
            QCOMPARE(sounds, QStringList());
        } else {
            QCOMPARE(sounds, QStringList{"House\\House106.wav"});
            QCOMPARE(p.lastSoundTime() - start, qint64(soundAt));
        }
        QCOMPARE(labelSeen, qint64(labelAt));
        QCOMPARE(p.page->label()->isVisible(), labelAtTheEnd);
        if (labelAtTheEnd) {
            QCOMPARE(p.page->label()->caption(), " " + houseWord(labelItem) + " ");
        } else if (labelAt >= 0) {
            // A label that was shown and then dropped must be both hidden and emptied.
            QCOMPARE(p.page->label()->caption(), QString());  // hidden and emptied
        }
    }

    void noModeMeansNoReaction() {
        Page p;
        // With the page mode cleared, a click on A must neither show a label nor play a sound.
        p.page->PageMode = ModeId::None;
        fixture::click(p.page, p.in(A, 150, 300));
        p.t.clock.advance(1000);
        QVERIFY(!p.page->label()->isVisible());
        QCOMPARE(p.sounds(), QStringList());
    }
};

PARLAVISTA_TEST(WordsModeTest)
#include "WordsModeTest.moc"
