// SPDX-License-Identifier: GPL-3.0-or-later
// Write mode in virtual time: a run of ten words with the item marked, the sentence start said
// and shown, the answer typed and judged, the best score kept, the result and "Encore"; each
// topic's own way of asking; and what mode buttons and "Finir" do to a run.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "ExerciseFixture.h"
#include "app/Controls.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/ExerciseSets.h"
#include "content/Vocabulary.h"
#include "content/WriteSplit.h"
#include "exercise/AnswerLine.h"
#include "exercise/WriteMode.h"
#include "exercise/Writer.h"
#include "exercise/WriterForm.h"
#include "support/TestMain.h"
#include "topic/TopicPage.h"
#include "topic/special/ShopsPage.h"

namespace id = content::topic_id;
using namespace Qt::StringLiterals;
using exercise_fixture::Page;

namespace {

// Mode slot 4 is Write mode; casting a reference with dynamic_cast throws std::bad_cast instead of
// giving null, so a page whose mode 4 is something else fails the test at once.
exercise::WriteMode& writeMode(Page& p) { return dynamic_cast<exercise::WriteMode&>(*p.page->mode(4)); }

// Types a text into the answer box as an input method commits it, then presses Enter.
void typeAndCheck(Writer& writer, const QString& text) {
    // The whole text arrives in one commit, so accented words such as "États-Unis" reach the box's
    // rules without needing a key code for each letter.
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(writer.text1(), &event);
    // Enter is sent to the box itself; in Write mode it makes the check when the word is still
    // being typed.
    QTest::keyClick(writer.text1(), Qt::Key_Return);
}

// Starts a write run whose first word is `item`: every other item of the set has had its turn.
void startWriteWith(Page& p, int item) {
    // WriteUsed is indexed by item number, so it is sized one past the last drawn item before each
    // entry is set.
    const std::vector<int> items = content::drawSetItems(*content::writeItems(p.page->topicId()));
    p.page->WriteUsed.assign(size_t(items.back()) + 1, 0);
    // The chosen item is left unused (0) and every other item of the set is marked used (-1). The
    // count is set to match the marks: with 20 items, 19 are marked and WriteUsedCount is 19.
    for (int n : items) p.page->WriteUsed[size_t(n)] = n == item ? 0 : -1;
    p.page->WriteUsedCount = int16_t(items.size() - 1);
    // Mode 4 is pressed only after WriteUsed is set up; the tests then find the first question
    // already equal to `item`.
    p.press(4);
}

// The word asked now, as the pupil must type it.
QString target(Page& p) { return writeMode(p).writer().TargetWord; }

// Answers the current word right and goes on with "Suivant" (the tenth closes by itself).
void answerRight(Page& p) {
    Writer& writer = writeMode(p).writer();
    typeAndCheck(writer, target(p));
    // QuestionIndex counts from 0, so 0 to 8 are the first nine words. The tenth gets no
    // "Suivant": its dialog closes by itself 500 ms after the check, and 1000 ms covers that.
    if (writeMode(p).QuestionIndex < 9) {
        p.clickButton(writer.command1());  // "Suivant"
        // The answer dialog closes 500 ms after "Suivant" is clicked, and only then is the next
        // word asked.
        p.advance(500);
    } else {
        p.advance(1000);
    }
}

}  // namespace

// Each slot builds its own Page on one topic and drives it through the page's mode buttons and
// dialogs, letting virtual time pass with advance().
class WriteModeTest : public QObject {
    Q_OBJECT

private slots:
    // The first word shows the item's lead-in, the word's mask in the box, and plays the item's
    // prompt sound as the only sound.
    void theFirstWordOfARun() {
        Page p(id::House);
        p.press(4);
        const int q = p.question();
        Writer& writer = writeMode(p).writer();
        QVERIFY(writer.isVisible());
        const content::WriteQuestion asked = *content::writeQuestion(id::House, q);
        QCOMPARE(writer.label1()->caption(), asked.leadIn());
        QCOMPARE(writer.line().text(), AnswerLine::mask(asked.targetWord));
        QCOMPARE(writer.text1()->text(), writer.line().text());
        QCOMPARE(p.sounds(), QStringList{asked.promptSound});
        // No marker in Write mode; the item flashes behind the dialog.
        QVERIFY(!p.page->shape3()->isVisible());
        // Some items have no highlight widget, so the flash is checked only when there is one. It
        // is visible at first and hidden 500 ms later.
        QWidget* mark = p.page->highlight(q);
        if (mark) {
            QVERIFY(mark->isVisible());
            p.advance(500);
            QVERIFY(!mark->isVisible());
        }
        // The dialog's top is placed 9000 twips below the page's top.
        QCOMPARE(writer.y(), exercise_fixture::pageTop(p.page) + twips::toPx(9000));
    }

    // A right word at the first check scores 3. The praise "gen002.wav" plays at once, and the
    // word's own answer sound follows 500 ms later.
    void aRightWordIsPraisedThenSaid() {
        Page p(id::Zoo);
        p.press(4);
        const int q = p.question();
        p.takeSounds();
        typeAndCheck(writeMode(p).writer(), target(p));
        QCOMPARE(int(writeMode(p).Score), 3);
        QCOMPARE(p.takeSounds(), QStringList{"gen002.wav"});
        p.advance(500);
        QCOMPARE(p.takeSounds(), QStringList{content::writeAnswerSoundName(id::Zoo, q)});
        // BestWrite stays at -1 while the dialog is still open. Only after "Suivant" and the 500
        // ms close does it take the run's score of 3.
        QCOMPARE(int(p.t.state().Progress.BestWrite[id::Zoo]), -1);  // kept when the word is done
        p.clickButton(writeMode(p).writer().command1());
        p.advance(500);
        QCOMPARE(int(p.t.state().Progress.BestWrite[id::Zoo]), 3);
        QCOMPARE(int(writeMode(p).QuestionIndex), 1);
        QVERIFY(writeMode(p).writer().isVisible());  // the next word
    }

    // Ten right first checks give 10 × 3 = 30 points. Full marks play "gen110.wav" and open the
    // result form with its score caption, and 30 becomes the best.
    void tenRightWordsScoreThirtyAndEncoreGoesOn() {
        Page p(id::Farm);
        p.press(4);
        for (int i = 0; i < 10; ++i) answerRight(p);
        QVERIFY(p.sounds().contains("gen110.wav"));
        WriterForm& form = writeMode(p).form();
        QVERIFY(form.isVisible());
        QCOMPARE(form.label1()->caption(), "Tu as marqué 30 sur 30.");
        QCOMPARE(int(p.t.state().Progress.BestWrite[id::Farm]), 30);
        // The first run's list is copied before "Encore". Every item of the new list must be
        // absent from it, so "Encore" asks words not yet used.
        const auto first = writeMode(p).QuestionList;
        // The result form shows "Encore" only once its Timer1 has run, 20 ms after it opens; a
        // click before that would land on a hidden button.
        p.advance(20);
        p.clickButton(form.comAgain());
        QCOMPARE(int(p.page->PageMode), 4);
        for (int item : writeMode(p).QuestionList) QVERIFY(std::find(first.begin(), first.end(), item) == first.end());
        QVERIFY(writeMode(p).writer().isVisible());
    }

    // Two right words (2 × 3 = 6), then "Finir". The page goes back to mode 0 with no dialog and
    // no result form, and the 6 points are kept as the best.
    void finirKeepsTheBestAndEndsWithoutAResult() {
        Page p(id::Zoo);
        p.press(4);
        answerRight(p);
        answerRight(p);
        p.clickButton(writeMode(p).writer().command2());  // "Finir"
        QCOMPARE(int(p.page->PageMode), 0);
        QVERIFY(!writeMode(p).writer().isVisible());
        QVERIFY(!writeMode(p).form().isVisible());
        QCOMPARE(int(p.t.state().Progress.BestWrite[id::Zoo]), 6);
        // Every hotspot's highlight, where one exists, must be hidden after "Finir".
        for (const auto& [n, frame] : p.page->hotspots())
            QVERIFY(!p.page->highlight(n) || !p.page->highlight(n)->isVisible());
    }

    // Each row gives a topic's item, the lead-in and mask expected, and the last sound heard. An
    // empty lead-in or mask means that column is not checked, except for Road.
    void topicsAskInTheirOwnWay_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("leadIn");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("House, une pelouse") << id::House << 3 << "C'est une "
                                            << "???????"
                                            << "gen201.wav";
        QTest::newRow("House, des collines") << id::House << 2 << "Ce sont des "
                                             << "????????"
                                             << "gen202.wav";
        QTest::newRow("Time, et quart") << id::Time << 15 << "Il est trois heures "
                                        << "?? ?????"
                                        << "Time\\Time003.wav";
        QTest::newRow("Time, moins le quart") << id::Time << 11 << "Trois heures "
                                              << "????? ?? ?????"
                                              << "Time\\Time003.wav";
        QTest::newRow("Going, en France.") << id::Going << 12 << "Ils vont "
                                           << "?? ??????."
                                           << "Going\\Going004.wav";
        QTest::newRow("Road, Carrefour") << id::Road << 16 << ""
                                         << "?????????"
                                         << "Road\\Road002.wav";
        QTest::newRow("Transport says C'est too") << id::Transport << 0 << ""
                                                  << ""
                                                  << "gen201.wav";
    }
    void topicsAskInTheirOwnWay() {
        QFETCH(int, topicId);
        QFETCH(int, item);
        QFETCH(QString, leadIn);
        QFETCH(QString, mask);
        QFETCH(QString, prompt);
        Page p(topicId);
        startWriteWith(p, item);
        QCOMPARE(p.question(), item);
        Writer& writer = writeMode(p).writer();
        // Road asks with no lead-in, so its empty caption is compared; for Transport the empty
        // values skip both checks.
        if (!leadIn.isEmpty() || topicId == id::Road) QCOMPARE(writer.label1()->caption(), leadIn);
        if (!mask.isEmpty()) QCOMPARE(writer.line().text(), mask);
        QCOMPARE(p.takeSounds().last(), prompt);
        // With no lead-in, the box starts near the dialog's left edge. A narrow lead-in is 45
        // twips wide and the box starts 30 twips after it, at 75 twips, under the 200 allowed.
        if (topicId == id::Road) QVERIFY(writer.text1()->x() < twips::toPx(200));
    }

    // Words whose spelling was mended, typed as a pupil types them: an accented capital from the
    // small letter of the accent buttons, a hyphen in its place; "œ", which no key gives, is
    // written "oe" in the words Write asks.
    void mendedSpellingsAreTypedAsAPupilTypesThem_data() {
        // "typed" is what the pupil enters, in small letters where the word has an accented
        // capital. The box rules turn them into the capitals the target holds.
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("targetWord");
        QTest::addColumn<QString>("typed");
        QTest::newRow("World, les États-Unis") << id::World << 6 << u"États-Unis"_s << u"états-unis"_s;
        QTest::newRow("World, l'Égypte") << id::World << 27 << u"Égypte"_s << u"égypte"_s;
        QTest::newRow("Going, au-dessus") << id::Going << 10 << u"au-dessus."_s << u"au-dessus."_s;
        QTest::newRow("Farm, un champ") << id::Farm << 13 << u"champ"_s << u"champ"_s;
        QTest::newRow("FoodAndDrink, du boeuf") << id::FoodAndDrink << 0 << u"boeuf"_s << u"boeuf"_s;
    }
    void mendedSpellingsAreTypedAsAPupilTypesThem() {
        QFETCH(int, topicId);
        QFETCH(int, item);
        QFETCH(QString, targetWord);
        QFETCH(QString, typed);
        Page p(topicId);
        startWriteWith(p, item);
        QCOMPARE(p.question(), item);
        QCOMPARE(target(p), targetWord);
        typeAndCheck(writeMode(p).writer(), typed);
        // After the check the box shows the target exactly, and the 3 points of a first right
        // check prove the typed text was taken as right.
        QCOMPARE(writeMode(p).writer().line().text(), targetWord);
        QCOMPARE(int(writeMode(p).Score), 3);
    }

    // In Shops, three wrong checks reveal the word. The shop's sign for the item is then shown,
    // and it is hidden again once "Suivant" has closed the dialog.
    void shopsRevealsItsSignAfterTheThirdCheck() {
        Page p(id::Shops);
        p.press(4);
        const int q = p.question();
        Writer& writer = writeMode(p).writer();
        auto& shops = dynamic_cast<special::ShopsPage&>(p.page->behaviour());
        // Each attempt is a string of 'x' as long as the target, typed and checked with Enter.
        for (int i = 0; i < 3; ++i) typeAndCheck(writer, QString(target(p).size(), QLatin1Char('x')));
        QVERIFY(shops.sign(q) && shops.sign(q)->isVisible());
        p.clickButton(writer.command1());
        p.advance(500);
        QVERIFY(!shops.sign(q)->isVisible());
        // A word shown after three wrong checks earns no points.
        QCOMPARE(int(writeMode(p).Score), 0);
    }

    // The same run is left once by closing the page and once by pressing mode button 3.
    void modeButtonsAndClosingLeaveNothingBehind() {
        for (bool close : {false, true}) {
            Page p(id::Kitchen);
            p.press(4);
            const int q = p.question();
            if (close) {
                p.page->close();
            } else {
                p.page->modeButtonClicked(3);
            }
            // Either way the dialog must be hidden and the flash timer stopped. After a further
            // 3000 ms the item's highlight must still be hidden, so no later timer brings it back.
            QVERIFY(!writeMode(p).writer().isVisible());
            QVERIFY(!writeMode(p).TimerFlash.enabled());
            p.advance(3000);
            if (QWidget* mark = p.page->highlight(q)) QVERIFY(!mark->isVisible());
        }
    }
};

PARLAVISTA_TEST(WriteModeTest)
#include "WriteModeTest.moc"
