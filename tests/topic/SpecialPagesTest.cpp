// SPDX-License-Identifier: GPL-3.0-or-later
// The pages with machinery of their own, as the pupil uses them: the shop signs in every mode,
// the seasons' headings, the alphabet's song; and, on every special page, mode buttons pressed
// in random order never leave anything of another mode on screen.
#include <QTest>

#include <random>

#include "app/Controls.h"
#include "app/PolishHint.h"
#include "app/Twips.h"
#include "content/AlphabetSong.h"
#include "content/Catalogue.h"
#include "content/PageVariants.h"
#include "content/Vocabulary.h"
#include "exercise/ExerciseModes.h"
#include "exercise/QuizForm.h"
#include "exercise/QuizMode.h"
#include "support/PageFixture.h"
#include "support/TestMain.h"
#include "topic/SentencesDialog.h"
#include "topic/SentencesMode.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"
#include "topic/WordLabel.h"
#include "topic/special/AlphabetPage.h"
#include "topic/special/SeasonsPage.h"
#include "topic/special/ShopsPage.h"

namespace id = content::topic_id;
using fixture::box;

namespace {

// Every hotspot of the topic in a grid, its frame, and the controls of the page's own machinery.
layout::PageLayout specialLayout(int topicId) {
    layout::PageLayout l;
    int cell = 0;
    for (int n : content::topic(topicId).hotspotItems) {
        const int left = 60 + (cell % 12) * 1150, top = 60 + (cell / 12) * 780;
        ++cell;
        l.hotspots[n] = {box(left, top, 1000, 600), {}};
        l.frames[n] = box(left - 30, top - 30, 1060, 660);
        l.arrows[n] = {box(left, top, 300, 300), {}};
    }
    for (int k : content::topic(topicId).sentenceSequence) l.sentenceFrames[k] = box(900 + 1000 * k, 8000, 900, 600);
    int c = 0;
    for (const QString& name : variants::ownControlNames(topicId)) {
        if (name.startsWith("Label1(")) {
            // A shop's sign on the top of its hotspot.
            const int item = name.mid(7).chopped(1).toInt();
            l.controls[name] = {box(l.hotspots[item].box.left, l.hotspots[item].box.top, 1000, 200), {}};
        } else {
            l.controls[name] = {box(30 + (c % 6) * 2200, 5000 + (c / 6) * 350, 2000, 300), {}};
        }
        ++c;
    }
    return l;
}

struct Page {
    TestProgram t;
    TopicPage* page = nullptr;
    explicit Page(int topicId) {
        fixture::writeLayout(t, topicId, specialLayout(topicId));
        TopicPages::current().setExerciseModes(std::make_shared<exercise::ExerciseModes>());
        page = fixture::openInWordsMode(t, topicId);
    }
    void press(int button) { QTest::mouseClick(page->button(button), Qt::LeftButton); }
    QPoint on(int hotspot) const { return fixture::at(page->clickFrame(hotspot), 500, 400); }
    QStringList sounds() const { return fixture::soundsAfterOpening(t); }
};

special::ShopsPage& shops(TopicPage* page) { return dynamic_cast<special::ShopsPage&>(page->behaviour()); }

QStringList visibleSigns(TopicPage* page) {
    QStringList out;
    for (int n : content::topic(id::Shops).hotspotItems) {
        if (const CaptionLabel* s = shops(page).sign(n); s && s->isVisible()) out << s->objectName();
    }
    return out;
}

}  // namespace

class SpecialPagesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { clearTestSettings(); }

    void shopSignsTakeThePlaceOfTheWordLabel() {
        Page p(id::Shops);
        fixture::moveTo(p.page, p.on(9));
        p.t.clock.advance(299);
        QCOMPARE(visibleSigns(p.page), QStringList());
        p.t.clock.advance(1);
        QCOMPARE(visibleSigns(p.page), QStringList{"Label1(9)"});
        QCOMPARE(shops(p.page).sign(9)->caption(), "Agence de Voyages");
        QVERIFY(!p.page->label()->isVisible());
        // A click on the visible sign is a click on its shop, spoken after 20 ms.
        const QPoint onSign = fixture::at(shops(p.page).sign(9), 100, 100);
        fixture::click(p.page, onSign);
        p.t.clock.advance(20);
        QCOMPARE(p.sounds(), QStringList{"Shops\\Shops109.wav"});
        // Another shop takes its own sign; the page hides them all.
        fixture::moveTo(p.page, p.on(0));
        QCOMPARE(visibleSigns(p.page), QStringList());
        p.t.clock.advance(300);
        QCOMPARE(visibleSigns(p.page), QStringList{"Label1(0)"});
        fixture::moveTo(p.page, fixture::at(p.page->picture1(), 13000, 8500));
        QCOMPARE(visibleSigns(p.page), QStringList());
    }

    void shopSignsInSentencesAndQuiz() {
        Page p(id::Shops);
        p.press(2);
        p.t.clock.advance(20);
        QCOMPARE(visibleSigns(p.page), QStringList{QString("Label1(%1)").arg(content::shopSignForSentence(0))});
        // The two-line sentence 2 is the travel agency's.
        p.page->sentences().showDisplays(2);
        QVERIFY(visibleSigns(p.page).contains("Label1(9)"));
        QCOMPARE(shops(p.page).sign(9)->caption(), "Agence de Voyages");
        QVERIFY(content::sentence(id::Shops, 2)->contains('\n'));
        p.press(3);
        QCOMPARE(visibleSigns(p.page), QStringList());
        auto& quiz = dynamic_cast<exercise::QuizMode&>(*p.page->mode(3));
        quiz.QuestionList[0] = 9;
        for (int attempt = 0; attempt < 3; ++attempt) {
            for (int waited = 0; waited < 3000 && !quiz.AwaitingAnswer; waited += 20) p.t.clock.advance(20);
            fixture::click(p.page, p.on(0));
            // The clicked shop shows its sign before it is judged.
            QVERIFY(visibleSigns(p.page).contains("Label1(0)"));
            p.t.clock.advance(100);
            if (attempt < 2) QTest::mouseClick(quiz.form().command1(), Qt::LeftButton);
        }
        // The third wrong answer reveals the asked shop with its sign.
        QVERIFY(visibleSigns(p.page).contains("Label1(9)"));
        p.t.clock.advance(3000);
        QTest::mouseClick(quiz.form().command1(), Qt::LeftButton);
        QCOMPARE(visibleSigns(p.page), QStringList());
    }

    void aQuizEndedOnItsTryAgainScreenTakesTheSignAway() {
        // The clicked shop's sign goes with the question when the pupil ends the quiz on the
        // "Faux !" screen: the page is left in no mode with nothing of the quiz showing.
        Page p(id::Shops);
        p.press(3);
        auto& quiz = dynamic_cast<exercise::QuizMode&>(*p.page->mode(3));
        quiz.QuestionList[0] = 9;
        for (int waited = 0; waited < 3000 && !quiz.AwaitingAnswer; waited += 20) p.t.clock.advance(20);
        fixture::click(p.page, p.on(0));
        QCOMPARE(visibleSigns(p.page), QStringList{"Label1(0)"});
        p.t.clock.advance(100);
        QVERIFY(quiz.form().isVisible());
        QTest::mouseClick(quiz.form().command2(), Qt::LeftButton);
        QCOMPARE(p.page->PageMode, ModeId::None);
        QCOMPARE(visibleSigns(p.page), QStringList());
    }

    void seasonsHeadingsAndTheirTooltips_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tips");
        QTest::newRow("English") << 0 << QStringList{" months ", " days ", " dates ", " seasons "};
        QTest::newRow("French") << 1 << QStringList{"", "", "", ""};
        QTest::newRow("German") << 2 << QStringList{" Monate ", " Tage ", " Daten ", " Jahreszeiten "};
        QTest::newRow("Spanish") << 3 << QStringList{" meses ", " días ", " fechas ", " estaciones "};
        QTest::newRow("Polish") << 4 << QStringList{"", " Dni ", " Daty ", " Pory roku "};
    }
    void seasonsHeadingsAndTheirTooltips() {
        QFETCH(int, language);
        QFETCH(QStringList, tips);
        TestProgram t;
        t.state().InterfaceLanguage = int16_t(language);
        fixture::writeLayout(t, id::Seasons, specialLayout(id::Seasons));
        TopicPage* page = fixture::openInWordsMode(t, id::Seasons);
        auto& seasons = dynamic_cast<special::SeasonsPage&>(page->behaviour());
        const QStringList captions{"Les mois:", "Les jours:", "La date:", "Les saisons:"};
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(seasons.heading(k)->caption(), captions[k - 1]);
            QVERIFY(seasons.heading(k)->isVisible());
            QCOMPARE(seasons.heading(k)->toolTip(), tips[k - 1]);
        }
        // In Polish, resting on "Les mois:" shows its translation after 0.7 s.
        fixture::moveTo(page, fixture::at(seasons.heading(1), 200, 150));
        t.clock.advance(700);
        QCOMPARE(seasons.monthsPolish()->isVisible(), language == 4);
    }

    void theAlphabetSingsInTheWriteButtonsPlace() {
        Page p(id::Alphabet);
        QCOMPARE(p.page->button(4)->text(), "Chanson");
        QVERIFY(!p.page->button(2)->isEnabled());  // no sentences
        p.press(4);
        QCOMPARE(p.sounds(), QStringList{"Alphabet_Song.wav"});
        QVERIFY(p.page->shape3()->isVisible());
        auto& song = dynamic_cast<special::AlphabetSong&>(*p.page->mode(4));
        // Each letter is framed for its time: L, M, N and O for 300 ms.
        for (int letter = 0; letter < 26; ++letter) {
            QCOMPARE(song.letter(), letter);
            for (int n = 0; n < 26; ++n) QCOMPARE(p.page->shape2(n)->isVisible(), n == letter);
            const int ms = content::alphabet::songLetterMs(letter);
            if (letter >= 11 && letter <= 14) QCOMPARE(ms, 300);
            p.t.clock.advance(ms);
        }
        // After Z: no frame, no mode, no marker; "Chanson" sings again.
        QCOMPARE(song.letter(), -1);
        for (int n = 0; n < 26; ++n) QVERIFY(!p.page->shape2(n)->isVisible());
        QCOMPARE(int(p.page->PageMode), 0);
        QVERIFY(!p.page->shape3()->isVisible());
        p.press(4);
        QCOMPARE(song.letter(), 0);
    }

    void anotherButtonCutsTheSong_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("Mots") << 1;
        QTest::newRow("Menu") << 0;
        QTest::newRow("Chanson again does nothing") << 4;
    }
    void anotherButtonCutsTheSong() {
        QFETCH(int, button);
        Page p(id::Alphabet);
        p.press(4);
        p.t.clock.advance(2000);
        auto& song = dynamic_cast<special::AlphabetSong&>(*p.page->mode(4));
        const int before = song.letter();
        p.press(button);
        if (button == 4) {
            QCOMPARE(song.letter(), before);
            QCOMPARE(p.sounds(), QStringList{"Alphabet_Song.wav"});
            return;
        }
        QCOMPARE(p.sounds(), (QStringList{"Alphabet_Song.wav", "<stop>"}));
        QCOMPARE(song.letter(), -1);
        for (int n = 0; n < 26; ++n) QVERIFY(!p.page->shape2(n)->isVisible());
        p.t.clock.advance(30000);
        QCOMPARE(p.sounds().size(), 2);
    }

    void modesInRandomOrderLeaveNothingBehind_data() {
        QTest::addColumn<int>("topicId");
        for (int t : {id::Shops, id::Seasons, id::Alphabet, id::Numbers, id::Time, id::House, id::Town})
            QTest::newRow(qPrintable(content::topic(t).formName)) << t;
    }
    void modesInRandomOrderLeaveNothingBehind() {
        // Right after a mode button, only what the new mode shows at once may be on screen:
        // Sentences its first sentence's frame, box, overlay or sign; the song its first letter.
        QFETCH(int, topicId);
        Page p(topicId);
        std::mt19937 random{unsigned(topicId)};
        const content::TopicRecord& topic = content::topic(topicId);
        int mode = 1;
        for (int step = 0; step < 60; ++step) {
            int next = 1 + int(random() % 5);
            if (next == 2 && topic.sentenceStyle == content::SentenceStyle::None) next = 1;
            if (int(p.page->PageMode) == next) continue;  // the active mode's button does nothing
            p.page->modeButtonClicked(next);
            mode = next;
            QStringList allowed;
            const int first = topic.sentenceSequence.empty() ? -1 : topic.sentenceSequence.front();
            if (mode == 2) {
                allowed << QString("Shape1(%1)").arg(first) << "Picture2";
                for (const variants::Overlay& o : p.page->variant().overlays) {
                    if (o.sentence == first) allowed << o.name;
                }
                if (topicId == id::Shops) allowed << QString("Label1(%1)").arg(content::shopSignForSentence(first));
            }
            if (mode == 4 && topicId == id::Alphabet) allowed << "Shape2(0)";
            if (mode == 4 && topicId != id::Alphabet) {
                // Write asks its first word at once and marks it.
                if (QWidget* mark = p.page->highlight(fixture::run(p.page).currentQuestion()))
                    allowed << mark->objectName();
            }
            if (topicId == id::Seasons)
                allowed << "Label1"
                        << "Label2"
                        << "Label3"
                        << "Label4";
            QStringList shown;
            for (QWidget* w : p.page->picture1()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                const QString name = w->objectName();
                const bool modeDisplay = name.startsWith("Shape1(") || name.startsWith("Shape2(") ||
                                         name.startsWith("Arrow(") || name.startsWith("Label1") ||
                                         name.startsWith("Label") || name.startsWith("Picture");
                if (!modeDisplay || name == "Picture1" || name.startsWith("Label2") || !w->isVisibleTo(p.page))
                    continue;
                if (name == "Label" || !allowed.contains(name)) shown << name;
            }
            QVERIFY2(shown.isEmpty(), qPrintable(QString("after mode %1: %2").arg(mode).arg(shown.join(' '))));
            // Use the mode a little: time passes, the pointer moves and clicks.
            const auto& hotspots = p.page->hotspots();
            auto it = hotspots.begin();
            std::advance(it, long(random() % hotspots.size()));
            fixture::moveTo(p.page, fixture::at(it->second, 300, 300));
            p.t.clock.advance(int(random() % 1500));
            if (QApplication::activeModalWidget() == nullptr) fixture::click(p.page, fixture::at(it->second, 300, 300));
            p.t.clock.advance(int(random() % 2500));
            if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
        }
    }
};

PARLAVISTA_TEST(SpecialPagesTest)
#include "SpecialPagesTest.moc"
