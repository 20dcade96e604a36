// SPDX-License-Identifier: GPL-3.0-or-later
// Every quiz and write item of every topic, on the generated content pack: asked as a pupil
// meets it, a click where the pupil sees its object (a point of its hotspot that nothing covers,
// with the question showing) is judged right, its word typed is judged right, and every
// recording played on the way exists.
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "app/Controls.h"
#include "app/Twips.h"
#include "content/AcceptedAnswers.h"
#include "content/Catalogue.h"
#include "content/ExerciseSets.h"
#include "content/Vocabulary.h"
#include "content/WriteSplit.h"
#include "exercise/ExerciseModes.h"
#include "exercise/WriteMode.h"
#include "exercise/Writer.h"
#include "support/PageFixture.h"
#include "support/TestMain.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"
#include "topic/WordLabel.h"

namespace id = content::topic_id;

namespace {

// A point of hotspot n (window pixels) where a click reaches it, or reaches a hotspot accepted
// for it lying over it; null when other things cover all of it. Also says what covers it.
QPoint reachablePoint(TopicPage* page, QWidget* hotspot, int n, QString* coveredBy) {
    if (!hotspot || !hotspot->isVisible()) return {};
    const QRect r = hotspot->rect();
    for (int fy : {50, 30, 70, 15, 85}) {
        for (int fx : {50, 30, 70, 15, 85}) {
            const QPoint inside(r.width() * fx / 100, r.height() * fy / 100);
            const QWidget* top = page->picture1()->childAt(hotspot->mapTo(page->picture1(), inside));
            bool accepted = top == hotspot;
            for (int h : content::expandItems(content::acceptedHotspots(page->topicId(), n))) {
                accepted = accepted || (top && top == page->clickFrame(h));
            }
            if (accepted) return hotspot->mapTo(page, inside);
            if (top && coveredBy && !coveredBy->contains(top->objectName())) *coveredBy += top->objectName() + " ";
        }
    }
    return {};
}

}  // namespace

class AllTopicsTest : public QObject {
    Q_OBJECT

private slots:
    void everyQuizItemIsRightWhereItIsDrawn_data() {
        QTest::addColumn<int>("topicId");
        for (int t = 0; t < content::TopicCount; ++t) QTest::newRow(qPrintable(content::topic(t).formName)) << t;
    }
    void everyQuizItemIsRightWhereItIsDrawn() {
        QFETCH(int, topicId);
        const QString pack = QStringLiteral(PARLAVISTA_PROGRAM_DIR);
        if (!QDir(pack + "/Pictures").exists() || !QDir(pack + "/Sounds").exists())
            QSKIP("the content pack has not been built");
        TestProgram t(pack);
        TopicPages::current().setExerciseModes(std::make_shared<exercise::ExerciseModes>());
        TopicPage* page = fixture::openInWordsMode(t, topicId);
        const content::TopicRecord& topic = content::topic(topicId);
        // The restaurant answers through answer boxes of its own; Family's hotspots stand for the
        // relatives of the person the question shows.
        const int stride = topic.clickRules.personStride;
        QStringList failures;
        for (int q : content::drawSetItems(content::quizItems(topicId))) {
            page->modeButtonClicked(1);
            page->modeButtonClicked(3);
            auto& s = dynamic_cast<exercise::ExerciseRun&>(*page->mode(ModeId::Quiz));
            s.QuestionList[0] = int16_t(q);
            const size_t before = t.sound.events.size();
            for (int waited = 0; waited < 3000 && !s.AwaitingAnswer; waited += 20) t.clock.advance(20);
            if (!s.AwaitingAnswer) {
                failures << QStringLiteral("%1: never awaited").arg(q);
                continue;
            }
            {
                QWidget* target = topicId == id::FoodAndDrink
                                      ? page->picture1()->findChild<QWidget*>(QStringLiteral("QuizFrame(%1)").arg(q))
                                      : page->clickFrame(stride > 0 ? q % stride : q);
                QString coveredBy;
                const QPoint point = target ? reachablePoint(page, target, q, &coveredBy) : QPoint();
                if (point.isNull()) {
                    failures << QStringLiteral("%1 (%2): no point of its hotspot can be clicked, under %3")
                                    .arg(q)
                                    .arg(page->CurrentWord, coveredBy);
                    continue;
                }
                fixture::click(page, point);
            }
            if (!s.AnswerRight) failures << QStringLiteral("%1: judged wrong (clicked %2)").arg(q).arg(s.AnswerItem);
            t.clock.advance(100);  // the praise
            for (size_t i = before; i < t.sound.events.size(); ++i) {
                if (t.sound.events[i].alert)
                    failures << QStringLiteral("%1: %2 is missing").arg(q).arg(t.sound.events[i].name);
            }
        }
        page->modeButtonClicked(1);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }

    void everyWriteItemCanBeTypedAndHeard_data() { everyQuizItemIsRightWhereItIsDrawn_data(); }
    void everyWriteItemCanBeTypedAndHeard() {
        // For every write item: what the dialog shows before the box and the text to type make
        // up the item's word (behind the sentence start), typing that text is right at the first
        // check, and the prompt and the word's recording exist.
        QFETCH(int, topicId);
        const QString pack = QStringLiteral(PARLAVISTA_PROGRAM_DIR);
        if (!QDir(pack + "/Pictures").exists() || !QDir(pack + "/Sounds").exists())
            QSKIP("the content pack has not been built");
        const std::optional<content::DrawSet>& set = content::writeItems(topicId);
        if (!set) QSKIP("no Write mode on this topic");
        TestProgram t(pack);
        TopicPages::current().setExerciseModes(std::make_shared<exercise::ExerciseModes>());
        TopicPage* page = fixture::openInWordsMode(t, topicId);
        const std::vector<int> items = content::drawSetItems(*set);
        QStringList failures;
        for (int q : items) {
            const content::WriteQuestion asked = *content::writeQuestion(topicId, q);
            const QString word = content::word(topicId, q).value_or(QString());
            const QString shown = asked.leadIn() + asked.targetWord;
            if (!shown.endsWith(word, Qt::CaseInsensitive) || asked.targetWord.isEmpty())
                failures << QStringLiteral("%1: \"%2\" + \"%3\" is not \"%4\"")
                                .arg(q)
                                .arg(asked.leadIn(), asked.targetWord, word);
            // Ask q first: every other item of the set has had its turn.
            page->modeButtonClicked(1);
            page->WriteUsed.assign(size_t(items.back()) + 1, 0);
            for (int n : items) page->WriteUsed[size_t(n)] = n == q ? 0 : -1;
            page->WriteUsedCount = int16_t(items.size() - 1);
            const size_t before = t.sound.events.size();
            page->modeButtonClicked(4);
            auto& mode = dynamic_cast<exercise::WriteMode&>(*page->mode(4));
            QInputMethodEvent typed;
            typed.setCommitString(asked.targetWord);
            QCoreApplication::sendEvent(mode.writer().text1(), &typed);
            QTest::keyClick(mode.writer().text1(), Qt::Key_Return);
            if (mode.Score != 3)
                failures << QStringLiteral("%1: typing \"%2\" is not right").arg(q).arg(asked.targetWord);
            t.clock.advance(1000);
            QStringList heard;
            for (size_t i = before; i < t.sound.events.size(); ++i) {
                heard << t.sound.events[i].name;
                if (t.sound.events[i].alert)
                    failures << QStringLiteral("%1: %2 is missing").arg(q).arg(t.sound.events[i].name);
            }
            if (!heard.contains(content::writeAnswerSoundName(topicId, q)))
                failures << QStringLiteral("%1: the word was not said (%2)").arg(q).arg(heard.join(' '));
        }
        page->modeButtonClicked(1);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }
};

PARLAVISTA_TEST(AllTopicsTest)
#include "AllTopicsTest.moc"
