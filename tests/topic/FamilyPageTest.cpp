// SPDX-License-Identifier: GPL-3.0-or-later
// The family page: the person chooser and the renumbered hotspots of Words mode, the persons the
// exercises bring into view with their frames, the walk through the family in Sentences mode, what
// a mode change leaves on screen, the heading's tooltips and its Polish picture, and a layout that
// places none of the page's own controls.
#include <QRadioButton>
#include <QTest>

#include <algorithm>

#include "app/Controls.h"
#include "app/Language.h"
#include "app/PolishHint.h"
#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/Vocabulary.h"
#include "exercise/ExerciseModes.h"
#include "exercise/TestForm.h"
#include "exercise/TestMode.h"
#include "exercise/TestNextForm.h"
#include "exercise/WriteMode.h"
#include "exercise/Writer.h"
#include "support/PageFixture.h"
#include "support/TestMain.h"
#include "topic/SentencesDialog.h"
#include "topic/SentencesMode.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"
#include "topic/WordLabel.h"
#include "topic/special/FamilyPage.h"

namespace id = content::topic_id;
using fixture::box;
using special::FamilyPage;

namespace {

// Hotspots and frames share the indices 0 to 14.
constexpr int Hotspots = 15;
// The chooser panel and, inside it, where the page puts the heading.
constexpr int ChooserLeft = 180, ChooserTop = 180;
// The Polish picture is expected 315 twips below the heading's top, e.g. at (120, 375) when the
// page opens.
constexpr int HeadingLeft = 120, HeadingTop = 60;

// The 15 hotspots in a grid to the right of the chooser, each with its frame; the name tags, the
// person pictures and the sentence tags below them.
layout::PageLayout familyLayout(bool withControls) {
    layout::PageLayout l;
    for (int h = 0; h < Hotspots; ++h) {
        // There are five hotspots to a row, 1800 twips apart. E.g. hotspot 7 is column 2, row 1:
        // left 4500 + 3600 = 8100, top 300 + 1800 = 2100.
        const int left = 4500 + (h % 5) * 1800, top = 300 + (h / 5) * 1800;
        l.hotspots[h] = {box(left, top, 1500, 1500), {}};
        // Each frame surrounds its hotspot with a 60-twip margin: 1500 + 2 × 60 = 1620 wide.
        l.frames[h] = box(left - 60, top - 60, 1620, 1620);
    }
    // Without controls the layout holds only hotspots and frames, as
    // aLayoutWithoutTheControlsStillRuns needs.
    if (!withControls) return l;
    l.controls["Chooser"] = {box(ChooserLeft, ChooserTop, 3750, 1950), {}};
    // Three name tags, one for each person in the chooser.
    for (int p = 0; p < 3; ++p)
        l.controls[QString("PersonLabel(%1)").arg(p)] = {box(4500 + 1800 * p, 5900, 1140, 285), {}};
    for (int p = 0; p < 4; ++p) {
        // Four pictures. The fourth, index 3 and 3000 twips wide, is the one the last sentence
        // shows under Robert's name.
        l.controls[QString("Image1(%1)").arg(p)] = {box(4500 + 1800 * p, 6300, p == 3 ? 3000 : 1200, 1500),
                                                    QString("Family\\Person%1.png").arg(p)};
    }
    // Seven sentence tags in a row along the bottom.
    for (int k = 0; k < 7; ++k)
        l.controls[QString("SentenceLabel(%1)").arg(k)] = {box(300 + 1500 * k, 8400, 1350, 285), {}};
    return l;
}

// Each test gets a fresh TestProgram with the family layout and four person pictures written into
// it, and the page opened in Words mode.
struct Page {
    TestProgram t;
    TopicPage* page = nullptr;

    explicit Page(int language = language::English, bool withControls = true) {
        fixture::writeLayout(t, id::Family, familyLayout(withControls));
        for (int p = 0; p < 4; ++p)
            t.writeFile(QString("Pictures/Family/Person%1.png").arg(p), TestProgram::png(80, 100));
        // The interface language is set before the page opens, so the heading's tooltip and the
        // Polish picture follow it.
        t.state().InterfaceLanguage = int16_t(language);
        TopicPages::current().setExerciseModes(std::make_shared<exercise::ExerciseModes>());
        page = fixture::openInWordsMode(t, id::Family);
    }

    FamilyPage& family() const { return dynamic_cast<FamilyPage&>(page->behaviour()); }
    // Clicks the mode button directly rather than through the window. The tests use 1 Words, 2
    // Sentences, 4 Write and 5 Test, as the casts and checks below show.
    void press(int button) { QTest::mouseClick(page->button(button), Qt::LeftButton); }
    void advance(int ms) { t.clock.advance(ms); }
    // Clicks 150 twips in from the frame's top-left corner, inside the 1500-twip hotspot.
    void clickHotspot(int h) { fixture::click(page, fixture::at(page->clickFrame(h), 150, 150)); }
    // Hovers 300 twips in, at a different point from clickHotspot's 150.
    void hoverHotspot(int h) { fixture::moveTo(page, fixture::at(page->clickFrame(h), 300, 300)); }
    void choose(int person) {
        QRadioButton* option = family().option(person);
        // Clicks 6 pixels in from the option's left edge, halfway down.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    // At x 13500 the point lies right of every box this layout places; the hotspot grid ends at
    // 13200.
    void moveOverPicture() { fixture::moveTo(page, fixture::at(page->picture1(), 13500, 8000)); }
    QStringList sounds() const { return fixture::soundsAfterOpening(t); }

    // The page's own controls and the frames that are on screen, by name.
    QStringList visible() const {
        // Null controls are skipped, so a layout without controls yields frames only. The order of
        // the names matches the expected lists: chooser, Polish picture, name tags, pictures,
        // sentence tags, frames.
        QStringList out;
        FamilyPage& f = family();
        auto add = [&](QWidget* w) {
            if (w && w->isVisible()) out << w->objectName();
        };
        add(f.chooser());
        add(f.polishPicture());
        for (int p = 0; p < 3; ++p) add(f.personLabel(p));
        for (int p = 0; p < 4; ++p) add(f.image1(p));
        for (int k = 0; k < 7; ++k) add(f.sentenceLabel(k));
        for (int h = 0; h < Hotspots; ++h) add(page->shape2(h));
        return out;
    }

    // Puts `item` where the exercise is about to ask (before its caption is shown).
    void setQuestion(int item) {
        // The item is swapped rather than written over. If `item` is already elsewhere in the
        // list, that slot takes the current item, so each item stays in the list once. E.g. {5,
        // 20, 40} at index 0 with item 40 becomes {40, 20, 5}.
        auto& list = fixture::run(page).QuestionList;
        const size_t at = size_t(fixture::run(page).QuestionIndex);
        const auto other = std::find(list.begin(), list.end(), int16_t(item));
        if (other != list.end()) *other = list[at];
        list[at] = int16_t(item);
    }
};

// These names must match the objectNames the page gives its controls.
QString personShown(int p) { return QString("PersonLabel(%1)").arg(p); }
QString pictureShown(int p) { return QString("Image1(%1)").arg(p); }
QString frameShown(int h) { return QString("Shape2(%1)").arg(h); }

// What each mode shows as it starts: Words the chooser, every name tag and Philippe's picture;
// Sentences the first sentence's person, frame and tag; the exercises nothing until they ask.
QStringList shownAtStart(int mode) {
    // Any mode other than 1 or 2, meaning the exercises, shows nothing at start.
    switch (mode) {
        case 1:
            return {"Chooser", personShown(0), personShown(1), personShown(2), pictureShown(0)};
        case 2:
            return {personShown(0), pictureShown(0), "SentenceLabel(0)", frameShown(2)};
        default:
            return {};
    }
}

}  // namespace

class FamilyPageTest : public QObject {
    Q_OBJECT

private slots:
    // Settings are cleared before each test, so nothing remembered by an earlier test carries
    // over.
    void init() { clearTestSettings(); }

    void wordsModeStartsWithPhilippe() {
        Page p;
        QCOMPARE(int(p.page->PageMode), 1);
        QCOMPARE(int(p.family().SelectedPerson), 0);
        QVERIFY(p.family().option(0)->isChecked());
        QCOMPARE(p.visible(), shownAtStart(1));
        // Captions carry their own spaces, and the comparisons include them.
        QCOMPARE(p.family().heading()->caption(), " Choisis une personne!");
        const QStringList options = {p.family().option(0)->text(), p.family().option(1)->text(),
                                     p.family().option(2)->text()};
        QCOMPARE(options, (QStringList{"Philippe", "Brigitte", "Robert"}));
        QCOMPARE(p.family().personLabel(1)->caption(), "Brigitte");
        // Back in Words mode after choosing Robert: Philippe again.
        p.choose(2);
        p.press(2);
        p.press(1);
        QCOMPARE(int(p.family().SelectedPerson), 0);
        QVERIFY(p.family().option(0)->isChecked());
        QCOMPARE(p.visible(), shownAtStart(1));
    }

    // Persons 0, 1 and 2 are Philippe, Brigitte and Robert, in the chooser's order. The row names
    // give the item, 15 to a person: Brigitte's hotspot 11 is item 15 + 11 = 26.
    void hotspotsStandForTheChosenPersonsRelatives_data() {
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("hotspot");
        QTest::addColumn<QString>("label");  // "" for none
        QTest::addColumn<QString>("sound");  // "" for none
        QTest::newRow("Philippe, 9") << 0 << 9 << " son grand-père "
                                     << "Family\\Family109.wav";
        QTest::newRow("Brigitte, 9") << 1 << 9 << " son père "
                                     << "Family\\Family124.wav";
        QTest::newRow("Robert, 9") << 2 << 9 << " Robert "
                                   << "Family\\Family139.wav";
        QTest::newRow("Brigitte, 12: her children") << 1 << 12 << " ses enfants "
                                                    << "Family\\Family127.wav";
        QTest::newRow("Brigitte, 11: item 26, silent") << 1 << 11 << ""
                                                       << "";
        QTest::newRow("Brigitte, 13: item 28, silent") << 1 << 13 << ""
                                                       << "";
        QTest::newRow("Philippe, 12: item 12, silent") << 0 << 12 << ""
                                                       << "";
        QTest::newRow("Robert, 12: item 42 speaks") << 2 << 12 << " ses petits-enfants "
                                                    << "Family\\Family142.wav";
        QTest::newRow("Robert, 13: item 43, silent") << 2 << 13 << ""
                                                     << "";
    }
    void hotspotsStandForTheChosenPersonsRelatives() {
        QFETCH(int, person);
        QFETCH(int, hotspot);
        QFETCH(QString, label);
        QFETCH(QString, sound);
        Page p;
        // Philippe is already chosen when the page opens, so he needs no click.
        if (person != 0) p.choose(person);
        QCOMPARE(int(p.family().SelectedPerson), person);
        // Choosing a person swaps only the picture; the chooser and all three name tags stay.
        QCOMPARE(p.visible(),
                 (QStringList{"Chooser", personShown(0), personShown(1), personShown(2), pictureShown(person)}));
        p.hoverHotspot(hotspot);
        // 300 virtual milliseconds let the hover's label appear.
        p.advance(300);
        QCOMPARE(p.page->label()->isVisible(), !label.isEmpty());
        if (!label.isEmpty()) QCOMPARE(p.page->label()->caption(), label);
        p.clickHotspot(hotspot);
        p.advance(500);
        QCOMPARE(p.sounds(), sound.isEmpty() ? QStringList() : QStringList{sound});
        // A spoken word leaves Family's WordsUsed at -1; a silent item leaves it at 0.
        QCOMPARE(int(p.t.state().Progress.WordsUsed[id::Family]), sound.isEmpty() ? 0 : -1);
    }

    // The person follows from the item: 0–14 Philippe, 15–29 Brigitte, 30 and over Robert. E.g.
    // item 20 is Brigitte's hotspot 20 − 15 = 5. Each dead hotspot is a silent item from the Words
    // rows.
    void exercisesAskWithThePersonInView_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("hotspot");      // the item's hotspot with that person in view
        QTest::addColumn<int>("deadHotspot");  // a hotspot that gives a dead item for that person
        QTest::newRow("7, Philippe's uncle") << 7 << " Trouve l'oncle de Philippe. " << 0 << 7 << 12;
        QTest::newRow("20, Brigitte's brother") << 20 << " Trouve le frère de Brigitte. " << 1 << 5 << 11;
        QTest::newRow("40, Robert's wife") << 40 << " Trouve la femme de Robert. " << 2 << 10 << 13;
    }
    void exercisesAskWithThePersonInView() {
        QFETCH(int, item);
        QFETCH(QString, caption);
        QFETCH(int, person);
        QFETCH(int, hotspot);
        QFETCH(int, deadHotspot);
        Page p;
        p.press(3);
        // setQuestion runs before the 500 ms pass, so the question asked is the chosen item.
        p.setQuestion(item);
        // Nothing of the family shows until the question is asked.
        QCOMPARE(p.visible(), QStringList());
        p.advance(500);
        QCOMPARE(p.page->label()->caption(), caption);
        QCOMPARE(int(p.family().SelectedPerson), person);
        QCOMPARE(p.visible(), (QStringList{personShown(person), pictureShown(person)}));
        QCOMPARE(p.page->highlight(item), static_cast<QWidget*>(p.page->shape2(hotspot)));
        // Another 120 ms pass before the run waits for an answer.
        p.advance(120);
        QCOMPARE(fixture::run(p.page).AwaitingAnswer, true);
        // A relative the person does not name is no answer at all.
        p.clickHotspot(deadHotspot);
        // The dead click leaves AttemptCount at 0, so it is not counted.
        QCOMPARE(int(fixture::run(p.page).AttemptCount), 0);
        QCOMPARE(fixture::run(p.page).AwaitingAnswer, true);
        // The item's hotspot with this person in view is right at the first attempt.
        p.clickHotspot(hotspot);
        QCOMPARE(int(fixture::run(p.page).AttemptCount), 1);
        QCOMPARE(int(fixture::run(p.page).AnswerItem), item);
        QCOMPARE(fixture::run(p.page).AnswerRight, true);
    }

    void testReviewBringsEachPersonBack() {
        Page p;
        p.press(5);
        exercise::ExerciseRun& s = fixture::run(p.page);
        // The list is replaced before the first question is asked at 500 ms. Only the second
        // answer below is right, so Score ends at 1.
        s.QuestionList = {5, 20, 40};
        struct Answer {
            int question, person, hotspot, answerItem;
        };
        // Philippe's father, answered with his sister's group (item 12: silent in Words mode, an
        // answer in a test); Brigitte's brother, right; Robert's wife, answered with his grandson.
        const Answer answers[] = {{5, 0, 12, 12}, {20, 1, 5, 20}, {40, 2, 0, 30}};
        for (const Answer& a : answers) {
            // Each round waits 500 ms until the question is asked, 120 ms until answers count, and
            // 400 ms after the click.
            p.advance(500);
            QCOMPARE(int(p.family().SelectedPerson), a.person);
            QCOMPARE(p.visible(), (QStringList{personShown(a.person), pictureShown(a.person)}));
            p.advance(120);
            p.clickHotspot(a.hotspot);
            QCOMPARE(int(s.AnswerItem), a.answerItem);
            // Right or wrong, each answer plays Click.wav last.
            QCOMPARE(p.sounds().last(), "Click.wav");
            p.advance(400);
        }
        QCOMPARE(int(s.Score), 1);
        exercise::TestMode& test = dynamic_cast<exercise::TestMode&>(*p.page->mode(5));
        QTest::mouseClick(test.form().comYes(), Qt::LeftButton);
        // The first error is Philippe's, the second Robert's: each is shown with his frame.
        QCOMPARE(p.visible(), (QStringList{personShown(0), pictureShown(0), frameShown(5)}));
        QTest::mouseClick(test.nextForm().command1(), Qt::LeftButton);
        QCOMPARE(int(p.family().SelectedPerson), 2);
        QCOMPARE(p.visible(), (QStringList{personShown(2), pictureShown(2), frameShown(10)}));
        // With two errors, command1 is disabled on the last one.
        QVERIFY(!test.nextForm().command1()->isEnabled());
        QTest::mouseClick(test.nextForm().command3(), Qt::LeftButton);
        // command3 ends the review and leaves the page in mode 0 with nothing of the family shown.
        QCOMPARE(int(p.page->PageMode), 0);
        QCOMPARE(p.visible(), QStringList());
    }

    void writeMarksTheItemsFrameWithItsPerson() {
        // Write shows the person of each asked item and flashes the item's frame; "Finir" takes
        // the persons away.
        Page p;
        p.press(4);
        const int q = fixture::run(p.page).QuestionList[0];
        // The frame is the item less 15 per person. E.g. item 22 gives Brigitte and frame 22 − 15
        // = 7.
        const int person = q < 15 ? 0 : q < 30 ? 1 : 2;
        QCOMPARE(int(p.family().SelectedPerson), person);
        QCOMPARE(p.visible(), (QStringList{personShown(person), pictureShown(person), frameShown(q - 15 * person)}));
        auto& write = dynamic_cast<exercise::WriteMode&>(*p.page->mode(4));
        QTest::mouseClick(write.writer().command2(), Qt::LeftButton);  // "Finir"
        QCOMPARE(int(p.page->PageMode), 0);
        QCOMPARE(p.visible(), QStringList());
    }

    void sentencesWalkThroughTheFamily() {
        Page p;
        struct Row {
            int person;
            QStringList shown;
            int labelTop;
        };
        // Eight sentences. The last row shows picture 3 under Robert's name tag and sentence tag 6
        // again. labelTop is the label's top in twips for each sentence.
        const Row rows[] = {
            {0, {personShown(0), pictureShown(0), "SentenceLabel(0)", frameShown(2)}, 5100},
            {0, {personShown(0), pictureShown(0), "SentenceLabel(1)", frameShown(3)}, 5100},
            {1, {personShown(1), pictureShown(1), "SentenceLabel(2)", frameShown(7)}, 2400},
            {1, {personShown(1), pictureShown(1), "SentenceLabel(3)", frameShown(5)}, 2400},
            {1, {personShown(1), pictureShown(1), "SentenceLabel(4)", frameShown(5)}, 2400},
            {2, {personShown(2), pictureShown(2), "SentenceLabel(5)", frameShown(10)}, 5100},
            {2, {personShown(2), pictureShown(2), "SentenceLabel(6)", frameShown(10)}, 5100},
            {3, {personShown(2), pictureShown(3), "SentenceLabel(6)", frameShown(11)}, 5100},
        };
        const content::TopicRecord& r = content::topic(id::Family);
        SentencesDialog* dialog = p.page->sentencesDialog();
        // Brigitte is chosen first, yet Sentences starts with Philippe, as row 0 expects.
        p.choose(1);
        p.press(2);
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(int(p.page->sentences().SentenceIndex), k);
            QCOMPARE(int(p.family().SelectedPerson), rows[k].person);
            QCOMPARE(p.visible(), rows[k].shown);
            // 20 ms let the sentence label be placed.
            p.advance(20);
            QCOMPARE(twips::top(p.page->label()), rows[k].labelTop);
            QCOMPARE(p.page->label()->caption(), " " + content::sentence(id::Family, k).value() + " ");
            // Then the topic's sound and dialog delays pass before the dialog shows.
            p.advance(r.soundDelayMs + r.dialogDelayMs);
            QVERIFY(dialog->isVisible());
            // The last sentence has no next one, so command1 is disabled at k 7.
            QCOMPARE(dialog->command1()->isEnabled(), k < 7);
            if (k < 7) QTest::mouseClick(dialog->command1(), Qt::LeftButton);
        }
        // The grandparents' sentence: the couple's picture under Robert's name and Marie-Claire's tag.
        QCOMPARE(p.family().personLabel(2)->caption(), "Robert");
        QCOMPARE(p.family().sentenceLabel(6)->caption(), "Marie-Claire");
        QTest::mouseClick(dialog->command3(), Qt::LeftButton);
        QCOMPARE(int(p.page->PageMode), 0);
        QCOMPARE(p.visible(), QStringList());
    }

    void aModeChangeLeavesNothingOfTheLastMode_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Every ordered pair of modes 1 to 5 except staying put: 5 × 4 = 20 rows.
        for (int from = 1; from <= 5; ++from) {
            for (int to = 1; to <= 5; ++to) {
                if (to != from) QTest::addRow("%d to %d", from, to) << from << to;
            }
        }
    }
    void aModeChangeLeavesNothingOfTheLastMode() {
        QFETCH(int, from);
        QFETCH(int, to);
        Page p;
        // Each mode with as much of its own on screen as it shows.
        switch (from) {
            case 1:
                p.choose(2);
                break;
            case 2:
                p.press(2);
                p.advance(20);
                break;
            case 4:
                p.press(4);
                // Write is given item 22's focus and highlight directly.
                p.page->exerciseListener().focusItem(*p.page, 22);
                p.page->showHighlight(22);
                break;
            default:
                p.press(from);
                p.advance(500);
                // For the other exercise modes, the highlight of the question being asked is shown
                // by hand.
                p.page->showHighlight(fixture::run(p.page).QuestionList[size_t(fixture::run(p.page).QuestionIndex)]);
                break;
        }
        // The starting screen must differ from the target's, or the comparison below would pass
        // without the change clearing anything.
        QVERIFY(p.visible() != shownAtStart(to));
        p.press(to);
        QCOMPARE(int(p.page->PageMode), to);
        QStringList expected = shownAtStart(to);
        if (to == 4) {
            // Write asks its first word at once: that item's person and frame.
            const int q = fixture::run(p.page).QuestionList[0];
            const int person = q < 15 ? 0 : q < 30 ? 1 : 2;
            expected = {personShown(person), pictureShown(person), frameShown(q - 15 * person)};
        }
        QCOMPARE(p.visible(), expected);
    }

    void headingTooltipByLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("tooltip");
        // Unset gives the English text. French and Polish give no tooltip.
        QTest::newRow("none chosen yet: English") << int(language::Unset) << " Choose a person ";
        QTest::newRow("English") << int(language::English) << " Choose a person ";
        QTest::newRow("French") << int(language::French) << "";
        QTest::newRow("German") << int(language::German) << " Wähle eine Person! ";
        QTest::newRow("Spanish") << int(language::Spanish) << " Eige una persona ";
        QTest::newRow("Polish: a picture instead") << int(language::Polish) << "";
    }
    void headingTooltipByLanguage() {
        QFETCH(int, language);
        QFETCH(QString, tooltip);
        Page p(language);
        QCOMPARE(p.family().heading()->toolTip(), tooltip);
        // Only in Polish does the heading's picture show as the page opens, under the heading.
        PictureBox* picture = p.family().polishPicture();
        QCOMPARE(picture->isVisible(), language::isPolish(language));
        if (picture->isVisible())
            QCOMPARE(QPoint(twips::left(picture), twips::top(picture)), QPoint(HeadingLeft, HeadingTop + 315));
        // Resting on the heading shows it in Polish only.
        p.moveOverPicture();
        fixture::moveTo(p.page, fixture::at(p.family().heading(), 600, 150));
        p.advance(700);
        QCOMPARE(picture->isVisible(), language::isPolish(language));
    }

    void openingPictureLastsUntilAMoveOrAChoice_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("a move over the page picture") << "picture";
        QTest::newRow("a move over the chooser") << "chooser";
        QTest::newRow("choosing Brigitte") << "choose";
        QTest::newRow("a move over the heading: nothing") << "heading";
    }
    void openingPictureLastsUntilAMoveOrAChoice() {
        QFETCH(QString, action);
        Page p(language::Polish);
        PictureBox* picture = p.family().polishPicture();
        QVERIFY(picture->isVisible());
        if (action == "picture") p.moveOverPicture();
        // (3690, 900) twips lies inside the chooser's 3750-twip width.
        if (action == "chooser") fixture::moveTo(p.page, fixture::at(p.family().chooser(), 3690, 900));
        if (action == "choose") p.choose(1);
        if (action == "heading") fixture::moveTo(p.page, fixture::at(p.family().heading(), 900, 150));
        p.advance(2000);
        // Only the heading move keeps the opening picture after 2000 ms, and it stays at its
        // opening place.
        QCOMPARE(picture->isVisible(), action == "heading");
        QCOMPARE(QPoint(twips::left(picture), twips::top(picture)), QPoint(HeadingLeft, HeadingTop + 315));
    }

    void polishPictureFollowsThePointer_data() {
        QTest::addColumn<QPoint>("pointer");  // twips inside the heading
        QTest::addColumn<int>("left");
        // 240 left of the pointer and 315 below it, the left edge kept between 0 and 360.
        QTest::newRow("inside the range") << QPoint(300, 150) << HeadingLeft + 300 - 240;
        QTest::newRow("far right: at 360") << QPoint(1500, 90) << 360;
        QTest::newRow("left edge: at 0") << QPoint(45, 240) << 0;
    }
    void polishPictureFollowsThePointer() {
        QFETCH(QPoint, pointer);
        QFETCH(int, left);
        Page p(language::Polish);
        PictureBox* picture = p.family().polishPicture();
        p.moveOverPicture();
        fixture::moveTo(p.page, fixture::at(p.family().heading(), pointer.x(), pointer.y()));
        // The picture is hidden at 699 ms and shown at 700, so the delay is exactly 700 virtual
        // milliseconds.
        p.advance(699);
        QVERIFY(!picture->isVisible());
        p.advance(1);
        QVERIFY(picture->isVisible());
        QCOMPARE(QPoint(twips::left(picture), twips::top(picture)), QPoint(left, HeadingTop + pointer.y() + 315));
        // Moving over the page picture takes it away; a countdown under way stops there too.
        fixture::moveTo(p.page, fixture::at(p.family().chooser(), 3690, 900));
        // No time passes between the move and the check: the picture goes at once.
        QVERIFY(!picture->isVisible());
        fixture::moveTo(p.page, fixture::at(p.family().heading(), pointer.x(), pointer.y()));
        // A new rest on the heading starts the countdown. Moving away 300 ms in stops it, so 1000
        // ms later nothing shows and the hint's timer is off.
        p.advance(300);
        p.moveOverPicture();
        p.advance(1000);
        QVERIFY(!picture->isVisible());
        QVERIFY(!p.family().hint()->timer().enabled());
    }

    void aLayoutWithoutTheControlsStillRuns() {
        // Polish with no controls: the page must run with no heading, chooser or picture.
        Page p(language::Polish, false);
        FamilyPage& f = p.family();
        QVERIFY(!f.chooser() && !f.heading() && !f.option(0) && !f.polishPicture());
        for (int k = 0; k < 4; ++k) QVERIFY(!f.image1(k));
        QVERIFY(!f.personLabel(0) && !f.sentenceLabel(6));
        QVERIFY(!p.page->findChild<QWidget*>("Chooser"));
        // Words, all sentences, a quiz question and a test question work on the frames alone.
        p.clickHotspot(9);
        p.advance(500);
        QCOMPARE(p.sounds(), QStringList{"Family\\Family109.wav"});
        p.press(2);
        const content::TopicRecord& r = content::topic(id::Family);
        // The frame each of the eight sentences shows, the same as in
        // sentencesWalkThroughTheFamily's rows.
        const int frames[] = {2, 3, 7, 5, 5, 10, 10, 11};
        SentencesDialog* dialog = p.page->sentencesDialog();
        for (int k = 0; k < 8; ++k) {
            // Each sentence gets the same waits as the walk with controls: 20 ms, then the sound
            // and dialog delays.
            p.advance(20 + r.soundDelayMs + r.dialogDelayMs);
            QCOMPARE(p.visible(), QStringList{frameShown(frames[k])});
            QTest::mouseClick(k < 7 ? dialog->command1() : dialog->command3(), Qt::LeftButton);
        }
        QCOMPARE(int(p.page->PageMode), 0);
        for (int mode : {3, 5}) {
            p.press(mode);
            p.setQuestion(40);
            p.advance(500);
            QCOMPARE(p.page->label()->caption(), " Trouve la femme de Robert. ");
            // SelectedPerson still becomes Robert, though no chooser, tag or picture exists to
            // show him.
            QCOMPARE(int(f.SelectedPerson), 2);
        }
    }
};

// Registers the class with testmain's runner through a static Register object.
PARLAVISTA_TEST(FamilyPageTest)
#include "FamilyPageTest.moc"
