// SPDX-License-Identifier: GPL-3.0-or-later
// One object per topic that reaches all of the topic's tables.
#include "content/Topic.h"

#include <QtTest>

#include "support/TestRunner.h"

using namespace content;

class TopicTests : public QObject {
    Q_OBJECT
private slots:
    // Each topic's object answers for that topic and no other: its record, its words, its page
    // row and its exercise tables are the ones filed under its number.
    void eachTopicReachesItsOwnTables() {
        for (int id = 0; id < TopicCount; ++id) {
            const Topic& t = Topic::of(id);
            QCOMPARE(t.id(), id);
            QCOMPARE(&t.record(), &topic(id));
            QCOMPARE(&t.variant(), &variants::pageVariant(id));
            QCOMPARE(&t.quizItems(), &quizItems(id));
            QCOMPARE(t.testLength(), testLength(id));
            for (int item : drawSetItems(t.quizItems())) {
                QCOMPARE(t.word(item), word(id, item));
                QCOMPARE(t.answerAccepted(item, item), true);
            }
            QCOMPARE(&Topic::of(id), &t);  // one object per topic, kept
        }
        // Two topics differ where their tables do.
        QVERIFY(Topic::of(topic_id::Zoo).wordSoundName(3) != Topic::of(topic_id::Farm).wordSoundName(3));
    }

    // A number outside the topics never reads past the table: it gives the first topic.
    void aNumberOutsideTheTopicsGivesTheFirst() {
        for (int id : {-1, TopicCount, 1000}) QCOMPARE(Topic::of(id).id(), 0);
    }
};

PARLAVISTA_TEST(TopicTests)
#include "TopicTests.moc"
