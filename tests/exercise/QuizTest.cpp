// SPDX-License-Identifier: GPL-3.0-or-later
// Quiz mode in virtual time: asking, judging, the points and the recordings that answer them, the
// three-wrong-answers reveal, QuizForm's screens and where it stands, and what the pupil's choices
// and the mode buttons do to a quiz under way.
#include <QAccessible>
#include <QTest>

#include <set>

#include "ExerciseFixture.h"
#include "app/Controls.h"
#include "app/Twips.h"
#include "content/AcceptedAnswers.h"
#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/ExerciseSets.h"
#include "content/Vocabulary.h"
#include "exercise/QuizForm.h"
#include "exercise/QuizMode.h"
#include "exercise/TestMode.h"
#include "support/TestMain.h"
#include "topic/TopicPage.h"
#include "topic/WordLabel.h"

namespace id = content::topic_id;
using exercise_fixture::Page;

namespace {

// Starts a quiz and puts `item` first.
void startQuizWith(Page& p, int item) {
    // Mode button 3 starts the quiz, and setQuestion replaces the quiz's first item before it is
    // asked. This lets the caller know which hotspot is right. The sounds of the asking are
    // drained so that the caller's next takeSounds returns only what the answer causes.
    p.press(3);
    p.setQuestion(item);
    // A click before the answer wait begins is neither judged nor counted, so callers may click
    // only after this returns.
    p.waitForAnswerWait();
    p.takeSounds();
}

// Answers the current question right at the first attempt and moves on to the next one.
void answerRightAndGoOn(Page& p) {
    // The wait is needed first, because an earlier click would be ignored and the loop would stall
    // on an unanswered question.
    p.waitForAnswerWait();
    p.clickHotspot(p.question());
    // The judgement dialog and its sound come 100 ms after the click.
    p.advance(100);
    QuizForm& form = p.quiz().form();
    // After the last question the final screen shows no command1, so there is nothing to press.
    if (form.onFinalScreen()) return;
    // After a right answer command1 is "Suivant", which moves on to the next question.
    p.clickButton(form.command1());
}

// Returns true only if every listed timer of the quiz and of its asker is stopped. A timer left
// running after a quiz ends could still play a sound or flash a frame.
bool quizTimersIdle(Page& p) {
    exercise::QuizMode& q = p.quiz();
    for (const Timer* t : {&q.SoundTimer4, &q.SoundTimer5, &q.TimerWait, &q.TimerFlash, &q.asker().LabelTimer3,
                           &q.asker().SoundTimer3, &q.asker().SoundTimer7, &q.asker().PauseTimer1}) {
        if (t->enabled()) return false;
    }
    return true;
}

}  // namespace

class QuizTest : public QObject {
    Q_OBJECT

private slots:
    // The timeline from the press is: caption shown at 500 ms, the recording at 520 ms, and the
    // answer wait from 620 ms.
    void aQuestionIsShownSpokenThenAwaited() {
        Page p(id::House);
        p.press(3);
        p.setQuestion(6);
        p.advance(499);
        QVERIFY(!p.page->label()->isVisible());
        p.advance(1);
        WordLabel* label = p.page->label();
        QVERIFY(label->isVisible());
        // The caption has one leading space and two trailing spaces around "Trouve <word>.".
        QCOMPARE(label->caption(), " Trouve " + content::word(id::House, 6).value() + ".  ");
        // Centred over the picture, to the pixel.
        QVERIFY(qAbs(label->x() - twips::toPx((13980 - twips::width(label)) / 2)) <= 1);
        QCOMPARE(twips::top(label), 8760);
        // What a screen reader reads from the word label is the question.
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->caption());
        p.advance(20);
        QCOMPARE(p.takeSounds(), QStringList{"House\\House306.wav"});
        // A click before the answer wait begins is not judged and not counted.
        p.clickHotspot(6);
        QCOMPARE(int(p.quiz().AttemptCount), 0);
        // 520 + 99 = 619 ms: still not waiting. One more millisecond opens the wait at exactly
        // 620.
        p.advance(99);
        QCOMPARE(p.quiz().AwaitingAnswer, false);
        p.advance(1);
        QCOMPARE(p.quiz().AwaitingAnswer, true);
    }

    // The caption column is false where the topic shows no caption and asks by sound alone.
    void wordTopicsSayTrouveThenTheWord_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("caption");
        QTest::newRow("Numbers") << id::Numbers << 7 << "Numbers\\Numbers107.wav" << true;
        QTest::newRow("Road") << id::Road << 12 << "Road\\Road112.wav" << true;
        QTest::newRow("Alphabet, by sound alone") << id::Alphabet << 1 << "Alphabet\\Alphabet66.wav" << false;
    }
    void wordTopicsSayTrouveThenTheWord() {
        QFETCH(int, topicId);
        QFETCH(int, item);
        QFETCH(QString, word);
        QFETCH(bool, caption);
        Page p(topicId);
        p.press(3);
        p.setQuestion(item);
        // At 520 ms these topics play gen004 first. The item's recording follows 800 ms later, at
        // 1320 ms, and the answer wait opens 100 ms after that, at 1420 ms.
        p.advance(520);
        QCOMPARE(p.page->label()->isVisible(), caption);
        QCOMPARE(p.takeSounds(), QStringList{"gen004.wav"});
        p.advance(799);
        QCOMPARE(p.takeSounds(), QStringList());
        p.advance(1);
        QCOMPARE(p.takeSounds(), QStringList{word});
        p.advance(100);
        QCOMPARE(p.quiz().AwaitingAnswer, true);
    }

    // Points fall with each attempt: 3 at the first, 2 at the second, 1 at the third. Town uses
    // gen207a for its later-attempt praise where the other topics use gen207.
    void rightAnswersByAttempt_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("wrongFirst");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("praise");
        QTest::newRow("first attempt") << id::Zoo << 0 << 3 << "gen101.wav";
        QTest::newRow("second attempt") << id::Zoo << 1 << 2 << "gen207.wav";
        QTest::newRow("third attempt") << id::Zoo << 2 << 1 << "gen207.wav";
        QTest::newRow("Town, later attempt") << id::Town << 1 << 2 << "gen207a.wav";
    }
    void rightAnswersByAttempt() {
        QFETCH(int, topicId);
        QFETCH(int, wrongFirst);
        QFETCH(int, points);
        QFETCH(QString, praise);
        Page p(topicId);
        startQuizWith(p, 3);
        // For item 3, hotspot 4 is the wrong click. Each wrong click brings "Faux !" with
        // "Encore", and "Encore" asks the same question again.
        for (int i = 0; i < wrongFirst; ++i) {
            p.clickHotspot(4);
            p.advance(100);
            QCOMPARE(p.quiz().form().label1()->text(), "Faux !");
            QCOMPARE(p.quiz().form().command1()->text(), "Encore");
            p.clickButton(p.quiz().form().command1());
            // The same question again, caption and recording; the attempts count on.
            QCOMPARE(p.question(), 3);
            p.waitForAnswerWait();
            QCOMPARE(int(p.quiz().AttemptCount), i + 1);
        }
        p.takeSounds();
        p.clickHotspot(3);
        // The score is updated at the click itself, before the 100 ms dialog delay.
        QCOMPARE(int(p.quiz().Score), points);
        p.advance(100);
        QCOMPARE(p.takeSounds(), QStringList{praise});
        QCOMPARE(p.quiz().form().label1()->text(), "Correct !");
        QCOMPARE(p.quiz().form().command1()->text(), "Suivant");
        QVERIFY(p.quiz().form().isVisible());
        // The best quiz score for the topic already holds the points after this one question.
        QCOMPARE(int(p.t.state().Progress.BestQuiz[size_t(topicId)]), points);
    }

    void scoreSoundsFollowTheScore() {
        // 3, then 3 + 2 at a second attempt, then 3 more: gen101, gen207, gen102.
        Page p(id::Farm);
        p.press(3);
        answerRightAndGoOn(p);
        p.waitForAnswerWait();
        const int q = p.question();
        // wrongHotspot comes from the fixture and gives a click that is not accepted for q.
        p.clickHotspot(exercise_fixture::wrongHotspot(id::Farm, q));
        p.advance(100);
        p.clickButton(p.quiz().form().command1());
        p.waitForAnswerWait();
        p.clickHotspot(q);
        p.advance(100);
        p.clickButton(p.quiz().form().command1());
        answerRightAndGoOn(p);
        QCOMPARE(int(p.quiz().Score), 8);
        // Only gen1xx and gen2xx files are kept. The first-attempt praise after the second-attempt
        // gen207 is gen102, not gen103.
        const QStringList praise = p.sounds().filter(QRegularExpression("^gen[12]"));
        QCOMPARE(praise, (QStringList{"gen101.wav", "gen207.wav", "gen102.wav"}));
    }

    // Ten first-attempt answers at 3 points each make 30. The first-attempt praises run from
    // gen101 to gen110.
    void tenRightAnswersScoreThirty() {
        Page p(id::Zoo);
        p.press(3);
        for (int i = 0; i < 10; ++i) answerRightAndGoOn(p);
        QCOMPARE(p.sounds().filter(QRegularExpression("^gen1")),
                 (QStringList{"gen101.wav", "gen102.wav", "gen103.wav", "gen104.wav", "gen105.wav", "gen106.wav",
                              "gen107.wav", "gen108.wav", "gen109.wav", "gen110.wav"}));
        QuizForm& form = p.quiz().form();
        // The tenth answer leads straight to the final screen.
        QVERIFY(form.isVisible() && form.onFinalScreen());
        QCOMPARE(form.label1()->text(), "Tu as marqué 30 sur 30.");
        // The final screen first shows only OK. comAgain appears 20 ms later.
        QVERIFY(!form.command1()->isVisible() && !form.command2()->isVisible() && form.comOK()->isVisible());
        p.advance(20);
        QVERIFY(form.comAgain()->isVisible());
        QCOMPARE(int(p.t.state().Progress.BestQuiz[id::Zoo]), 30);
        p.clickButton(form.comOK());
        // OK returns the page to mode 0 and hides shape3.
        QCOMPARE(int(p.page->PageMode), 0);
        QVERIFY(!p.page->shape3()->isVisible());
        QVERIFY(quizTimersIdle(p));
    }

    // A value of -1 stands for no best score yet. Five first-attempt answers make 15, which
    // replaces 12 and -1 but not 20.
    void finirKeepsTheBestScore_data() {
        QTest::addColumn<int>("bestBefore");
        QTest::addColumn<int>("bestAfter");
        QTest::newRow("beaten") << 12 << 15;
        QTest::newRow("not beaten") << 20 << 20;
        QTest::newRow("none before") << -1 << 15;
    }
    void finirKeepsTheBestScore() {
        QFETCH(int, bestBefore);
        QFETCH(int, bestAfter);
        Page p(id::Clothes);
        p.t.state().Progress.BestQuiz[id::Clothes] = int16_t(bestBefore);
        p.press(3);
        for (int i = 0; i < 4; ++i) answerRightAndGoOn(p);
        p.waitForAnswerWait();
        p.clickHotspot(p.question());
        p.advance(100);
        p.clickButton(p.quiz().form().command2());  // "Finir" after the fifth question
        QCOMPARE(int(p.page->PageMode), 0);
        QVERIFY(!p.page->shape3()->isVisible());
        QVERIFY(!p.quiz().form().isVisible());
        QCOMPARE(int(p.t.state().Progress.BestQuiz[id::Clothes]), bestAfter);
        // This checks that nothing reopens the dialog or restarts a timer after "Finir".
        p.advance(5000);
        QVERIFY(!p.quiz().form().isVisible());
        QVERIFY(quizTimersIdle(p));
    }

    void encoreStartsAFreshQuizOnTheRotation() {
        Page p(id::Zoo);  // 26 quiz items
        p.press(3);
        for (int i = 0; i < 10; ++i) answerRightAndGoOn(p);
        // The items of the first quiz are kept so the second quiz can be checked against them.
        const auto first = p.quiz().QuestionList;
        p.advance(20);
        p.clickButton(p.quiz().form().comAgain());
        QCOMPARE(int(p.page->PageMode), 3);
        QVERIFY(p.page->shape3()->isVisible());
        QCOMPARE(int(p.quiz().Score), 0);
        QCOMPARE(int(p.quiz().QuestionIndex), 0);
        const auto second = p.quiz().QuestionList;
        // The new quiz takes none of the first quiz's items.
        for (int item : second) QVERIFY(std::find(first.begin(), first.end(), item) == first.end());
        // Two quizzes of ten items each make 20 used items.
        QCOMPARE(int(p.page->QuizUsedCount), 20);
        p.advance(500);
        QVERIFY(p.page->label()->isVisible());  // its first question is being asked
        QVERIFY(!p.quiz().form().onFinalScreen());
    }

    // Some questions accept hotspots other than the item's own number. For example, House item 2
    // is right at hotspot 40 and wrong at hotspot 3.
    void acceptedAndRefusedHotspots_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("hotspot");
        QTest::addColumn<bool>("right");
        QTest::newRow("House hills by hotspot 40") << id::House << 2 << 40 << true;
        QTest::newRow("House path by hotspot 67") << id::House << 18 << 67 << true;
        QTest::newRow("House hills by the lawn") << id::House << 2 << 3 << false;
        QTest::newRow("DepStore basement by a department") << id::DepStore << 23 << 17 << true;
        QTest::newRow("DepStore basement by escalator 32") << id::DepStore << 23 << 32 << true;
        QTest::newRow("Town church by hotspot 90") << id::Town << 24 << 90 << true;
        QTest::newRow("Town church by hotspot 103") << id::Town << 24 << 103 << true;
    }
    void acceptedAndRefusedHotspots() {
        QFETCH(int, topicId);
        QFETCH(int, question);
        QFETCH(int, hotspot);
        QFETCH(bool, right);
        Page p(topicId);
        startQuizWith(p, question);
        p.clickHotspot(hotspot);
        // AnswerRight is set at the click, with no time needing to pass.
        QCOMPARE(p.quiz().AnswerRight, right);
    }

    void aHotspotWithTheSameWordButNotListedIsWrong() {
        // Find a hotspot whose word is the asked item's word, but which the topic does not accept
        // for it; a click on it is wrong.
        for (int topicId = 0; topicId < content::TopicCount; ++topicId) {
            // These two topics are left out of the search.
            if (topicId == id::FoodAndDrink || topicId == id::Family) continue;
            const content::DrawSet& set = content::quizItems(topicId);
            for (int q : content::drawSetItems(set)) {
                for (int h : content::topic(topicId).hotspotItems) {
                    // A candidate must be a hotspot other than q, must be its own item
                    // (itemForHotspot maps it to itself), and must not be accepted for q.
                    if (h == q || content::itemForHotspot(topicId, h) != h || content::answerAccepted(topicId, q, h))
                        continue;
                    // Only a hotspot whose word equals the asked word makes the check meaningful.
                    if (content::word(topicId, h) != content::word(topicId, q)) continue;
                    Page p(topicId);
                    startQuizWith(p, q);
                    p.clickHotspot(h);
                    QCOMPARE(p.quiz().AnswerRight, false);
                    QCOMPARE(int(p.quiz().AttemptCount), 1);
                    // The first case found is enough. If the whole search finds none, the test is
                    // skipped.
                    return;
                }
            }
        }
        QSKIP("no topic has a same-word hotspot outside its accepted answers");
    }

    // wordDelay counts from the wrong sound to the spoken name of what was clicked. An empty word
    // means that nothing follows.
    void wrongAnswersSayWhatWasClicked_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("wrongSound");
        QTest::addColumn<int>("wordDelay");
        QTest::addColumn<QString>("word");  // "" for none
        QTest::newRow("House") << id::House << 6 << 7 << "gen001.wav" << 600 << "House\\House107.wav";
        QTest::newRow("Numbers") << id::Numbers << 3 << 12 << "gen003.wav" << 1100 << "Numbers\\Numbers112.wav";
        QTest::newRow("Leisure") << id::Leisure << 3 << 12 << "gen003.wav" << 1100 << "Leisure\\Leisure112.wav";
        QTest::newRow("Alphabet") << id::Alphabet << 0 << 1 << "gen003.wav" << 1200 << "Alphabet\\Alphabet66.wav";
        // On Seasons, a day clicked for a month plays its own recording instead of a gen sound,
        // and then nothing more.
        QTest::newRow("Seasons, a day for a month") << id::Seasons << 5 << 17 << "Seasons\\Seasons007.wav" << 0 << "";
        QTest::newRow("Seasons, another month")
            << id::Seasons << 5 << 6 << "gen001.wav" << 600 << "Seasons\\Seasons106.wav";
    }
    void wrongAnswersSayWhatWasClicked() {
        QFETCH(int, topicId);
        QFETCH(int, question);
        QFETCH(int, clicked);
        QFETCH(QString, wrongSound);
        QFETCH(int, wordDelay);
        QFETCH(QString, word);
        Page p(topicId);
        startQuizWith(p, question);
        p.clickHotspot(clicked);
        // The wrong sound comes exactly 100 ms after the click.
        p.advance(99);
        QCOMPARE(p.takeSounds(), QStringList());
        p.advance(1);
        QCOMPARE(p.takeSounds(), QStringList{wrongSound});
        QCOMPARE(p.quiz().form().label1()->text(), "Faux !");
        if (word.isEmpty()) {
            // 3000 ms of silence shows that no word follows.
            p.advance(3000);
            QCOMPARE(p.takeSounds(), QStringList());
            return;
        }
        // For House, the word comes 100 + 600 = 700 ms after the click.
        p.advance(wordDelay - 1);
        QCOMPARE(p.takeSounds(), QStringList());
        p.advance(1);
        QCOMPARE(p.takeSounds(), QStringList{word});
    }

    void threeWrongAnswersRevealTheObject() {
        Page p(id::Kitchen);
        startQuizWith(p, 12);  // a framed item
        QuizForm& form = p.quiz().form();
        // Two wrong attempts each bring "Encore". Each repeat asks Kitchen312 again 520 ms after
        // the button.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            p.clickHotspot(13);
            p.advance(100);
            QVERIFY(form.isVisible());
            QCOMPARE(form.command1()->text(), "Encore");
            p.clickButton(form.command1());
            p.advance(520);
            QCOMPARE(p.takeSounds().last(), "Kitchen\\Kitchen312.wav");
            p.waitForAnswerWait();
        }
        // The third wrong click opens no dialog. Instead item 12's frame appears and turns on and
        // off every 500 ms.
        p.clickHotspot(13);
        p.advance(100);
        QVERIFY(!form.isVisible());
        QWidget* frame = p.page->shape2(12);
        QVERIFY(frame->isVisible());
        p.advance(500);
        QVERIFY(!frame->isVisible());
        p.advance(500);
        QVERIFY(frame->isVisible());
        // The caption clicked during the reveal says the question again but opens no answer.
        p.takeSounds();
        // A caption click during the reveal replays the question, but AwaitingAnswer stays false.
        // The click on hotspot 12 then leaves the attempts at 3.
        p.page->labelClicked();
        p.advance(200);
        QCOMPARE(p.takeSounds().filter("Kitchen3"), QStringList{"Kitchen\\Kitchen312.wav"});
        QCOMPARE(p.quiz().AwaitingAnswer, false);
        p.clickHotspot(12);
        QCOMPARE(int(p.quiz().AttemptCount), 3);
        // From the third wrong click: 100 + 500 + 500 + 200 + 1799 = 3099 ms without the dialog,
        // which then appears at 3100 ms.
        p.advance(1799);
        QVERIFY(!form.isVisible());
        p.advance(1);
        QVERIFY(form.isVisible());
        QCOMPARE(form.label1()->text(), "Faux !");
        QCOMPARE(form.command1()->text(), "Suivant");
        // It flashes on behind the dialog until the pupil goes on.
        const bool shown = frame->isVisible();
        p.advance(500);
        QCOMPARE(frame->isVisible(), !shown);
        // "Suivant" stops the flashing and hides the frame. The next question starts with 0 points
        // for this one and 0 attempts.
        p.clickButton(form.command1());
        QVERIFY(!frame->isVisible());
        p.advance(1000);
        QVERIFY(!frame->isVisible());
        QCOMPARE(int(p.quiz().Score), 0);
        QCOMPARE(int(p.quiz().QuestionIndex), 1);
        QCOMPARE(int(p.quiz().AttemptCount), 0);
    }

    // The offset is the form's top in twips below the page top. Europe's form also stands 600
    // twips left of the screen centre.
    void quizFormStandsWhereTheTopicPutsIt_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("leftShift");
        QTest::newRow("most topics") << id::Zoo << 7905 << 0;
        QTest::newRow("Europe, beside the map") << id::Europe << 8760 << 600;
        QTest::newRow("Alphabet") << id::Alphabet << 8685 << 0;
    }
    void quizFormStandsWhereTheTopicPutsIt() {
        QFETCH(int, topicId);
        QFETCH(int, offset);
        QFETCH(int, leftShift);
        Page p(topicId);
        startQuizWith(p, 1);
        // For item 1, a click on hotspot 2 is only used here to bring up the dialog.
        p.clickHotspot(2);
        p.advance(100);
        QuizForm& form = p.quiz().form();
        QVERIFY(form.isVisible());
        p.advance(20);
        const QRect screen = p.page->screen()->geometry();
        QCOMPARE(form.y(), exercise_fixture::pageTop(p.page) + twips::toPx(offset));
        // form.x plus the shift must equal the centred x, within one pixel of rounding.
        QVERIFY(qAbs(form.x() + twips::toPx(leftShift) - (screen.width() - form.width()) / 2) <= 1);
    }

    // The reveal case takes three wrong answers. The dialog case takes one.
    void modeButtonsAndClosingLeaveNothingBehind_data() {
        QTest::addColumn<int>("how");  // 1: Words button, 0: the page closes
        QTest::addColumn<bool>("duringReveal");
        QTest::newRow("Words over the dialog") << 1 << false;
        QTest::newRow("Words during the reveal") << 1 << true;
        QTest::newRow("closed with the dialog up") << 0 << false;
        QTest::newRow("closed during the reveal") << 0 << true;
    }
    void modeButtonsAndClosingLeaveNothingBehind() {
        QFETCH(int, how);
        QFETCH(bool, duringReveal);
        Page p(id::Kitchen);
        startQuizWith(p, 12);
        // The first two wrong answers of the reveal case each press "Encore" and wait again for
        // the answer.
        for (int i = 0; i < (duringReveal ? 3 : 1); ++i) {
            p.clickHotspot(13);
            p.advance(100);
            if (duringReveal && i < 2) {
                p.clickButton(p.quiz().form().command1());
                p.waitForAnswerWait();
            }
        }
        // During the reveal the dialog is hidden. Otherwise it is up.
        QCOMPARE(p.quiz().form().isVisible(), !duringReveal);
        if (how == 1) {
            p.page->modeButtonClicked(1);
        } else {
            p.page->close();
        }
        QVERIFY(!p.quiz().form().isVisible());
        QVERIFY(quizTimersIdle(p));
        p.takeSounds();
        // Ten seconds of silence shows that no timer of the old quiz survived.
        p.advance(10000);
        QCOMPARE(p.takeSounds(), QStringList());
        QVERIFY(!p.page->shape2(12)->isVisible());
        // The Words button leaves the page in mode 1. Closing the page leaves it in mode 0.
        QCOMPARE(int(p.page->PageMode), how == 1 ? 1 : 0);
    }

    void quizFormIconifiedWaitsForItsAnswer() {
        Page p(id::Zoo);
        startQuizWith(p, 3);
        p.clickHotspot(4);
        p.advance(100);
        QuizForm& form = p.quiz().form();
        // While the form is minimized, nothing moves the quiz on by itself.
        form.setWindowState(Qt::WindowMinimized);
        p.advance(5000);
        QCOMPARE(int(p.page->PageMode), 3);
        QVERIFY(!p.page->label()->isVisible());  // not asked again by itself
        form.setWindowState(Qt::WindowNoState);
        form.show();
        p.clickButton(form.command1());
        p.advance(500);
        // After "Encore" the same question 3 is asked again, with the caption shown at 500 ms.
        QVERIFY(p.page->label()->isVisible());
        QCOMPARE(p.question(), 3);
    }

    void timeIgnoresAClockClickForAWeatherQuestion() {
        // Asked for the weather, a click on a clock is no answer at all, and the other way round.
        Page p(id::Time);
        startQuizWith(p, 3);
        // Hotspot 14 is ignored for item 3: no attempt is counted and the wait stays open.
        p.clickHotspot(14);
        QCOMPARE(int(p.quiz().AttemptCount), 0);
        QCOMPARE(p.quiz().AwaitingAnswer, true);
        // Hotspot 5 counts as a wrong attempt.
        p.clickHotspot(5);
        QCOMPARE(int(p.quiz().AttemptCount), 1);
        QCOMPARE(p.quiz().AnswerRight, false);
    }

    void aClickLeftOverFromATestIsNotAQuizAnswer() {
        Page p(id::Zoo);
        p.press(5);  // a test waits for its answer from the start
        QCOMPARE(p.test().AwaitingAnswer, true);
        // Switching to the quiz straight away leaves the test's open answer wait behind. The click
        // comes before the quiz's own wait, so it counts for nothing.
        p.press(3);
        p.clickHotspot(p.question());
        QCOMPARE(int(p.quiz().AttemptCount), 0);
        QCOMPARE(int(p.quiz().Score), 0);
    }
};

PARLAVISTA_TEST(QuizTest)
#include "QuizTest.moc"
