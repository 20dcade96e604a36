// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program by keyboard alone, on the built content pack and in virtual time: the splash,
// a topic chosen on the index with the arrows and opened with Enter, a word said, a quiz answered
// wrong and right, a test run to its result, a word written, and back to the index, on the kitchen
// page and on the family and the restaurant. Every key goes where the keyboard focus is, as a
// person's keys do; no pointer event is sent.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/Controls.h"
#include "app/FocusRing.h"
#include "app/ObjectKeys.h"
#include "app/Splash.h"
#include "content/AcceptedAnswers.h"
#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/FileNames.h"
#include "content/Vocabulary.h"
#include "exercise/WriteMode.h"
#include "exercise/Writer.h"
#include "index/IndexPage.h"
#include "index/Shell.h"
#include "support/Keyboard.h"
#include "support/PageFixture.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"
#include "topic/WordLabel.h"
#include "topic/special/FamilyPage.h"

namespace {

namespace id = content::topic_id;

QString pack() { return QStringLiteral(PARLAVISTA_PROGRAM_DIR); }

// The program on the built pack, started and on its index (the splash's button pressed by Enter).
struct Run {
    TestProgram t{pack(), 7u};
    Shell shell;

    Run() {
        shell.start();
        t.clock.advance(8000);
        keyboard::press(shell.splash(), Qt::Key_Return);
        settle();
    }

    void settle() {
        keyboard::settle();
        t.clock.advance(20);
        keyboard::settle();
    }

    TopicPage* page() const {
        for (int topic = 0; topic < content::TopicCount; ++topic) {
            TopicPage* p = TopicPages::current().existing(topic);
            if (p && p->isVisible()) return p;
        }
        return nullptr;
    }

    // The window the pupil's keys go to: the dialog up, else the page, else the index.
    QWidget* front() const {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
        if (TopicPage* p = page()) return p;
        return shell.index();
    }

    QWidget* focused() const {
        keyboard::settle();
        return front()->focusWidget();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        keyboard::press(front(), k, modifiers);
        keyboard::settle();
    }

    // Moves the focus with `k` until it is on `target`; false when the key never gets there.
    bool reach(QWidget* target, Qt::Key k) {
        for (int i = 0; i < 120 && focused() != target; ++i) key(k);
        return focused() == target;
    }

    // Home, then Right until the object: the way through a picture's objects in rows.
    bool reachObject(QWidget* target) {
        key(Qt::Key_Home);
        return reach(target, Qt::Key_Right);
    }

    // Tab until the focused control is the button with that caption, then Enter.
    bool pressButton(const QString& caption) {
        for (int i = 0; i < 16; ++i) {
            auto* b = qobject_cast<QAbstractButton*>(focused());
            if (b && b->text() == caption) {
                key(Qt::Key_Return);
                return true;
            }
            key(Qt::Key_Tab);
        }
        return false;
    }

    // Lets time pass until the question is asked and an answer is awaited.
    bool awaitQuestion() {
        for (int waited = 0; waited < 5000; waited += 50) {
            TopicPage* shown = page();
            auto* run = shown ? dynamic_cast<exercise::ExerciseRun*>(shown->activeMode()) : nullptr;
            if (run && run->AwaitingAnswer) return true;
            t.clock.advance(50);
            keyboard::settle();
        }
        return false;
    }

    // Lets time pass until a dialog of that name shows.
    QWidget* awaitDialog(const QString& name, int limitMs = 5000) {
        for (int waited = 0; waited <= limitMs; waited += 50) {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && modal->objectName() == name) return modal;
            t.clock.advance(50);
            keyboard::settle();
        }
        return nullptr;
    }

    // Opens topic t from the index by the arrows and Enter.
    TopicPage* open(int topic) {
        IndexPage* index = shell.index();
        if (!reach(index->pageSelector(topic), Qt::Key_Down)) return nullptr;
        key(Qt::Key_Return);
        t.clock.advance(20);  // LanguageTimer: Words mode
        settle();
        return page();
    }

    // The object of the picture that answers item q.
    QWidget* answerFor(TopicPage* p, int q) const {
        if (p->topicId() == id::FoodAndDrink)
            return p->picture1()->findChild<QWidget*>(QStringLiteral("QuizFrame(%1)").arg(q));
        const int stride = p->record().clickRules.personStride;
        return p->clickFrame(stride > 0 ? q % stride : q);
    }

    // An object whose press is a wrong, counted answer to item q.
    QWidget* wrongFor(TopicPage* p, int q) const {
        for (QWidget* w : p->objectKeys().ordered()) {
            const QString name = w->objectName();
            const int open = name.indexOf('(');
            if (open < 0) continue;
            const int n = name.mid(open + 1, name.size() - open - 2).toInt();
            const int topic = p->topicId();
            if (content::clickIgnored(topic, n) || content::answerAccepted(topic, q, n) ||
                content::quizClickIgnored(topic, n, q) || content::itemForHotspot(topic, n) != n)
                continue;
            return w;
        }
        return nullptr;
    }
};

}  // namespace

class KeyboardUseTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        clearTestSettings();
        if (!QDir(pack() + "/Pictures").exists() || !QDir(pack() + "/Sounds").exists())
            QSKIP("the content pack has not been built");
    }

    void theIndexByKeys() {
        Run r;
        IndexPage* index = r.shell.index();
        QVERIFY(index->isVisible());
        // The topics come first, column by column; then the buttons left to right ("Bulletin" is
        // disabled until a topic was opened).
        QCOMPARE(r.focused(), index->pageSelector(7));
        QCOMPARE(keyboard::tabStops(index), (QStringList{"PageSelector(7)", "Buttons(0)", "Buttons(2)", "Buttons(3)"}));
        r.key(Qt::Key_Down);
        QCOMPARE(r.focused(), index->pageSelector(1));
        // Across the columns, to the label nearest in height.
        r.key(Qt::Key_Down);
        r.key(Qt::Key_Right);
        QCOMPARE(r.focused(), index->pageSelector(35));
        r.key(Qt::Key_End);
        QCOMPARE(r.focused(), index->pageSelector(27));
        r.key(Qt::Key_Left);
        QCOMPARE(r.focused(), index->pageSelector(22));
        r.key(Qt::Key_Home);
        QCOMPARE(r.focused(), index->pageSelector(7));
        // Only the focused topic shows its frame.
        QVERIFY(index->topicKeys().ring()->isVisible());
        QCOMPARE(index->topicKeys().ring()->target(), index->pageSelector(7));
        // Enter on a button presses it as Space does: "Musique" turns the music off and on.
        r.key(Qt::Key_Tab);
        QCOMPARE(r.focused(), index->button(0));
        r.key(Qt::Key_Return);
        QCOMPARE(int(r.t.state().MusicOn), int(False));
        r.key(Qt::Key_Space);
        QCOMPARE(int(r.t.state().MusicOn), int(True));
        r.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(r.focused(), index->pageSelector(7));
        // "Notes" by Enter: the Help window (and the language chooser over it), each named;
        // Escape closes them and the keyboard is back on "Notes".
        r.key(Qt::Key_Tab);
        r.key(Qt::Key_Tab);
        QCOMPARE(r.focused(), index->button(2));
        r.key(Qt::Key_Return);
        QStringList names;
        for (int i = 0; i < 3 && QApplication::activeModalWidget(); ++i) {
            names << QApplication::activeModalWidget()->accessibleName();
            r.key(Qt::Key_Escape);
            r.settle();
        }
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY2(names.contains("Notes") && !names.contains(QString()), qPrintable(names.join(", ")));
        QCOMPARE(r.focused(), index->button(2));
    }

    void anOrdinaryPageByKeys() {
        Run r;
        AppState& s = r.t.state();
        TopicPage* page = r.open(id::Kitchen);
        QVERIFY(page);
        QCOMPARE(page->topicId(), int(id::Kitchen));
        QVERIFY(!r.shell.index()->isVisible());
        // The page opens with the focus on its picture's first object, ringed.
        const std::vector<QWidget*> objects = page->objectKeys().ordered();
        QVERIFY(objects.size() > 10);
        QCOMPARE(r.focused(), objects.front());
        QCOMPARE(page->objectKeys().ring()->target(), objects.front());
        // Tab: the picture, then the mode buttons as they stand left to right.
        QCOMPARE(keyboard::tabStops(page), (QStringList{objects.front()->objectName(), "Buttons(0)", "Buttons(1)",
                                                        "Buttons(3)", "Buttons(4)", "Buttons(2)", "Buttons(5)"}));

        // Words: the arrow shows the object's word, Enter says it.
        r.key(Qt::Key_Right);
        QWidget* object = r.focused();
        const int n = page->hotspotNumber(object);
        QCOMPARE(object, objects[1]);
        r.t.clock.advance(300);
        QVERIFY(page->label()->isVisible());
        QCOMPARE(page->label()->caption().trimmed(), content::word(id::Kitchen, n).value_or(QString()).trimmed());
        r.t.sound.clear();
        r.key(Qt::Key_Return);
        r.t.clock.advance(300);
        QCOMPARE(r.t.sound.names(), QStringList{content::wordSoundName(id::Kitchen, n)});
        QCOMPARE(int(s.Progress.WordsUsed[id::Kitchen]), int(True));

        // Quiz: one wrong answer, then the right one for two points.
        QVERIFY(r.pressButton("Quiz"));
        QCOMPARE(int(page->PageMode), int(ModeId::Quiz));
        QVERIFY(r.awaitQuestion());
        int q = fixture::run(page).currentQuestion();
        QWidget* wrong = r.wrongFor(page, q);
        QVERIFY(wrong);
        QVERIFY(r.reachObject(wrong));
        r.key(Qt::Key_Space);
        QWidget* form = r.awaitDialog("QuizForm");
        QVERIFY(form);
        QCOMPARE(form->accessibleName(), QString("Quiz"));
        QVERIFY(r.pressButton("Encore"));
        // The dialog closed: the focus is back on the object the pupil answered with.
        QCOMPARE(r.focused(), wrong);
        QVERIFY(r.awaitQuestion());
        QCOMPARE(fixture::run(page).currentQuestion(), q);
        QVERIFY(r.reachObject(r.answerFor(page, q)));
        r.key(Qt::Key_Return);
        QVERIFY(r.awaitDialog("QuizForm"));
        QCOMPARE(int(fixture::run(page, ModeId::Quiz).Score), 2);
        QVERIFY(r.pressButton("Finir"));
        QCOMPARE(int(page->PageMode), int(ModeId::None));

        // Test: the first answer wrong, every other right, to the result.
        QVERIFY(r.pressButton("Test"));
        QCOMPARE(int(page->PageMode), int(ModeId::Test));
        int asked = 0;
        QWidget* result = nullptr;
        while (!(result = r.awaitDialog("TestForm", 0)) && asked < 80) {
            QVERIFY(r.awaitQuestion());
            q = fixture::run(page).currentQuestion();
            QVERIFY(r.reachObject(asked == 0 ? r.wrongFor(page, q) : r.answerFor(page, q)));
            r.key(Qt::Key_Return);
            ++asked;
            for (int waited = 0; waited < 3000 && fixture::run(page, ModeId::Test).AwaitingAnswer; waited += 50)
                r.t.clock.advance(50);
            result = r.awaitDialog("TestForm", 1500);
            if (result) break;
        }
        QVERIFY(result);
        QCOMPARE(result->accessibleName(), QString("Test"));
        QCOMPARE(int(s.Progress.BestTest[id::Kitchen]), asked - 1);
        QVERIFY(r.pressButton("Non"));
        QVERIFY(!result->isVisible());

        // Write: the word typed in the answer box and checked with Enter.
        QVERIFY(r.pressButton("Ecrire"));
        QWidget* writer = r.awaitDialog("Writer");
        QVERIFY(writer);
        QCOMPARE(writer->accessibleName(), QString("Ecrire"));
        Writer& answers = dynamic_cast<exercise::WriteMode&>(*page->mode(ModeId::Write)).writer();
        QTest::keyClicks(r.focused(), answers.TargetWord);
        const int before = answers.run().Score;
        r.key(Qt::Key_Return);
        QCOMPARE(int(answers.run().Score), before + 3);
        // "Suivant" has the focus; Enter on it asks the next word in the answer box, and nothing
        // on the page takes the keyboard from it while the pupil types.
        QCOMPARE(qobject_cast<QAbstractButton*>(r.focused())->text(), QString("Suivant"));
        r.key(Qt::Key_Return);
        r.t.clock.advance(1000);
        QWidget* box = r.focused();
        QVERIFY(qobject_cast<QLineEdit*>(box));
        QTest::keyClicks(box, answers.TargetWord.left(1));
        r.t.clock.advance(2000);
        keyboard::settle();
        QCOMPARE(r.focused(), box);
        if (QApplication::focusWidget()) QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(answers.TargetWord != QString());
        // Escape ends the round as the window system's close does; the result screens the same.
        for (int i = 0; i < 3 && QApplication::activeModalWidget(); ++i) {
            r.key(Qt::Key_Escape);
            r.t.clock.advance(100);
        }
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(page->objectKeys().ordered().size() > 0);

        // Escape leaves the picture for the buttons; "Menu" goes back to the index, on the topic.
        r.key(Qt::Key_Escape);
        QVERIFY(qobject_cast<QAbstractButton*>(r.focused()));
        QVERIFY(r.pressButton("Menu"));
        r.settle();
        QVERIFY(r.shell.index()->isVisible());
        QCOMPARE(r.focused(), r.shell.index()->pageSelector(id::Kitchen));
    }

    void theFamilyByKeys() {
        Run r;
        TopicPage* page = r.open(id::Family);
        QVERIFY(page);
        auto* family = dynamic_cast<special::FamilyPage*>(&page->behaviour());
        QVERIFY(family);
        // The chooser's options are objects of the picture: Brigitte chosen by Space.
        QWidget* brigitte = family->option(1);
        QVERIFY(r.reachObject(brigitte));
        r.key(Qt::Key_Space);
        QCOMPARE(int(family->SelectedPerson), 1);
        // A relative's word as Brigitte names it, the name a screen reader reads included.
        QWidget* relative = page->clickFrame(1);
        const QString brother = content::word(id::Family, 1 + 15).value_or(QString()).trimmed();
        QCOMPARE(relative->accessibleName(), brother);
        QVERIFY(brother != content::word(id::Family, 1).value_or(QString()).trimmed());
        QVERIFY(r.reachObject(relative));
        r.t.sound.clear();
        r.key(Qt::Key_Return);
        r.t.clock.advance(300);
        QCOMPARE(r.t.sound.names(), QStringList{content::wordSoundName(id::Family, 1 + 15)});
        // Quiz: the item's person comes into view, and its hotspot answers.
        QVERIFY(r.pressButton("Quiz"));
        QVERIFY(r.awaitQuestion());
        const int q = fixture::run(page).currentQuestion();
        // The object asked for is named as the quiz asks for it, whoever's relative it is.
        QCOMPARE(r.answerFor(page, q)->accessibleName(), content::word(id::Family, q).value_or(QString()).trimmed());
        QVERIFY(r.reachObject(r.answerFor(page, q)));
        r.key(Qt::Key_Return);
        QVERIFY(r.awaitDialog("QuizForm"));
        QCOMPARE(int(fixture::run(page, ModeId::Quiz).Score), 3);
        r.key(Qt::Key_Escape);
        QVERIFY(r.pressButton("Menu"));
        r.settle();
        QCOMPARE(r.focused(), r.shell.index()->pageSelector(id::Family));
    }

    void theRestaurantByKeys() {
        Run r;
        TopicPage* page = r.open(id::FoodAndDrink);
        QVERIFY(page);
        QVERIFY(r.pressButton("Quiz"));
        QVERIFY(r.awaitQuestion());
        const int q = fixture::run(page).currentQuestion();
        // The answer boxes over the dishes are the picture's objects now; a wrong one, then the
        // right one.
        QWidget* wrong = r.wrongFor(page, q);
        QVERIFY(wrong);
        QVERIFY(wrong->objectName().startsWith("QuizFrame"));
        QVERIFY(r.reachObject(wrong));
        r.key(Qt::Key_Return);
        QVERIFY(r.awaitDialog("QuizForm"));
        QCOMPARE(int(fixture::run(page, ModeId::Quiz).AttemptCount), 1);
        QVERIFY(r.pressButton("Encore"));
        QVERIFY(r.awaitQuestion());
        QVERIFY(r.reachObject(r.answerFor(page, q)));
        r.key(Qt::Key_Return);
        QVERIFY(r.awaitDialog("QuizForm"));
        QCOMPARE(int(fixture::run(page, ModeId::Quiz).Score), 2);
    }
};

PARLAVISTA_TEST(KeyboardUseTest)
#include "KeyboardUseTest.moc"
