// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the questions: the quiz and write rotations over the page's memories, and the test's
// draw of every item once.
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

#include "ExerciseFixture.h"
#include "content/Catalogue.h"
#include "content/ExerciseSets.h"
#include "exercise/QuestionDraw.h"
#include "support/TestMain.h"
#include "topic/TopicPage.h"

namespace id = content::topic_id;
using exercise::drawDistinct;
using exercise::drawWithRotation;

namespace {

std::set<int> asSet(const std::vector<int16_t>& list) { return std::set<int>(list.begin(), list.end()); }

}  // namespace

class QuestionDrawTest : public QObject {
    Q_OBJECT

private slots:
    void fourQuizzesWalkTheRotation() {
        // House has 33 quiz items: three quizzes ask 30 of them, all distinct; the fourth asks
        // the other three first, the memory clears at the 33rd draw, and the rest of that quiz
        // comes from all 33 items but the three already in its list.
        const content::DrawSet& set = content::quizItems(id::House);
        const std::vector<int> items = content::drawSetItems(set);
        QCOMPARE(int(items.size()), 33);
        for (unsigned seed : {1u, 7u, 1234u}) {
            std::mt19937 random(seed);
            std::vector<int16_t> used(40, 0);
            int16_t count = 0;
            std::set<int> seen;
            for (int quiz = 0; quiz < 3; ++quiz) {
                const auto list = drawWithRotation(set, used, count, 10, random);
                QCOMPARE(int(list.size()), 10);
                for (int item : list) QVERIFY(seen.insert(item).second);
            }
            QCOMPARE(int(count), 30);
            const auto fourth = drawWithRotation(set, used, count, 10, random);
            const std::set<int> fourthSet = asSet(fourth);
            QCOMPARE(int(fourthSet.size()), 10);
            std::set<int> rest;
            for (int item : items) {
                if (!seen.count(item)) rest.insert(item);
            }
            QCOMPARE(std::set<int>(fourth.begin(), fourth.begin() + 3), rest);
            // After the clearing, the seven later draws are flagged again, and only they.
            QCOMPARE(int(count), 7);
            for (int item : items) QCOMPARE(used[size_t(item)] != 0, fourthSet.count(item) && !rest.count(item));
            for (int item : fourth) QVERIFY(content::drawSetContains(set, item));
        }
    }

    void excludedNumbersAreNeverDrawn() {
        // Bathroom leaves out 3, 4, 12, 16, 18, 25, 26, 30 and 34-36 of 0-42.
        const content::DrawSet& set = content::quizItems(id::Bathroom);
        std::mt19937 random(3);
        std::vector<int16_t> used;
        int16_t count = 0;
        std::set<int> drawn;
        for (int run = 0; run < 40; ++run) {
            for (int item : drawWithRotation(set, used, count, 10, random)) drawn.insert(item);
        }
        const std::vector<int> items = content::drawSetItems(set);
        QCOMPARE(drawn, std::set<int>(items.begin(), items.end()));
    }

    void drawsAreSpreadOverTheRange() {
        // Each draw is uniform over the eligible items: over many first draws of a fresh
        // rotation every item of a 21-item set comes up about equally often.
        const content::DrawSet& set = content::quizItems(id::Pets);
        std::mt19937 random(11);
        std::map<int, int> firsts;
        const int runs = 21000;
        for (int run = 0; run < runs; ++run) {
            std::vector<int16_t> used;
            int16_t count = 0;
            ++firsts[drawWithRotation(set, used, count, 1, random).front()];
        }
        QCOMPARE(int(firsts.size()), 21);
        for (const auto& [item, n] : firsts) QVERIFY2(n > 800 && n < 1200, qPrintable(QString::number(item)));
    }

    void testDraws_data() {
        QTest::addColumn<int>("topicId");
        QTest::addColumn<int>("length");
        QTest::newRow("House asks all 33") << id::House << 33;
        QTest::newRow("Kitchen asks 34 of 35") << id::Kitchen << 34;
        QTest::newRow("Town asks 26 of 27") << id::Town << 26;
        QTest::newRow("Numbers asks all 54") << id::Numbers << 54;
    }
    void testDraws() {
        QFETCH(int, topicId);
        QFETCH(int, length);
        std::mt19937 random(5);
        const auto list = drawDistinct(content::testItems(topicId), content::testLength(topicId), random);
        QCOMPARE(int(list.size()), length);
        QCOMPARE(int(asSet(list).size()), length);
        for (int item : list) QVERIFY(content::drawSetContains(content::testItems(topicId), item));
    }

    void quizAndWriteRotateApart() {
        // An item just asked in a quiz can be the first question of a write run: the two
        // memories of a page are separate, and opening the page again clears both.
        exercise_fixture::Page p(id::Zoo);
        const std::set<int> quiz = asSet(exercise::DrawQuestions(*p.page, exercise::RunKind::Quiz));
        QCOMPARE(int(p.page->QuizUsedCount), 10);
        QCOMPARE(int(p.page->WriteUsedCount), 0);
        for (int item : quiz) QCOMPARE(int(p.page->QuizUsed[size_t(item)]), -1);
        QVERIFY(std::all_of(p.page->WriteUsed.begin(), p.page->WriteUsed.end(), [](int16_t f) { return f == 0; }));
        QCOMPARE(int(exercise::DrawQuestions(*p.page, exercise::RunKind::Write).size()), 10);
        QCOMPARE(int(p.page->WriteUsedCount), 10);
        p.page->unload(true);
        p.page->load();
        QCOMPARE(int(p.page->QuizUsedCount), 0);
        QVERIFY(std::all_of(p.page->QuizUsed.begin(), p.page->QuizUsed.end(), [](int16_t f) { return f == 0; }));
    }
};

PARLAVISTA_TEST(QuestionDrawTest)
#include "QuestionDrawTest.moc"
