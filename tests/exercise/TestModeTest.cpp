// SPDX-License-Identifier: GPL-3.0-or-later
// Test mode in virtual time: one click per question with only a click sound, the result dialog
// with its offer or its praise, the review of the errors, the best score and test length for the
// work record, and what mode buttons do to a test under way.
#include <QTest>

#include <set>

#include "ExerciseFixture.h"
#include "app/Controls.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/FileNames.h"
#include "exercise/QuizForm.h"
#include "exercise/QuizMode.h"
#include "exercise/TestForm.h"
#include "exercise/TestMode.h"
#include "exercise/TestNextForm.h"
#include "index/RecordDocument.h"
#include "support/TestMain.h"
#include "topic/TopicPage.h"
#include "topic/WordLabel.h"

namespace id = content::topic_id;
using exercise_fixture::Page;

namespace {

// Answers every question of the test, wrongly at the question indices listed.
void answerAll(Page& p, const std::set<int>& wrongAt = {}) {
    // Each question takes 500 ms to be asked, then the click, then 400 ms until the next question
    // or the result.
    const int length = int(p.test().QuestionList.size());
    for (int i = 0; i < length; ++i) {
        // Checks that no question was skipped or repeated.
        QCOMPARE(int(p.test().QuestionIndex), i);
        const int q = p.question();
        p.advance(500);  // asked
        // Indices in wrongAt get a hotspot from the fixture that is not accepted.
        p.clickHotspot(wrongAt.count(i) ? exercise_fixture::wrongHotspot(p.page->topicId(), q) : q);
        p.advance(400);  // the next question, or the result
    }
}

// Returns true only if every listed timer of the test and of its asker is stopped.
bool testTimersIdle(Page& p) {
    exercise::TestMode& t = p.test();
    for (const Timer* timer : {&t.TimerWait2, &t.TimerFlash2, &t.asker().LabelTimer3, &t.asker().SoundTimer3,
                               &t.asker().SoundTimer7, &t.asker().PauseTimer1}) {
        if (timer->enabled()) return false;
    }
    return true;
}

}  // namespace

class TestModeTest : public QObject {
    Q_OBJECT

private slots:
    void aPerfectTestEarnsItsPraise() {
        Page p(id::House);
        p.press(5);
        // House's test is 33 questions long, and all 33 items are different.
        QCOMPARE(int(p.t.state().Progress.TestLength[id::House]), 33);
        const auto list = p.test().QuestionList;
        QCOMPARE(std::set<int>(list.begin(), list.end()).size(), size_t(33));
        answerAll(p);
        // One click sound per answer, and no praise or correction on the way.
        const QStringList sounds = p.sounds();
        // Only a click sound is heard, with no gen0xx to gen2xx praise or correction during the
        // test.
        QCOMPARE(sounds.count("Click.wav"), 33);
        QCOMPARE(sounds.filter(QRegularExpression("^gen[0-2]")), QStringList());
        TestForm& form = p.test().form();
        QVERIFY(form.isVisible());
        QCOMPARE(form.label1()->text(), "Tu as marqué 33 sur 33.");
        QCOMPARE(form.label2()->text(), "Bravo !");
        // A perfect result shows only OK, without the Yes/No offer.
        QVERIFY(form.comOK()->isVisible() && !form.comYes()->isVisible() && !form.comNo()->isVisible());
        QVERIFY(!p.page->label()->isVisible());
        QCOMPARE(int(p.t.state().Progress.BestTest[id::House]), 33);
        p.clickButton(form.comOK());
        QCOMPARE(int(p.page->PageMode), 0);
        QVERIFY(!p.page->shape3()->isVisible());
        QVERIFY(testTimersIdle(p));
    }

    void aReviewOfThreeErrors() {
        Page p(id::Zoo);
        p.press(5);
        const auto list = p.test().QuestionList;
        // Three errors out of Zoo's 26 questions make 23 sur 26, so the result offers Yes or No.
        answerAll(p, {2, 5, 9});
        TestForm& form = p.test().form();
        QCOMPARE(form.label1()->text(), "Tu as marqué 23 sur 26.");
        QCOMPARE(form.label2()->text(), "Veux-tu voir les erreurs?");
        QVERIFY(form.comYes()->isVisible() && form.comNo()->isVisible() && !form.comOK()->isVisible());
        p.takeSounds();
        p.clickButton(form.comYes());
        TestNextForm& next = p.test().nextForm();
        // The review follows the question order: the items asked at indices 2, 5 and 9.
        const int errors[] = {list[2], list[5], list[9]};
        for (int k = 0; k < 3; ++k) {
            const int item = errors[k];
            const QString word = content::wordSoundName(id::Zoo, item);
            QCOMPARE(p.takeSounds(), QStringList{word});
            QVERIFY(next.isVisible());
            QCOMPARE(int(p.test().FlashItem), item);
            QWidget* frame = p.page->shape2(item);
            QVERIFY(frame->isVisible());
            // Each error's frame is visible at once and hidden 500 ms later.
            p.advance(500);
            QVERIFY(!frame->isVisible());
            // "Suivant" only while another error follows.
            QCOMPARE(next.command1()->isEnabled(), k < 2);
            // "Répéter" on the second error replays its word and keeps the same item flashing.
            if (k == 1) {
                // "Répéter": the same word again, the same object flashing.
                p.clickButton(next.command2());
                QCOMPARE(p.takeSounds(), QStringList{word});
                QCOMPARE(int(p.test().FlashItem), item);
                QVERIFY(next.isVisible());
            }
            // "Suivant" hides the current frame before the next error is shown.
            if (k < 2) {
                p.clickButton(next.command1());
                QVERIFY(!frame->isVisible());
            }
        }
        // command3 ends the review. The page returns to mode 0 and the last frame stays hidden.
        p.clickButton(next.command3());
        QCOMPARE(int(p.page->PageMode), 0);
        QVERIFY(!p.page->shape2(errors[2])->isVisible());
        QVERIFY(testTimersIdle(p));
        p.advance(2000);
        QVERIFY(!p.page->shape2(errors[2])->isVisible());
        // The best test score is 23.
        QCOMPARE(int(p.t.state().Progress.BestTest[id::Zoo]), 23);
    }

    void finirEndsTheReviewAtOnce() {
        Page p(id::Zoo);
        p.press(5);
        answerAll(p, {0, 1, 2});
        p.clickButton(p.test().form().comYes());
        p.clickButton(p.test().nextForm().command3());
        QCOMPARE(int(p.page->PageMode), 0);
        QVERIFY(!p.test().nextForm().isVisible());
        // "Suivant" is back for the next review.
        QVERIFY(p.test().nextForm().command1()->isEnabled());
    }

    void iconifiedDialogsWaitForTheirAnswers() {
        Page p(id::Zoo);
        p.press(5);
        answerAll(p, {1, 2});
        TestForm& form = p.test().form();
        // While the result is minimized, the page stays in mode 5 and no review opens.
        form.setWindowState(Qt::WindowMinimized);
        p.advance(3000);
        QCOMPARE(int(p.page->PageMode), 5);
        QVERIFY(!p.test().nextForm().isVisible());
        form.setWindowState(Qt::WindowNoState);
        form.show();
        p.clickButton(form.comYes());
        TestNextForm& next = p.test().nextForm();
        QVERIFY(next.isVisible());
        const int first = p.test().FlashItem;
        // A minimized review does not move on to the next error.
        next.setWindowState(Qt::WindowMinimized);
        p.advance(3000);
        QCOMPARE(int(p.test().FlashItem), first);
        next.setWindowState(Qt::WindowNoState);
        next.show();
        // With errors at indices 1 and 2, "Suivant" moves to the second item and the review stays
        // open.
        p.clickButton(next.command1());
        QVERIFY(p.test().FlashItem != first);
        QVERIFY(next.isVisible());
    }

    void closingThePageMidRunLeavesNothingBehind_data() {
        // The stage selects the moment of closing: 0 between questions, 1 with the result up, 2
        // with the review up.
        QTest::addColumn<int>("stage");  // 0 between questions, 1 the result up, 2 the review up
        QTest::newRow("between questions") << 0;
        QTest::newRow("result up") << 1;
        QTest::newRow("review up") << 2;
    }
    void closingThePageMidRunLeavesNothingBehind() {
        QFETCH(int, stage);
        Page p(id::Zoo);
        p.press(5);
        if (stage == 0) {
            p.advance(500);
            p.clickHotspot(p.question());
        } else {
            // One error makes the result offer a review.
            answerAll(p, {0});
            if (stage == 2) p.clickButton(p.test().form().comYes());
        }
        // The flashing item is read before closing so its frame can be checked afterwards.
        const int flashed = p.test().FlashItem;
        p.page->close();
        QVERIFY(!p.test().form().isVisible());
        QVERIFY(!p.test().nextForm().isVisible());
        QVERIFY(testTimersIdle(p));
        p.takeSounds();
        p.advance(5000);
        QCOMPARE(p.takeSounds(), QStringList());
        if (stage == 2) QVERIFY(!p.page->shape2(flashed)->isVisible());
        QCOMPARE(int(p.page->PageMode), 0);
    }

    void jobs3AsksItsOwnWay() {
        Page p(id::Jobs3);
        p.press(5);
        answerAll(p, {4});
        // Jobs3 words its offer as "Tu veux" where other topics ask "Veux-tu".
        QCOMPARE(p.test().form().label2()->text(), "Tu veux voir les erreurs?");
        // "No" ends the test at once, without a review.
        p.clickButton(p.test().form().comNo());
        QCOMPARE(int(p.page->PageMode), 0);
        QVERIFY(!p.test().nextForm().isVisible());
    }

    void aClickBeforeTheFirstQuestionAnswersIt() {
        Page p(id::Zoo);
        p.press(5);
        const int first = p.question();
        // A click before the first question is asked still answers it: the score is 1, and the
        // answer is marked right and followed by a click sound.
        p.clickHotspot(first);
        QCOMPARE(int(p.test().Score), 1);
        QCOMPARE(p.test().QuestionRight[0], true);
        QCOMPARE(p.takeSounds(), QStringList{"Click.wav"});
        // Clicks between questions are ignored.
        p.clickHotspot(first);
        QCOMPARE(int(p.test().Score), 1);
        // The next question index comes 400 ms after the answer.
        p.advance(400);
        QCOMPARE(int(p.test().QuestionIndex), 1);
    }

    void timeTakesOneAnswerPerQuestion() {
        // On Time the answer wait starts again after the spoken word; an answer already given
        // stays the only one.
        Page p(id::Time);
        p.press(5);
        p.advance(520);
        // The click comes at 520 ms.
        p.clickHotspot(p.question());
        p.advance(350);  // "Trouve", the word and the pause are past
        p.clickHotspot(p.question());
        QCOMPARE(int(p.test().Score), 1);
        QCOMPARE(p.sounds().count("Click.wav"), 1);
    }

    void leavingATestKeepsTheOldBestAndAsksNothingMore() {
        Page p(id::Zoo);
        p.t.state().Progress.BestTest[id::Zoo] = 4;
        p.press(5);
        // Six answers, the last followed by only 100 ms. The test has not moved past index 5 when
        // the mode changes.
        for (int i = 0; i < 6; ++i) {
            p.advance(500);
            p.clickHotspot(p.question());
            p.advance(i < 5 ? 400 : 100);
        }
        // An answer given just before the switch asks no test question in the new mode.
        p.press(3);
        // Pressing 3 switches to the quiz while the test is still pending.
        QCOMPARE(int(p.quiz().QuestionIndex), 0);
        p.takeSounds();
        // After 400 ms the quiz is still at its first question.
        p.advance(400);
        QCOMPARE(int(p.quiz().QuestionIndex), 0);
        QCOMPARE(int(p.test().QuestionIndex), 5);  // the test went no further
        QVERIFY(!p.test().TimerWait2.enabled());
        // The unfinished test stores no best score, so the old best of 4 stays. TestLength still
        // records 26.
        QCOMPARE(int(p.t.state().Progress.BestTest[id::Zoo]), 4);
        QCOMPARE(int(p.t.state().Progress.TestLength[id::Zoo]), 26);
    }

    void reviewDialogStandsHigherForLowItems() {
        // Bathroom's item 32 lies low in the picture: its review dialog stands at 5505.
        Page p(id::Bathroom);
        p.press(5);
        const auto list = p.test().QuestionList;
        // Only item 32 is answered wrong, so the review opens on it.
        const int at = int(std::find(list.begin(), list.end(), 32) - list.begin());
        answerAll(p, {at});
        p.clickButton(p.test().form().comYes());
        TestNextForm& next = p.test().nextForm();
        QCOMPARE(next.y(), exercise_fixture::pageTop(p.page) + twips::toPx(5505));
    }

    void theWorkRecordShowsQuizAndTest() {
        Page p(id::Zoo);
        // The topic is marked as visited.
        p.t.state().Progress.Visited[id::Zoo] = -1;
        p.press(3);
        for (int i = 0; i < 10; ++i) {
            p.waitForAnswerWait();
            // The first two questions are wrong and then right at the second attempt, 2 points
            // each. The other eight earn 3 each: 2 + 2 + 24 = 28.
            p.clickHotspot(i < 2 ? exercise_fixture::wrongHotspot(id::Zoo, p.question()) : p.question());
            p.advance(100);
            QuizForm& quizForm = p.quiz().form();
            if (i < 2) {
                p.clickButton(quizForm.command1());  // "Encore"
                p.waitForAnswerWait();
                p.clickHotspot(p.question());
                p.advance(100);
            }
            // Only the tenth answer leads to the final screen, so no "Suivant" is pressed after
            // it.
            if (i < 9) p.clickButton(quizForm.command1());
        }
        p.clickButton(p.quiz().form().comOK());
        p.press(5);
        // One test error out of 26 makes 25.
        answerAll(p, {3});
        p.clickButton(p.test().form().comNo());
        QStringList printed;
        for (const RecordLine& line : workRecordLines(p.t.state().Progress, "Léa", "13/12/2026")) printed << line.text;
        // On failure every printed line is shown, joined by '|'.
        QVERIFY2(printed.contains("Quiz.  Best score:  28  sur 30."), qPrintable(printed.join('|')));
        QVERIFY2(printed.contains("Test.  Best score:  25  out of 26."), qPrintable(printed.join('|')));
    }
};

PARLAVISTA_TEST(TestModeTest)
#include "TestModeTest.moc"
