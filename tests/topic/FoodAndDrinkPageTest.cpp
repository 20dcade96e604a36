// SPDX-License-Identifier: GPL-3.0-or-later
// The restaurant page as the pupil uses it: the picture and the controls of each mode, the menu
// with its dish pictures, sounds, tooltips and Polish headings, the answer boxes of Quiz and
// Test, the dish box placed as the page opens, and Write's dish in its box.
#include <QTest>

#include "app/Controls.h"
#include "app/PolishHint.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/Vocabulary.h"
#include "exercise/ExerciseModes.h"
#include "support/PageFixture.h"
#include "support/TestMain.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"
#include "topic/WordLabel.h"
#include "topic/special/FoodAndDrinkPage.h"

namespace id = content::topic_id;
using fixture::box;
using special::FoodAndDrinkPage;

namespace {

constexpr int Food = id::FoodAndDrink;
constexpr int MenuTexts = 51;
const QPoint LayoutDishPlace(300, 300);

// Each picture of the page has a width of its own, so the width tells which one is shown: the
// menu card, the restaurant (the page picture), the kitchen, and dish n 100 + n pixels wide.
constexpr int CardWidth = 900, RestaurantWidth = 929, KitchenWidth = 800;

// The menu texts in a grid clear of the dish box's place in Words mode, the answer boxes over
// the restaurant's dishes, the dish box somewhere else until something places it.
layout::PageLayout restaurantLayout(bool withOwnControls) {
    layout::PageLayout l;
    for (int n = 0; n < MenuTexts; ++n) l.hotspots[n] = {box(4200 + (n % 5) * 1900, 60 + (n / 5) * 705, 1800, 600), {}};
    if (!withOwnControls) return l;
    for (int n = 0; n < FoodAndDrinkPage::DishCount; ++n)
        l.controls[QString("QuizFrame(%1)").arg(n)] = {box(60 + (n % 9) * 1500, 60 + (n / 9) * 1005, 1200, 810), {}};
    l.controls["Picture5"] = {box(LayoutDishPlace.x(), LayoutDishPlace.y(), 2760, 2085), {}};
    return l;
}

struct Page {
    TestProgram t;
    TopicPage* page = nullptr;
    explicit Page(int language = 0, bool withOwnControls = true) {
        t.state().InterfaceLanguage = int16_t(language);
        fixture::writeLayout(t, Food, restaurantLayout(withOwnControls));
        fixture::writePagePicture(t, Food);
        t.writeFile("Pictures/blank.gif", TestProgram::png(CardWidth, 600));
        t.writeFile("Pictures/FoodAndDrink/Background2.jpg", TestProgram::png(KitchenWidth, 600));
        for (int n = 0; n < FoodAndDrinkPage::DishCount; ++n)
            t.writeFile(QString("Pictures/FoodAndDrink/resto%1.bmp").arg(n, 2, 10, QChar('0')),
                        TestProgram::png(100 + n, 80));
        TopicPages::current().setExerciseModes(std::make_shared<exercise::ExerciseModes>());
    }
    TopicPage* open() { return page = fixture::openInWordsMode(t, Food); }
    FoodAndDrinkPage& food() const { return dynamic_cast<FoodAndDrinkPage&>(page->behaviour()); }
    QPoint on(const QWidget* w, int x = 300, int y = 300) const { return fixture::at(w, x, y); }
    QPoint onCard() const { return fixture::at(page->picture1(), 300, 8010); }
    int pictureWidth() const { return page->picture1()->pictureSize().width(); }
    // The dish picture shown: its number, -1 for none.
    int dishWidthItem() const {
        const PictureBox* dish = food().dish();
        return dish->hasPicture() ? dish->pictureSize().width() - 100 : -1;
    }
    QPoint dishBoxPlace() const { return {twips::left(food().dishBox()), twips::top(food().dishBox())}; }
    QStringList sounds() const { return fixture::soundsAfterOpening(t); }
};

bool anyVisible(const std::vector<QWidget*>& widgets) {
    return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* w) { return w->isVisible(); });
}
bool allVisible(const std::vector<QWidget*>& widgets) {
    return std::all_of(widgets.begin(), widgets.end(), [](const QWidget* w) { return w->isVisible(); });
}

}  // namespace

class FoodAndDrinkPageTest : public QObject {
    Q_OBJECT

private slots:
    void init() { clearTestSettings(); }

    void everyModeChangeShowsThatModesPictureAndControlsOnly() {
        Page p;
        p.open();
        FoodAndDrinkPage& food = p.food();
        std::vector<QWidget*> menu, boxes;
        for (int n = 0; n < MenuTexts; ++n) menu.push_back(p.page->clickFrame(n));
        for (int n = 0; n < FoodAndDrinkPage::DishCount; ++n) boxes.push_back(food.answerBox(n));

        auto check = [&](ModeId mode) {
            const QByteArray where = QByteArray("in mode ") + QByteArray::number(int(mode));
            const int picture = mode == ModeId::Words   ? CardWidth
                                : mode == ModeId::Write ? KitchenWidth
                                                        : RestaurantWidth;
            QVERIFY2(p.pictureWidth() == picture, where);
            QVERIFY2(mode == ModeId::Words ? allVisible(menu) : !anyVisible(menu), where);
            const bool answering = mode == ModeId::Quiz || mode == ModeId::Test;
            QVERIFY2(answering ? allVisible(boxes) : !anyVisible(boxes), where);
            // Words shows the empty dish box at its place on the card; Write places it on the
            // kitchen table and shows it only with a dish.
            // Write shows the dish of the word it asks.
            QVERIFY2(food.dishBox()->isVisible() == (mode == ModeId::Words || mode == ModeId::Write), where);
            QVERIFY2(p.dishWidthItem() == (mode == ModeId::Write ? fixture::run(p.page).currentQuestion() : -1), where);
            if (mode == ModeId::Words) QVERIFY2(p.dishBoxPlace() == FoodAndDrinkPage::WordsDishPlace, where);
            if (mode == ModeId::Write) QVERIFY2(p.dishBoxPlace() == FoodAndDrinkPage::WriteDishPlace, where);
            QVERIFY2(!p.page->label()->isVisible(), where);
        };
        auto use = [&](ModeId mode) {
            // Leave something of the mode on screen for the next mode change to take away.
            if (mode == ModeId::Words) {
                fixture::moveTo(p.page, p.onCard());
                fixture::moveTo(p.page, p.on(p.page->clickFrame(3)));
                p.t.clock.advance(300);
                QCOMPARE(p.dishWidthItem(), 3);
            } else if (mode == ModeId::Write) {
                QVERIFY(food.markWriteItem(*p.page, 5));
                QVERIFY(food.dishBox()->isVisible());
            }
        };
        check(ModeId::Words);
        // Every change from one mode to another.
        for (ModeId from : {ModeId::Words, ModeId::Sentences, ModeId::Quiz, ModeId::Write, ModeId::Test}) {
            for (ModeId to : {ModeId::Words, ModeId::Sentences, ModeId::Quiz, ModeId::Write, ModeId::Test}) {
                if (from == to) continue;
                if (p.page->PageMode != from) {
                    p.page->modeButtonClicked(from);
                    check(from);
                }
                use(from);
                p.page->modeButtonClicked(to);
                check(to);
            }
        }
    }

    void theMenuIsPrintedWhenItsTextsAreMade() {
        // The menu texts are made after the page's first paint, hidden until Words mode, each
        // with its caption; the Polish headings get their pictures and the dishes their hidden
        // answer boxes then.
        Page p;
        p.page = openTopicPage(Food);
        QVERIFY(!p.page->hotspotsMade());
        QVERIFY(!p.food().polishHeading(36));
        QVERIFY(!p.food().answerBox(0));
        QVERIFY(QTest::qWaitForWindowExposed(p.page));
        p.page->picture1()->repaint();
        QCoreApplication::processEvents();
        QVERIFY(p.page->hotspotsMade());
        for (const auto& [n, text] : p.page->hotspots()) {
            QVERIFY(!text->isVisible());
            QCOMPARE(text->caption(), content::hotspotCaption(Food, n).value_or(QString()));
        }
        QVERIFY(p.food().polishHeading(36));
        QVERIFY(p.food().polishHeading(37));
        for (int n = 0; n < FoodAndDrinkPage::DishCount; ++n)
            QVERIFY(p.food().answerBox(n) && !p.food().answerBox(n)->isVisible());
        p.t.clock.advance(20);
        QCOMPARE(int(p.page->PageMode), int(ModeId::Words));
        for (const auto& [n, text] : p.page->hotspots()) QVERIFY(text->isVisible());
    }

    void theOpeningTimerPlacesTheDishBox() {
        Page p;
        p.page = openTopicPage(Food);
        // Without Words mode starting, only the page's Timer1 places the box.
        p.page->LanguageTimer.stop();
        p.t.clock.advance(19);
        QCOMPARE(p.dishBoxPlace(), LayoutDishPlace);
        p.t.clock.advance(1);
        QCOMPARE(p.dishBoxPlace(), FoodAndDrinkPage::WordsDishPlace);
        QVERIFY(!p.food().Timer1.enabled());
        // The place is measured from the page picture's corner.
        QCOMPARE(p.food().dishBox()->parentWidget(), p.page->picture1());
        QCOMPARE(int(p.page->PageMode), int(ModeId::None));
    }

    void theMenuShowsDishesAndSpeaksThem() {
        Page p;
        p.open();
        CaptionLabel* title = p.page->clickFrame(41);
        CaptionLabel* egg = p.page->clickFrame(26);
        QCOMPARE(title->caption(), "LA CARTE");
        QCOMPARE(egg->caption(), "à la coque)");
        // "LA CARTE" has its tooltip and no dish.
        QCOMPARE(title->toolTip(), " Menu ");
        fixture::moveTo(p.page, p.on(title));
        p.t.clock.advance(1000);
        QCOMPARE(p.dishWidthItem(), -1);
        QVERIFY(!p.page->label()->isVisible());
        // A dish appears after the label delay, in place of the word label.
        fixture::moveTo(p.page, p.on(egg));
        p.t.clock.advance(299);
        QCOMPARE(p.dishWidthItem(), -1);
        p.t.clock.advance(1);
        QCOMPARE(p.dishWidthItem(), 26);
        QCOMPARE(p.food().dish()->accessibleName(), content::word(Food, 26)->trimmed());
        QVERIFY(!p.page->label()->isVisible());
        // Moving inside the entry keeps it; a click says the word 100 ms later.
        fixture::click(p.page, p.on(egg, 600, 200));
        QCOMPARE(p.dishWidthItem(), 26);
        p.t.clock.advance(99);
        QCOMPARE(p.sounds(), QStringList());
        p.t.clock.advance(1);
        QCOMPARE(p.sounds(), QStringList{"FoodAndDrink\\FoodAndDrink126.wav"});
        // Another entry clears the dish at once; the texts that are no dish only clear it.
        for (int other : {38, 45, 50}) {
            fixture::moveTo(p.page, p.on(egg));
            p.t.clock.advance(300);
            QCOMPARE(p.dishWidthItem(), 26);
            fixture::moveTo(p.page, p.on(p.page->clickFrame(other)));
            QCOMPARE(p.dishWidthItem(), -1);
            fixture::click(p.page, p.on(p.page->clickFrame(other)));
            p.t.clock.advance(1000);
            QCOMPARE(p.dishWidthItem(), -1);
        }
        QCOMPARE(p.sounds().size(), 1);
        // Moving onto the card clears it too.
        fixture::moveTo(p.page, p.on(p.page->clickFrame(0)));
        p.t.clock.advance(300);
        QCOMPARE(p.dishWidthItem(), 0);
        fixture::moveTo(p.page, p.onCard());
        QCOMPARE(p.dishWidthItem(), -1);
    }

    void headingTooltipsByLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tips");  // headings 36, 38, 41
        QTest::newRow("English") << 0 << QStringList{" Breakfast ", " Dinner ", " Menu "};
        QTest::newRow("French") << 1 << QStringList{"", "", ""};
        QTest::newRow("German") << 2 << QStringList{" Frühstück ", " Mittagessen ", " die Speisekarte "};
        QTest::newRow("Spanish") << 3 << QStringList{" desayuno ", " cena ", " la carta "};
        QTest::newRow("Polish") << 4 << QStringList{"", " Obiad ", " Menu "};
        QTest::newRow("none chosen") << -1 << QStringList{"", "", ""};
    }
    void headingTooltipsByLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, tips);
        Page p(language);
        p.open();
        const int headings[] = {36, 38, 41};
        for (int k = 0; k < 3; ++k) QCOMPARE(p.page->clickFrame(headings[k])->toolTip(), tips[k]);
    }

    void polishHeadingsShowTheirPicture() {
        Page p(4);
        p.open();
        for (int heading : {36, 37}) {
            CaptionLabel* text = p.page->clickFrame(heading);
            PictureBox* polish = p.food().polishHeading(heading);
            PictureBox* other = p.food().polishHeading(73 - heading);
            QCOMPARE(text->toolTip(), "");
            fixture::moveTo(p.page, p.on(text, 210, 150));
            p.t.clock.advance(699);
            QVERIFY(!polish->isVisible());
            p.t.clock.advance(1);
            QVERIFY(polish->isVisible());
            QVERIFY(!other->isVisible());
            QCOMPARE(twips::left(polish), twips::left(text) + 210 - 240);
            QCOMPARE(twips::top(polish), twips::top(text) + 150 + 315);
            // A move over the card takes it away, and so does a click on any menu text.
            fixture::moveTo(p.page, p.onCard());
            QVERIFY(!polish->isVisible());
            fixture::moveTo(p.page, p.on(text, 210, 150));
            p.t.clock.advance(700);
            QVERIFY(polish->isVisible());
            fixture::click(p.page, p.on(text, 210, 150));
            QVERIFY(!polish->isVisible());
        }
    }

    void answerBoxesAnswerWithAnyButton_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("clicked");
        QTest::newRow("Test, left, right answer") << int(ModeId::Test) << Qt::LeftButton << 7;
        QTest::newRow("Test, right button") << int(ModeId::Test) << Qt::RightButton << 7;
        QTest::newRow("Test, middle button, wrong") << int(ModeId::Test) << Qt::MiddleButton << 30;
        QTest::newRow("Quiz, right button") << int(ModeId::Quiz) << Qt::RightButton << 7;
        QTest::newRow("Quiz, left, wrong") << int(ModeId::Quiz) << Qt::LeftButton << 26;
    }
    void answerBoxesAnswerWithAnyButton() {
        QFETCH(int, mode);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, clicked);
        Page p;
        p.open();
        p.page->modeButtonClicked(mode);
        exercise::ExerciseRun& s = fixture::run(p.page);
        s.QuestionList[size_t(s.QuestionIndex)] = 7;
        for (int waited = 0; waited < 5000 && !s.AwaitingAnswer; waited += 20) p.t.clock.advance(20);
        QCOMPARE(s.AwaitingAnswer, true);
        const qsizetype before = p.t.sound.names().size();
        fixture::click(p.page, p.on(p.food().answerBox(clicked)), button);
        QCOMPARE(int(s.AnswerItem), clicked);
        QCOMPARE(s.AnswerRight, clicked == 7);
        const QStringList after = p.t.sound.names().mid(before);
        if (mode == int(ModeId::Test)) {
            QVERIFY(!after.isEmpty());
            QCOMPARE(after.first(), "Click.wav");
        } else {
            QCOMPARE(int(s.AttemptCount), 1);
            QVERIFY(!after.contains("Click.wav"));
        }
    }

    void writeShowsTheAskedDishAndTheRunsEndTheRestaurant() {
        Page p;
        p.open();
        p.page->modeButtonClicked(ModeId::Write);
        FoodAndDrinkPage& food = p.food();
        QVERIFY(food.markWriteItem(*p.page, 5));
        QVERIFY(food.dishBox()->isVisible());
        QCOMPARE(p.dishWidthItem(), 5);
        QCOMPARE(p.dishBoxPlace(), FoodAndDrinkPage::WriteDishPlace);
        food.unmarkWriteItem(*p.page, 5);
        QVERIFY(!food.dishBox()->isVisible());
        QCOMPARE(p.dishWidthItem(), -1);
        QVERIFY(food.markWriteItem(*p.page, 12));
        QCOMPARE(p.pictureWidth(), KitchenWidth);
        food.exerciseEnded(*p.page, ModeId::Write);
        QCOMPARE(p.pictureWidth(), RestaurantWidth);
        QVERIFY(!food.dishBox()->isVisible());
    }

    void aLayoutWithoutTheBoxesStillGivesAPage() {
        Page p(0, false);
        p.open();
        FoodAndDrinkPage& food = p.food();
        QVERIFY(!food.dishBox());
        QVERIFY(!food.answerBox(0));
        fixture::moveTo(p.page, p.on(p.page->clickFrame(26)));
        p.t.clock.advance(300);
        QCOMPARE(food.dishShown(), -1);
        fixture::click(p.page, p.on(p.page->clickFrame(26)));
        p.t.clock.advance(100);
        QCOMPARE(p.sounds(), QStringList{"FoodAndDrink\\FoodAndDrink126.wav"});
        for (ModeId mode : {ModeId::Write, ModeId::Quiz, ModeId::Test, ModeId::Sentences, ModeId::Words}) {
            p.page->modeButtonClicked(mode);
            if (mode == ModeId::Write) QVERIFY(food.markWriteItem(*p.page, 3));
        }
        QCOMPARE(p.pictureWidth(), CardWidth);
    }
};

PARLAVISTA_TEST(FoodAndDrinkPageTest)
#include "FoodAndDrinkPageTest.moc"
