// Every quiz item of every topic, on the generated content pack: asked as a pupil meets it, a
// click where the pupil sees its object (a point of its hotspot that nothing covers, with the
// question showing) is judged right, and every recording the quiz plays on the way exists.
#include <QDir>
#include <QTest>

#include "app/Controls.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/ExerciseTables.h"
#include "exercise/ExerciseModes.h"
#include "support/PageFixture.h"
#include "support/TestMain.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"
#include "topic/WordLabel.h"

namespace id = content::topic_id;

namespace {

// A point of hotspot n (window pixels) where a click reaches it, or reaches a hotspot accepted
// for it lying over it; null when other things cover all of it. Also says what covers it.
QPoint reachablePoint(TopicPage* page, int n, QString* coveredBy) {
    QWidget* hotspot = page->clickFrame(n);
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
        // The restaurant answers through answer boxes of its own and Family's later persons through
        // its person chooser; their items are answered the way those controls answer.
        const bool ownAnswerPath = topicId == id::FoodAndDrink || topic.clickRules.personStride > 0;
        QStringList failures;
        for (int q : content::drawSetItems(content::quizItems(topicId))) {
            page->modeButtonClicked(1);
            page->modeButtonClicked(3);
            AppState& s = t.state();
            s.QuestionList[0] = int16_t(q);
            const size_t before = t.sound.events.size();
            for (int waited = 0; waited < 3000 && s.AwaitingAnswer != -1; waited += 20) t.clock.advance(20);
            if (s.AwaitingAnswer != -1) {
                failures << QStringLiteral("%1: never awaited").arg(q);
                continue;
            }
            if (ownAnswerPath && (topicId == id::FoodAndDrink || q >= topic.clickRules.personStride)) {
                page->answer(q);
            } else {
                QString coveredBy;
                const QPoint point = reachablePoint(page, q, &coveredBy);
                if (point.isNull()) {
                    failures << QStringLiteral("%1 (%2): no point of its hotspot can be clicked, under %3")
                                    .arg(q)
                                    .arg(page->CurrentWord, coveredBy);
                    continue;
                }
                fixture::click(page, point);
            }
            if (page->AnswerRight != -1) failures << QStringLiteral("%1: judged wrong (clicked %2)").arg(q).arg(page->AnswerItem);
            t.clock.advance(100);  // the praise
            for (size_t i = before; i < t.sound.events.size(); ++i) {
                if (t.sound.events[i].alert) failures << QStringLiteral("%1: %2 is missing").arg(q).arg(t.sound.events[i].name);
            }
        }
        page->modeButtonClicked(1);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }
};

PARLAVISTA_TEST(AllTopicsTest)
#include "AllTopicsTest.moc"
