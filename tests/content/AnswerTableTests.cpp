// SPDX-License-Identifier: GPL-3.0-or-later
// The answer tables of Quiz and Test: which hotspots answer a question right, what the page shows
// with a revealed answer, where the exercise dialogs stand and what the test result asks.
#include "support/TestRunner.h"

#include "content/AcceptedAnswers.h"
#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/ExerciseDialogs.h"
#include "content/ExerciseSets.h"

#include <QtTest>

#include <algorithm>

using namespace content;
using namespace Qt::StringLiterals;

namespace {

// Above every ItemNumber of every topic (Town's hotspots end at 103).
constexpr int ItemBound = 256;

constexpr ExerciseDialog AllDialogs[] = {ExerciseDialog::QuizQuestion, ExerciseDialog::QuizFinal,
                                         ExerciseDialog::Writer,       ExerciseDialog::WriterForm,
                                         ExerciseDialog::TestForm,     ExerciseDialog::TestNextForm};

QString where(int topicId, int item) { return topic(topicId).formName + u' ' + QString::number(item); }

// Whether a run that uses the dialog can ask the item: the review dialog shows test items, the
// Writer Write items; the other dialogs show no item of their own.
bool dialogShowsItem(int topicId, ExerciseDialog dialog, int item) {
    switch (dialog) {
        case ExerciseDialog::TestNextForm:
            return drawSetContains(testItems(topicId), item);
        case ExerciseDialog::Writer:
            return writeItems(topicId) && drawSetContains(*writeItems(topicId), item);
        default:
            return false;
    }
}

}  // namespace

class AnswerTableTests : public QObject {
    Q_OBJECT

private slots:
    void acceptedAnswers_data();
    void acceptedAnswers();
    void acceptListsFitTheirTopics();
    void revealedAnswers();
    void dialogPlaces_data();
    void dialogPlaces();
    void itemPlacesOnlyForAskedItems();
    void reviewOffer_data();
    void reviewOffer();
};

void AnswerTableTests::acceptedAnswers_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("question");
    QTest::addColumn<QList<int>>("right");  // every answer that is right, the question included
    QTest::addColumn<QList<int>>("wrong");
    using namespace topic_id;
    QTest::newRow("House une allée") << int(House) << 18 << QList<int>{18, 23, 46, 53, 54, 67}
                                     << QList<int>{17, 19, 22, 47, 66};
    QTest::newRow("House des collines") << int(House) << 2 << QList<int>{2, 40, 65, 68} << QList<int>{1, 3, 41, 67};
    QTest::newRow("DepStore le sous-sol")
        << int(DepStore) << 23 << QList<int>{15, 16, 17, 18, 19, 20, 23, 32} << QList<int>{14, 21, 22, 30, 31};
    // Hotspot 69 is France too, but only 42 is accepted with it.
    QTest::newRow("Europe same word unlisted") << int(Europe) << 0 << QList<int>{0, 42} << QList<int>{69, 43};
    // 40 is a second hotspot of the hand, not of the arm.
    QTest::newRow("Body other item's hotspot") << int(Body) << 4 << QList<int>{4, 41} << QList<int>{3, 40, 42};
    // Brigitte's parents (29) are not Philippe's (13), though both are "ses parents".
    QTest::newRow("Family same word") << int(Family) << 13 << QList<int>{5, 6, 13} << QList<int>{24, 25, 29};
    QTest::newRow("listed topic, unlisted item") << int(House) << 0 << QList<int>{0} << QList<int>{1, 40};
    QTest::newRow("topic without list") << int(Pets) << 3 << QList<int>{3} << QList<int>{2, 4};
    QTest::newRow("Alphabet") << int(Alphabet) << 0 << QList<int>{0} << QList<int>{1, 25};
    QTest::newRow("FoodAndDrink the other egg") << int(FoodAndDrink) << 26 << QList<int>{26} << QList<int>{35};
}

void AnswerTableTests::acceptedAnswers() {
    QFETCH(int, id);
    QFETCH(int, question);
    QFETCH(QList<int>, right);
    QFETCH(QList<int>, wrong);
    QList<int> accepted{question};
    for (int n : expandItems(acceptedHotspots(id, question))) accepted.append(n);
    std::sort(accepted.begin(), accepted.end());
    QCOMPARE(accepted, right);
    for (int answer : right) QVERIFY2(answerAccepted(id, question, answer), qPrintable(QString::number(answer)));
    for (int answer : wrong) QVERIFY2(!answerAccepted(id, question, answer), qPrintable(QString::number(answer)));
}

void AnswerTableTests::acceptListsFitTheirTopics() {
    // Accepted numbers that no click can give: no hotspot makes them, or (Family 11) not while
    // the question's person is shown. They are harmless and kept as the lists give them; any
    // other such number is a mistake in the lists.
    const QStringList knownUnreachable = {
        u"Family 41 <- 11"_s, u"School 6 <- 50"_s,       u"School 6 <- 51"_s,
        u"Shops 6 <- 37"_s,   u"FruitAndVeg 20 <- 41"_s, u"Going 6 <- 37"_s,
    };
    QStringList unreachable;
    for (int id = 0; id < TopicCount; ++id) {
        const TopicRecord& record = topic(id);
        const int stride = record.clickRules.personStride;
        for (int question = 0; question < ItemBound; ++question) {
            const ItemRanges& hotspots = acceptedHotspots(id, question);
            if (hotspots.empty()) continue;
            QVERIFY2(drawSetContains(quizItems(id), question), qPrintable(where(id, question)));
            // Family numbers the answer by the person the question shows.
            const int person = stride ? question / stride : 0;
            for (int answer : expandItems(hotspots)) {
                const bool clickable =
                    std::any_of(record.hotspotItems.begin(), record.hotspotItems.end(), [&](int hotspot) {
                        return !clickIgnored(id, hotspot) && itemForHotspot(id, hotspot, person) == answer;
                    });
                if (!clickable || itemClickDead(id, answer))
                    unreachable.append(where(id, question) + u" <- "_s + QString::number(answer));
            }
        }
    }
    QCOMPARE(unreachable, knownUnreachable);
}

void AnswerTableTests::revealedAnswers() {
    // Body shows the back's hotspot 32, hidden outside Write mode, with the revealed "son dos".
    QCOMPARE(hotspotShownWithAnswer(topic_id::Body, 17), 32);
    QVERIFY(hotspotWriteModeOnly(topic_id::Body, 32));
    QCOMPARE(hotspotShownWithAnswer(topic_id::Body, 16), -1);
    QCOMPARE(hotspotShownWithAnswer(topic_id::House, 17), -1);
    // Europe raises the quiz dialog when it reveals Italy or Greece.
    QCOMPARE(revealedQuizDialogOffset(topic_id::Europe, 5).value_or(-1), 2910);
    QCOMPARE(revealedQuizDialogOffset(topic_id::Europe, 14).value_or(-1), 2910);
    QVERIFY(!revealedQuizDialogOffset(topic_id::Europe, 4));
    QVERIFY(!revealedQuizDialogOffset(topic_id::World, 5));
}

void AnswerTableTests::dialogPlaces_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<ExerciseDialog>("dialog");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("shift");
    using namespace topic_id;
    using enum ExerciseDialog;
    const auto row = [](const char* name, int id, ExerciseDialog dialog, int item, int top, int shift) {
        QTest::newRow(name) << id << dialog << item << top << shift;
    };
    row("usual QuizQuestion", House, QuizQuestion, 2, 7905, 0);
    row("usual QuizFinal", House, QuizFinal, -1, 7905, 0);
    row("usual Writer", House, Writer, 18, 9000, 0);
    row("usual WriterForm", House, WriterForm, 2, 7905, 0);
    row("usual TestForm", House, TestForm, -1, 7905, 0);
    row("usual TestNextForm", House, TestNextForm, 2, 7905, 0);
    row("raised review", House, TestNextForm, 18, 5505, 0);
    row("raised review, run", DiningRoom, TestNextForm, 25, 5205, 0);
    row("raised review, after run", DiningRoom, TestNextForm, 27, 7905, 0);
    row("raised review, no item", Bathroom, TestNextForm, -1, 7905, 0);
    row("review item, other dialog", Bathroom, TestForm, 9, 7905, 0);
    row("Station review", Station, TestNextForm, 21, 3905, 0);
    row("Europe QuizQuestion", Europe, QuizQuestion, 0, 8760, 600);
    row("Europe QuizFinal", Europe, QuizFinal, -1, 7905, 600);
    row("Europe Writer", Europe, Writer, 3, 8910, 600);
    row("Europe Writer low item", Europe, Writer, 26, 6810, 600);
    row("Europe WriterForm", Europe, WriterForm, 3, 8805, 0);
    row("Europe TestForm", Europe, TestForm, -1, 7905, 0);
    row("Europe TestNextForm", Europe, TestNextForm, 30, 1800, 0);
    row("Alphabet QuizQuestion", Alphabet, QuizQuestion, 0, 8685, 0);
    row("Alphabet QuizFinal", Alphabet, QuizFinal, -1, 7905, 0);
    row("Alphabet TestNextForm", Alphabet, TestNextForm, 25, 8805, 0);
}

void AnswerTableTests::dialogPlaces() {
    QFETCH(int, id);
    QFETCH(ExerciseDialog, dialog);
    QFETCH(int, item);
    QFETCH(int, top);
    QFETCH(int, shift);
    const DialogPlace place = dialogPlace(id, dialog, item);
    QCOMPARE(place.topOffset, top);
    QCOMPARE(place.leftShift, shift);
}

void AnswerTableTests::itemPlacesOnlyForAskedItems() {
    // A place given for single items only ever names items that the dialog can show.
    for (int id = 0; id < TopicCount; ++id) {
        for (ExerciseDialog dialog : AllDialogs) {
            const DialogPlace noItem = dialogPlace(id, dialog, -1);
            for (int item = 0; item < ItemBound; ++item) {
                const DialogPlace place = dialogPlace(id, dialog, item);
                if (place.topOffset == noItem.topOffset && place.leftShift == noItem.leftShift) continue;
                QVERIFY2(dialogShowsItem(id, dialog, item), qPrintable(where(id, item)));
            }
        }
    }
}

void AnswerTableTests::reviewOffer_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("offer");
    QTest::newRow("Jobs3") << int(topic_id::Jobs3) << u"Tu veux voir les erreurs?"_s;
    QTest::newRow("Jobs2") << int(topic_id::Jobs2) << u"Veux-tu voir les erreurs?"_s;
    QTest::newRow("House") << int(topic_id::House) << u"Veux-tu voir les erreurs?"_s;
    QTest::newRow("Alphabet") << int(topic_id::Alphabet) << u"Veux-tu voir les erreurs?"_s;
}

void AnswerTableTests::reviewOffer() {
    QFETCH(int, id);
    QFETCH(QString, offer);
    QCOMPARE(content::reviewOffer(id), offer);
}

PARLAVISTA_TEST(AnswerTableTests)

#include "AnswerTableTests.moc"
