// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: every page opened from the index and closed with its Menu button, thirty times over, with
// a quiz on each (the first question answered where the pupil sees its object, then "Finir"), on
// the built content pack, as real mouse clicks through the windows. The pages are kept between
// openings, so after the first round the program holds all it needs: resident memory may grow by
// less than 2 MB from the end of the first round to the end of the last. Under AddressSanitizer
// the memory figure means nothing (freed memory is held back on purpose) and the run is there for
// LeakSanitizer, which checks at exit that nothing was lost.
//
// PARLAVISTA_SOAK_ROUNDS sets the number of rounds (30).
#include <QDir>
#include <QFile>
#include <QTest>

#include <malloc.h>

#include "app/Controls.h"
#include "app/Program.h"
#include "app/Splash.h"
#include "content/Catalogue.h"
#include "exercise/QuestionDraw.h"
#include "exercise/QuizForm.h"
#include "exercise/QuizMode.h"
#include "index/IndexPage.h"
#include "index/Shell.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"

#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryFiguresMeanSomething = false;
#else
constexpr bool MemoryFiguresMeanSomething = true;
#endif

namespace {

namespace id = content::topic_id;

QString pack() { return QStringLiteral(PARLAVISTA_PROGRAM_DIR); }

int rounds() {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("PARLAVISTA_SOAK_ROUNDS", &ok);
    return ok && value > 0 ? value : 30;
}

// The event loop's own work: posted events, painting, objects deleted later.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Resident memory in kB, once the allocator has given back what it holds free.
long residentKb() {
    settle();
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// A left click at a point of `control` (its centre by default) through its window.
void click(QWidget* control, QPoint local = QPoint(-1, -1)) {
    QWidget* window = control->window();
    const QPoint p = control->mapTo(window, local.x() < 0 ? control->rect().center() : local);
    QTest::mouseMove(window->windowHandle(), p);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
    settle();
}

// A point of the widget that a click reaches (nothing else lies over it there), or null.
QPoint reachable(QWidget* target) {
    if (!target || !target->isVisible()) return {};
    QWidget* window = target->window();
    for (int fy : {50, 30, 70, 15, 85}) {
        for (int fx : {50, 30, 70, 15, 85}) {
            const QPoint inside(target->width() * fx / 100, target->height() * fy / 100);
            QWidget* top = window->childAt(target->mapTo(window, inside));
            if (top == target || (top && target->isAncestorOf(top))) return inside;
        }
    }
    return {};
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void init() { clearTestSettings(); }

    void everyPageOpenedAndClosedWithAQuiz() {
        if (!QDir(pack() + "/Pictures").exists() || !QDir(pack() + "/Sounds").exists())
            QSKIP("the content pack has not been built");
        TestProgram t(pack());
        Shell shell;
        shell.start();
        t.clock.advance(8000);
        click(shell.splash()->commandButton());
        QVERIFY(shell.index()->isVisible());

        const int n = rounds();
        long afterFirst = 0;
        QStringList problems;
        for (int round = 0; round < n; ++round) {
            for (int topic = 0; topic < content::TopicCount; ++topic) {
                const QString problem = openQuizAndClose(t, shell, topic);
                // The test's sound output keeps a record of every sound: not the program's memory.
                t.sound.clear();
                if (!problem.isEmpty() && !problems.contains(problem)) problems << problem;
            }
            if (round == 0) afterFirst = residentKb();
        }
        const long afterLast = residentKb();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        qInfo("resident memory after the first round %ld kB, after round %d %ld kB: %+ld kB", afterFirst, n, afterLast,
              afterLast - afterFirst);
        if (MemoryFiguresMeanSomething) QVERIFY2(afterLast - afterFirst < 2048, "resident memory grew by 2 MB or more");
    }

private:
    // Opens the page from the index, starts a quiz, answers the first question and ends the quiz
    // on its question screen, then goes back to the index. Says what went wrong, if anything.
    static QString openQuizAndClose(TestProgram& t, Shell& shell, int topic) {
        const QString name = content::topic(topic).formName;
        click(shell.index()->pageSelector(topic));
        TopicPage* page = TopicPages::current().existing(topic);
        if (!page || !page->isVisible()) return name + QStringLiteral(" did not open");
        t.clock.advance(20);
        click(page->button(ModeId::Quiz));
        auto* run = dynamic_cast<exercise::QuizMode*>(page->mode(ModeId::Quiz));
        if (!run) return name + QStringLiteral(": no quiz");
        for (int waited = 0; waited < 3000 && !run->AwaitingAnswer; waited += 50) t.clock.advance(50);
        if (!run->AwaitingAnswer) return name + QStringLiteral(": the quiz never waited for an answer");
        const int q = run->currentQuestion();
        const int stride = page->record().clickRules.personStride;
        QWidget* target = topic == id::FoodAndDrink
                              ? page->picture1()->findChild<QWidget*>(QStringLiteral("QuizFrame(%1)").arg(q))
                              : page->clickFrame(stride > 0 ? q % stride : q);
        const QPoint point = reachable(target);
        if (point.isNull()) {
            page->answer(q);
        } else {
            click(target, point);
        }
        t.clock.advance(200);
        auto* quiz = dynamic_cast<exercise::QuizMode*>(page->mode(ModeId::Quiz));
        if (!quiz || !quiz->form().isVisible()) return name + QStringLiteral(": no question screen after the answer");
        click(quiz->form().command2());  // "Finir"
        if (page->PageMode != ModeId::None) return name + QStringLiteral(": the quiz did not end");
        click(page->button(0));  // Menu
        t.clock.advance(100);
        if (page->isVisible() || !shell.index()->isVisible())
            return name + QStringLiteral(": Menu did not go back to the index");
        return {};
    }
};

PARLAVISTA_TEST(SoakTest)
#include "SoakTest.moc"
