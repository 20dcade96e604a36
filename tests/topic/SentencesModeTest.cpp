// SPDX-License-Identifier: GPL-3.0-or-later
// Sentences mode: whole runs on an inset page and on frame pages with Next, Repeat and End, the
// caption placement and its clamps, the dialog, and mode switches that cancel a pending sentence.
#include <QScreen>
#include <QTest>

#include "app/Controls.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/Vocabulary.h"
#include "support/PageFixture.h"
#include "support/TestMain.h"
#include "topic/SentencesDialog.h"
#include "topic/SentencesMode.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"
#include "topic/WordLabel.h"

namespace id = content::topic_id;
using fixture::box;

namespace {

// Builds a layout with one 1200×900 sentence frame per sentence of the topic, each 1500 twips
// further right and all at top 4500 (sentence 3 sits at left 5400). The later "4500 - 420" caption
// checks rely on that top. Each of the topic's overlays gets the same 600,600 box and a picture
// path of its own name plus .png in the topic's content folder.
layout::PageLayout framesLayout(int topicId) {
    layout::PageLayout l;
    for (int k : content::topic(topicId).sentenceSequence) l.sentenceFrames[k] = box(900 + 1500 * k, 4500, 1200, 900);
    for (const variants::Overlay& o : variants::pageVariant(topicId).overlays) {
        l.overlays[o.name] = {box(600, 600, 900, 900), content::topic(topicId).contentFolder + "\\" + o.name + ".png"};
    }
    return l;
}

// Which of the run's displays are on screen: inset box, sentence frames, overlays, label.
QStringList visibleDisplays(TopicPage* page) {
    // The inset box is reported as "Picture2", while an overlay with the same name is reported as
    // "overlay Picture2", so the two never collide in comparisons. Frames are probed only for
    // indices 0 to 7.
    QStringList out;
    if (page->insetBox() && page->insetBox()->isVisible()) out << "Picture2";
    for (int k = 0; k < 8; ++k) {
        if (page->shape1(k) && page->shape1(k)->isVisible()) out << QString("Shape1(%1)").arg(k);
    }
    for (const QString name : {"Picture2", "Picture3", "Picture4"}) {
        if (page->overlay(name) && page->overlay(name)->isVisible()) out << "overlay " + name;
    }
    if (page->label()->isVisible()) out << "Label";
    return out;
}

// Captions are compared with the sentence padded by one space on each side, so a caption without
// that padding fails the comparison.
QString sentenceText(int topicId, int k) { return " " + content::sentence(topicId, k).value() + " "; }

}  // namespace

// Each test opens one topic page in Words mode and drives it only through the fake clock and mouse
// clicks. Timings are therefore asserted to the millisecond: 19 ms shows nothing, and the 20th
// shows the caption.
class SentencesModeTest : public QObject {
    Q_OBJECT

    struct Page {
        TestProgram t;
        TopicPage* page = nullptr;
        // The layout is written before the page is opened, so the page built by openInWordsMode
        // already has these frames and overlays.
        explicit Page(int topicId, const layout::PageLayout& l = {}) {
            fixture::writeLayout(t, topicId, l);
            page = fixture::openInWordsMode(t, topicId);
        }
        SentencesDialog* dialog() const { return page->sentencesDialog(); }
        QStringList sounds() const { return fixture::soundsAfterOpening(t); }
        // Button 2 is "Phrases"; clicking it puts the page in mode 2, the sentences mode.
        void phrases() { QTest::mouseClick(page->button(2), Qt::LeftButton); }
        // From showing a caption to its dialog: 20 ms, the sound delay, the dialog delay.
        void untilDialog() {
            const content::TopicRecord& r = content::topic(page->topicId());
            // Covers a whole step from the moment a sentence's displays appear until its dialog is
            // up. The 20 ms caption delay, then the topic's sound delay, then its dialog delay.
            // For Jobs1 the first test sees 20 + 500 + 2000 = 2520 ms.
            t.clock.advance(20 + r.soundDelayMs + r.dialogDelayMs);
        }
    };

private slots:
    // Clears stored settings so progress, language or window state left by one test cannot leak
    // into the next.
    void init() { clearTestSettings(); }

    void insetRunWithNextRepeatAndEnd() {
        Page p(id::Jobs1);
        // One 272×196 picture per sentence, so the inset picture has an image to show for each
        // sentence of the run.
        for (int k = 0; k < 8; ++k)
            p.t.writeFile(QString("Pictures/Jobs1/Jobs1%1.bmp").arg(k), TestProgram::png(272, 196));
        p.phrases();
        QCOMPARE(int(p.page->PageMode), 2);
        QCOMPARE(int(p.page->sentences().SentenceIndex), 0);
        QCOMPARE(visibleDisplays(p.page), QStringList{"Picture2"});
        // The box is centred on the 14010-twip page: (14010 - 4350) / 2 = 4830. The same 4830 is
        // used for the caption centre below.
        QCOMPARE(p.page->insetBox()->geometry(), twips::rect((14010 - 4350) / 2, 2640, 4350, 3210));
        QCOMPARE(p.page->insetPicture()->geometry(), twips::rect(120, 120, 4080, 2940));
        QVERIFY(p.page->insetPicture()->hasPicture());
        QCOMPARE(p.page->shape3()->geometry(), twips::rect(9495, 9240, 1695, 735));

        for (int k = 0; k < 8; ++k) {
            // Times are measured from the moment the sentence's displays appear. Caption at +20
            // ms, sound at +520 ms, dialog at +2520 ms.
            const qint64 shown = p.t.clock.now();
            p.t.clock.advance(19);
            QVERIFY(!p.page->label()->isVisible());
            p.t.clock.advance(1);
            // The caption, centred under the box at the page's label Top.
            WordLabel* label = p.page->label();
            QCOMPARE(label->caption(), sentenceText(id::Jobs1, k));
            QCOMPARE(twips::top(label), 6000);
            // The caption's centre must be within 15 twips of the box centre, 4830 + 2175 = 7005.
            // This allows for rounding when twips are converted to pixels.
            QVERIFY(std::abs(twips::left(label) + twips::width(label) / 2 - (4830 + 4350 / 2)) <= 15);
            p.t.clock.advance(500);
            QCOMPARE(p.sounds().last(), QString("Jobs1\\Jobs120%1.wav").arg(k));
            // Checks that the sound was played exactly 520 ms after the displays appeared, not
            // merely before this point.
            QCOMPARE(p.t.sound.events.back().time - shown, qint64(520));
            p.t.clock.advance(1999);
            QVERIFY(!p.dialog()->isVisible());
            QVERIFY(p.page->button(0)->isEnabled());
            p.t.clock.advance(1);
            QVERIFY(p.dialog()->isVisible());
            QVERIFY(!p.page->button(0)->isEnabled());  // Menu is off while the dialog is up
            // Next is off only on the eighth sentence. The topic's progress entry turns from 0 to
            // -1 when that last dialog appears, before any answer.
            QCOMPARE(p.dialog()->command1()->isEnabled(), k < 7);
            QCOMPARE(int(p.t.state().Progress.SentencesDone[id::Jobs1]), k < 7 ? 0 : -1);
            if (k < 7) {
                QTest::mouseClick(p.dialog()->command1(), Qt::LeftButton);
                QVERIFY(!p.dialog()->isVisible());
                // Next records choice 1, takes the dialog down, re-enables the Menu button and
                // hides the caption until the next sentence's 20 ms delay has passed.
                QCOMPARE(int(p.t.state().DialogChoice), 1);
                QVERIFY(p.page->button(0)->isEnabled());
                QVERIFY(!p.page->label()->isVisible());
                QCOMPARE(int(p.page->sentences().SentenceIndex), k + 1);
                // The inset picture's accessible name follows the new sentence, with its
                // whitespace simplified.
                QCOMPARE(p.page->insetPicture()->accessibleName(), content::sentence(id::Jobs1, k + 1)->simplified());
            }
        }
        // Repeat on the last sentence: spoken again, Next still off.
        QTest::mouseClick(p.dialog()->command2(), Qt::LeftButton);
        // Repeat records choice 2 and replays the same timeline: the sound 500 ms later and the
        // dialog 2000 ms after that, with Next still disabled.
        QCOMPARE(int(p.t.state().DialogChoice), 2);
        p.t.clock.advance(500);
        QCOMPARE(p.sounds().last(), QStringLiteral("Jobs1\\Jobs1207.wav"));
        p.t.clock.advance(2000);
        QVERIFY(p.dialog()->isVisible());
        QVERIFY(!p.dialog()->command1()->isEnabled());
        // End: nothing of the run stays; Next is on again for the next run.
        QTest::mouseClick(p.dialog()->command3(), Qt::LeftButton);
        // End records choice 3 and leaves the page in no mode, with every display and the marker
        // hidden.
        QCOMPARE(int(p.t.state().DialogChoice), 3);
        QCOMPARE(visibleDisplays(p.page), QStringList());
        QVERIFY(!p.page->shape3()->isVisible());
        QCOMPARE(int(p.page->PageMode), 0);
        QVERIFY(p.dialog()->command1()->isEnabled());
        QVERIFY(p.page->button(0)->isEnabled());
        // Nine sounds in all: the eight sentences plus the repeated last one.
        QCOMPARE(p.sounds().size(), 9);

        // "Phrases" starts afresh from sentence 0.
        p.phrases();
        // A new run restarts from sentence 0, and Next is enabled again on its first dialog.
        QCOMPARE(int(p.page->sentences().SentenceIndex), 0);
        p.untilDialog();
        QVERIFY(p.dialog()->command1()->isEnabled());
        QCOMPARE(p.sounds().last(), QStringLiteral("Jobs1\\Jobs1200.wav"));
    }

    // In a frames run, exactly one frame is shown per sentence, and the caption is placed over
    // that frame instead of under an inset box.
    void framesRunShowsEachFrame() {
        Page p(id::Bathroom, framesLayout(id::Bathroom));
        p.phrases();
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(visibleDisplays(p.page), QStringList{QString("Shape1(%1)").arg(k)});
            p.t.clock.advance(20);
            WordLabel* label = p.page->label();
            QCOMPARE(label->caption(), sentenceText(id::Bathroom, k));
            // Centred over its frame, 420 above it.
            const RoundedShape* frame = p.page->shape1(k);
            // The expected left edge is the frame's centre minus half the label width, clamped to
            // the range 30 to 13890 - width. Only the rightmost frames can reach the right clamp.
            const int centred = twips::left(frame) + twips::width(frame) / 2 - twips::width(label) / 2;
            const int expectedLeft = std::clamp(centred, 30, 13890 - twips::width(label));
            QVERIFY(std::abs(twips::left(label) - expectedLeft) <= 15);
            // Caption top is the frame top minus 420: 4500 - 420 = 4080.
            QCOMPARE(twips::top(label), 4500 - 420);
            p.t.clock.advance(500 + 1500);
            QVERIFY(p.dialog()->isVisible());
            // On the last sentence Next is disabled, so the loop leaves its dialog open for the
            // End click below.
            if (k < 7) QTest::mouseClick(p.dialog()->command1(), Qt::LeftButton);
        }
        QCOMPARE(p.sounds(), (QStringList{"Bathroom\\Bath200.wav", "Bathroom\\Bath201.wav", "Bathroom\\Bath202.wav",
                                          "Bathroom\\Bath203.wav", "Bathroom\\Bath204.wav", "Bathroom\\Bath205.wav",
                                          "Bathroom\\Bath206.wav", "Bathroom\\Bath207.wav"}));
        QTest::mouseClick(p.dialog()->command3(), Qt::LeftButton);
        QCOMPARE(visibleDisplays(p.page), QStringList());
    }

    // Rows cover both placement rules. Top is frame top - 420, unless that falls below 300; then
    // the caption goes under the frame at top + height + 30. Left is the frame centre minus half
    // the width, clamped to 30 and to the right edge.
    void captionPlacementAndClamps_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("sentence");
        QTest::addColumn<QRect>("frame");   // twips
        QTest::addColumn<QString>("left");  // "centred", "min" (30), "right" (edge - width), "below0"
        QTest::addColumn<int>("rightEdge");
        QTest::addColumn<int>("top");
        QTest::newRow("centred over the frame")
            << id::Kitchen << 0 << QRect(6000, 3000, 1500, 900) << "centred" << 0 << 3000 - 420;
        QTest::newRow("near the top: under the frame")
            << id::Kitchen << 0 << QRect(6000, 600, 1500, 900) << "centred" << 0 << 600 + 900 + 30;
        // 720 - 420 = 300 is still allowed above the frame. With 705, 705 - 420 = 285 is too high,
        // so the caption moves to 705 + 900 + 30 = 1635.
        QTest::newRow("top 300 stays above")
            << id::Kitchen << 0 << QRect(6000, 720, 1500, 900) << "centred" << 0 << 300;
        QTest::newRow("top 285 goes under")
            << id::Kitchen << 0 << QRect(6000, 705, 1500, 900) << "centred" << 0 << 705 + 900 + 30;
        QTest::newRow("near the left: at 30")
            << id::Kitchen << 0 << QRect(0, 3000, 300, 900) << "min" << 0 << 3000 - 420;
        QTest::newRow("near the right: at 13890")
            << id::Kitchen << 0 << QRect(13500, 3000, 400, 900) << "right" << 13890 << 3000 - 420;
        // For DiningRoom the frame at 0 with width 300 has its centre at 150, and the caption is
        // not clamped to 30. The test asserts that its left edge goes below zero.
        QTest::newRow("DiningRoom: no left clamp")
            << id::DiningRoom << 0 << QRect(0, 3000, 300, 900) << "centred" << 0 << 3000 - 420;
        QTest::newRow("House: 480 above")
            << id::House << 0 << QRect(6000, 3000, 1500, 900) << "centred" << 0 << 3000 - 480;
        QTest::newRow("DepStore: 480 above")
            << id::DepStore << 0 << QRect(6000, 3000, 1500, 900) << "centred" << 0 << 3000 - 480;
        // Town and Shops use 13905 as their right edge instead of 13890.
        QTest::newRow("Town: right at 13905")
            << id::Town << 0 << QRect(13500, 3000, 400, 900) << "right" << 13905 << 3000 - 420;
        QTest::newRow("Shops: right at 13905")
            << id::Shops << 0 << QRect(13500, 3000, 400, 900) << "right" << 13905 << 3000 - 420;
    }
    void captionPlacementAndClamps() {
        QFETCH(int, topicId);
        QFETCH(int, sentence);
        QFETCH(QRect, frame);
        QFETCH(QString, left);
        QFETCH(int, rightEdge);
        QFETCH(int, top);
        layout::PageLayout l;
        l.sentenceFrames[sentence] = box(frame.x(), frame.y(), frame.width(), frame.height());
        Page p(topicId, l);
        p.phrases();
        p.t.clock.advance(20);
        WordLabel* label = p.page->label();
        QVERIFY(label->isVisible());
        QCOMPARE(twips::top(label), top);
        const int width = twips::width(label);
        // Recomputes the unclamped centred position from the row's frame, so "centred" rows are
        // checked with the same 15-twip tolerance as elsewhere.
        const int centred = frame.x() + frame.width() / 2 - width / 2;
        if (left == "centred") QVERIFY(std::abs(twips::left(label) - centred) <= 15);
        if (left == "min") {
            // Guards the row itself: a "min" row must really place the centred caption left of 30,
            // or the clamp would not be exercised.
            QVERIFY(centred < 30);
            QCOMPARE(twips::left(label), 30);
        }
        if (left == "right") QCOMPARE(twips::left(label) + width, rightEdge);
        if (topicId == id::DiningRoom) QVERIFY(twips::left(label) < 0);
    }

    void insetLabelPlacements_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("centreX");  // the label's centre
        // The box is 3615 twips wide and centred, so the expected centre is 5197 + 1807 = 7004.
        // "Centred on the window" rows use 14010 / 2 = 7005.
        QTest::newRow("Zoo: under the box") << id::Zoo << 5600 << (14010 - 3615) / 2 + 3615 / 2;
        QTest::newRow("Transport: 5760") << id::Transport << 5760 << (14010 - 3615) / 2 + 3615 / 2;
        QTest::newRow("Pets: centred on the window") << id::Pets << 5700 << 14010 / 2;
        QTest::newRow("Jobs3: centred on the window") << id::Jobs3 << 6000 << 14010 / 2;
    }
    void insetLabelPlacements() {
        QFETCH(int, topicId);
        QFETCH(int, top);
        QFETCH(int, centreX);
        Page p(topicId);
        p.phrases();
        p.t.clock.advance(20);
        // The top is compared in pixels against the converted twips value instead of with
        // twips::top.
        QCOMPARE(p.page->label()->y(), twips::toPx(top));
        QVERIFY(std::abs(twips::left(p.page->label()) + twips::width(p.page->label()) / 2 - centreX) <= 15);
    }

    void shopsSentence2HasAFixedTop() {
        layout::PageLayout l;
        // All frames share top 6000, so every caption should sit at 5580. The exception is
        // sentence 2, whose top is fixed at 1260 whatever its frame.
        for (int k = 0; k < 8; ++k) l.sentenceFrames[k] = box(3000, 6000, 1500, 900);
        Page p(id::Shops, l);
        p.phrases();
        for (int k = 0; k < 3; ++k) {
            p.t.clock.advance(20);
            QCOMPARE(twips::top(p.page->label()), k == 2 ? 1260 : 6000 - 420);
            // Waits 3000 ms past the caption so the dialog is up before Next is clicked.
            p.t.clock.advance(500 + 2500);
            QTest::mouseClick(p.dialog()->command1(), Qt::LeftButton);
        }
    }

    void houseSkipsSentence2AndShowsItsOverlays() {
        Page p(id::House, framesLayout(id::House));
        // The overlay widget is created with its own name as object name, which visibleDisplays
        // relies on.
        QCOMPARE(p.page->overlay("Picture2")->objectName(), QStringLiteral("Picture2"));
        p.phrases();
        QStringList shown;
        // House has seven steps because sentence 2 is skipped. Overlays appear with sentences 0, 1
        // and 3 only, one per sentence.
        for (int step = 0; step < 7; ++step) {
            shown << visibleDisplays(p.page).join('+');
            p.t.clock.advance(20);  // the caption
            const int heard = int(p.sounds().size());
            p.t.clock.advance(19);
            QCOMPARE(int(p.sounds().size()), heard);
            p.t.clock.advance(1);  // House speaks 20 ms after the caption
            QCOMPARE(int(p.sounds().size()), heard + 1);
            p.t.clock.advance(2999);
            QVERIFY(!p.dialog()->isVisible());
            p.t.clock.advance(1);  // and offers the choice 3000 ms after the sound
            QVERIFY(p.dialog()->isVisible());
            QCOMPARE(p.dialog()->command1()->isEnabled(), step < 6);
            // On step 6 Next is disabled, so this click does nothing and the run stays in mode 2.
            QTest::mouseClick(p.dialog()->command1(), Qt::LeftButton);
        }
        QCOMPARE(shown,
                 (QStringList{"Shape1(0)+overlay Picture2", "Shape1(1)+overlay Picture3", "Shape1(3)+overlay Picture4",
                              "Shape1(4)", "Shape1(5)", "Shape1(6)", "Shape1(7)"}));
        QCOMPARE(p.sounds(), (QStringList{"House\\House200.wav", "House\\House201.wav", "House\\House203.wav",
                                          "House\\House204.wav", "House\\House205.wav", "House\\House206.wav",
                                          "House\\House207.wav"}));
        // Progress is marked done when the last dialog appears, even though Next was never taken
        // on it.
        QCOMPARE(int(p.t.state().Progress.SentencesDone[id::House]), -1);
        QCOMPARE(int(p.page->PageMode), 2);  // Next on the last sentence is not there
    }

    void schoolSkipsSentence5() {
        Page p(id::School, framesLayout(id::School));
        p.phrases();
        for (int step = 0; step < 7; ++step) {
            p.untilDialog();
            QTest::mouseClick(p.dialog()->command1(), Qt::LeftButton);
        }
        // Sentence 5 is absent from School's run, so seven sounds are heard for sentences 0 to 7.
        QCOMPARE(p.sounds(), (QStringList{"School\\School200.wav", "School\\School201.wav", "School\\School202.wav",
                                          "School\\School203.wav", "School\\School204.wav", "School\\School206.wav",
                                          "School\\School207.wav"}));
    }

    void townOverlaysAndItsFramelessSentence() {
        Page p(id::Town, framesLayout(id::Town));
        p.phrases();
        // Town's sentences 0 and 1 each show a frame plus a different overlay. Ending the run must
        // hide the overlay of whichever sentence was current.
        QCOMPARE(visibleDisplays(p.page), (QStringList{"Shape1(0)", "overlay Picture3"}));
        p.untilDialog();
        QTest::mouseClick(p.dialog()->command1(), Qt::LeftButton);
        QCOMPARE(visibleDisplays(p.page), (QStringList{"Shape1(1)", "overlay Picture4"}));
        // The 20 ms caption delay is passed before untilDialog, so the dialog is surely up before
        // End is clicked.
        p.t.clock.advance(20);
        p.untilDialog();
        // Ending at sentence 1 hides Picture4.
        QTest::mouseClick(p.dialog()->command3(), Qt::LeftButton);
        QCOMPARE(visibleDisplays(p.page), QStringList());
        p.phrases();
        // Seven Next clicks from sentence 0 reach Town's last sentence, 7.
        for (int k = 0; k < 7; ++k) {
            p.untilDialog();
            QTest::mouseClick(p.dialog()->command1(), Qt::LeftButton);
        }
        // Sentence 7 shows Picture2 and no frame; its label is still placed by Shape1(7).
        QCOMPARE(visibleDisplays(p.page), QStringList{"overlay Picture2"});
        p.t.clock.advance(20);
        // No frame is visible for sentence 7, yet the caption top is still 4500 - 420, from frame
        // 7's layout box.
        QCOMPARE(twips::top(p.page->label()), 4500 - 420);
    }

    void endAfterTheFirstSentenceLeavesItUndone() {
        Page p(id::Zoo);
        p.phrases();
        p.untilDialog();
        QTest::mouseClick(p.dialog()->command3(), Qt::LeftButton);
        // Ending on the first dialog leaves progress at 0, because only the last sentence's dialog
        // sets it.
        QCOMPARE(int(p.t.state().Progress.SentencesDone[id::Zoo]), 0);
        QCOMPARE(int(p.page->PageMode), 0);
        // In no mode the hotspots and the label react to nothing; the marker is hidden.
        QVERIFY(!p.page->shape3()->isVisible());
    }

    void modeSwitchCancelsAPendingSentence_data() {
        QTest::addColumn<int>("topicId");
        // A negative value means "take Next first, then wait 5 ms", so the switch lands between
        // two sentences' schedules.
        QTest::addColumn<int>("after");  // ms after "Phrases"
        QTest::addColumn<int>("button");
        QTest::newRow("inset, before the caption, to Words") << id::Zoo << 10 << 1;
        QTest::newRow("inset, before the sound, to Quiz") << id::Zoo << 300 << 3;
        QTest::newRow("inset, before the dialog, to Write") << id::Zoo << 1000 << 4;
        // At 30 ms House's caption (20 ms) is up, but its sound (40 ms) is not yet due.
        QTest::newRow("frames, before the sound, to Test") << id::House << 30 << 5;
        QTest::newRow("frames, before the dialog, to Words") << id::Town << 2000 << 1;
        QTest::newRow("after Next, before the caption") << id::Town << -1 << 1;
    }
    void modeSwitchCancelsAPendingSentence() {
        QFETCH(int, topicId);
        QFETCH(int, after);
        QFETCH(int, button);
        Page p(topicId, framesLayout(topicId));
        p.phrases();
        if (after < 0) {
            p.untilDialog();
            QTest::mouseClick(p.dialog()->command1(), Qt::LeftButton);
            after = 5;
        }
        // The number of sounds heard so far is taken after the wait. Nothing more may be heard
        // once another mode's button is pressed.
        p.t.clock.advance(after);
        const int heard = int(p.sounds().size());
        QTest::mouseClick(p.page->button(button), Qt::LeftButton);
        QCOMPARE(visibleDisplays(p.page), QStringList());
        // 20 seconds cover every remaining caption, sound and dialog delay of the cancelled
        // sentence. None of them may fire.
        p.t.clock.advance(20000);
        QCOMPARE(int(p.sounds().size()), heard);
        QVERIFY(!p.dialog()->isVisible());
        QCOMPARE(visibleDisplays(p.page), QStringList());
        // Each mode button's number is the mode the page switches to.
        QCOMPARE(int(p.page->PageMode), button);
    }

    void dialogLayout() {
        Page p(id::Zoo);
        SentencesDialog* d = p.dialog();
        QCOMPARE(d->objectName(), QStringLiteral("Sentences"));
        // The dialog is 3375×1530 twips and frameless. Next and End share the top row at 240, and
        // Repeat sits centred below them at 840.
        QCOMPARE(d->size(), twips::size(3375, 1530));
        QVERIFY(d->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(d->command1()->text(), QStringLiteral("Suivant"));
        QCOMPARE(d->command2()->text(), QStringLiteral("Répéter"));
        QCOMPARE(d->command3()->text(), QStringLiteral("Finir"));
        QCOMPARE(d->command1()->geometry(), twips::rect(240, 240, 1215, 495));
        QCOMPARE(d->command2()->geometry(), twips::rect(1080, 840, 1215, 495));
        QCOMPARE(d->command3()->geometry(), twips::rect(1920, 240, 1215, 495));
    }

    void dialogTooltipsByLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");
        // French and Polish have no tooltips. Language -1 leaves the English defaults untouched.
        QTest::newRow("English") << 0 << QStringList{" Next ", " Repeat ", " End "};
        QTest::newRow("French") << 1 << QStringList{"", "", ""};
        QTest::newRow("German") << 2 << QStringList{" Weiter ", " Wiederholen ", " Beenden"};
        QTest::newRow("Spanish") << 3 << QStringList{" Siguiente ", " Repetir ", " Terminar "};
        QTest::newRow("Polish") << 4 << QStringList{"", "", ""};
        QTest::newRow("none chosen: as they were") << -1 << QStringList{" Next ", " Repeat ", " End "};
    }
    void dialogTooltipsByLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        Page p(id::Zoo);
        p.t.state().InterfaceLanguage = int16_t(language);
        p.phrases();
        p.untilDialog();
        QVERIFY(p.dialog()->isVisible());
        // Tooltips are read 20 ms after the dialog appears.
        p.t.clock.advance(20);
        SentencesDialog* d = p.dialog();
        QCOMPARE((QStringList{d->command1()->toolTip(), d->command2()->toolTip(), d->command3()->toolTip()}), expected);
    }

    void dialogIsPlacedOverTheScene_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    void dialogIsPlacedOverTheScene() {
        QFETCH(bool, maximised);
        Page p(id::Zoo);
        if (maximised) {
            p.page->setWindowState(Qt::WindowMaximized);
            // The maximised state reaches the stored settings asynchronously, so QTRY_COMPARE
            // waits for it to read -1.
            QTRY_COMPARE(int(p.t.state().PagesMaximised), -1);
        }
        p.phrases();
        p.untilDialog();
        SentencesDialog* d = p.dialog();
        d->move(3, 3);  // wherever it was before, it ends up centred
        p.t.clock.advance(20);
        const QRect screen = d->screen()->geometry();
        // Horizontally the dialog is centred on its screen. Vertically it sits 7800 twips below
        // the scene picture's top left corner, in global coordinates.
        QCOMPARE(d->x(), screen.x() + (screen.width() - d->width()) / 2);
        QCOMPARE(d->y(), p.page->picture1()->mapToGlobal(QPoint(0, 0)).y() + twips::toPx(7800));
    }

    void dialogClosedByTheWindowSystemEndsTheRun() {
        Page p(id::Zoo);
        p.phrases();
        p.untilDialog();
        // A stale Next choice is planted first. Closing by the window system must overwrite it
        // with End (3) and end the run.
        p.t.state().DialogChoice = 1;
        p.dialog()->close();
        QCOMPARE(int(p.t.state().DialogChoice), 3);
        QCOMPARE(int(p.page->PageMode), 0);
        QCOMPARE(visibleDisplays(p.page), QStringList());
        QVERIFY(p.page->button(0)->isEnabled());
    }

    void dialogIconifiedWithThePageWaitsForItsAnswer() {
        // The page minimised while the dialog is up: the run neither goes on nor ends by itself,
        // and the pupil's choice, once made, acts once.
        Page p(id::Zoo);
        p.phrases();
        p.untilDialog();
        p.t.state().DialogChoice = 1;  // the choice of an earlier showing
        p.page->setWindowState(Qt::WindowMinimized);
        p.dialog()->setWindowState(Qt::WindowMinimized);
        // Five seconds pass while both windows are minimised. The run must still be on sentence 0
        // and in mode 2.
        p.t.clock.advance(5000);
        QCOMPARE(int(p.page->sentences().SentenceIndex), 0);
        QCOMPARE(int(p.page->PageMode), 2);
        p.page->setWindowState(Qt::WindowNoState);
        p.dialog()->setWindowState(Qt::WindowNoState);
        p.dialog()->show();
        QTest::mouseClick(p.dialog()->command1(), Qt::LeftButton);
        // Next moves to the second entry of the topic's sentence sequence, not to index + 1,
        // because a sequence may skip sentences.
        QCOMPARE(int(p.page->sentences().SentenceIndex), content::topic(id::Zoo).sentenceSequence.at(1));
        p.t.clock.advance(20);
        QCOMPARE(p.page->label()->caption(), sentenceText(id::Zoo, content::topic(id::Zoo).sentenceSequence.at(1)));
    }

    void missingSentenceSoundStillBringsTheDialog() {
        Page p(id::Zoo);
        p.phrases();
        p.untilDialog();
        // The last sound event is flagged as an alert, and the dialog still comes up on the usual
        // schedule.
        QVERIFY(p.t.sound.events.back().alert);
        QVERIFY(p.dialog()->isVisible());
    }
};

PARLAVISTA_TEST(SentencesModeTest)
#include "SentencesModeTest.moc"
