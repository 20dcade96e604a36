// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseFixture.h"

#include <QTest>

#include "app/Controls.h"
#include "content/AcceptedAnswers.h"
#include "content/Catalogue.h"
#include "content/ClickRules.h"
#include "content/PageVariants.h"
#include "exercise/ExerciseModes.h"
#include "exercise/QuizMode.h"
#include "exercise/TestMode.h"
#include "support/PageFixture.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"

namespace exercise_fixture {

namespace {
// The grid's geometry: a cell is 1150 by 780 pixels and twelve cells make a row; the cell at
// position k has its corner at (60 + (k % 12) * 1150, 60 + (k / 12) * 780), so position 13 sits at
// (1210, 840).
constexpr int Columns = 12;
constexpr int CellWidth = 1150;
constexpr int CellHeight = 780;
}  // namespace

// Cells are taken in the order of hotspotItems, so the cell follows an item's position in that
// list rather than its number. Each hotspot is its cell inset to 1030 by 660; a frame reaches 30
// pixels beyond that hotspot on every side (1090 by 720); an arrow is a 300 by 300 box at the
// cell's corner.
layout::PageLayout gridLayout(int topicId) {
    layout::PageLayout l;
    const variants::PageVariant& variant = variants::pageVariant(topicId);
    int cell = 0;
    for (int n : content::topic(topicId).hotspotItems) {
        const int left = 60 + (cell % Columns) * CellWidth;
        const int top = 60 + (cell / Columns) * CellHeight;
        ++cell;
        l.hotspots[n] = {fixture::box(left, top, CellWidth - 120, CellHeight - 120), {}};
        switch (variants::highlightOf(variant, n)) {
            case variants::Highlight::Frame:
                l.frames[n] = fixture::box(left - 30, top - 30, CellWidth - 60, CellHeight - 60);
                break;
            case variants::Highlight::Arrow:
                l.arrows[n] = {fixture::box(left, top, 300, 300), {}};
                break;
            case variants::Highlight::None:
                break;
        }
    }
    // The page's own controls (shop signs, answer boxes, tags), each in a corner of the grid's
    // last row, a sign on its shop.
    int c = 0;
    for (const QString& name : variants::ownControlNames(topicId)) {
        // A name such as "Label1(4)" gives "4)" after mid(7) and "4" after chopped(1), so the sign
        // covers the top 150 pixels of hotspot 4, which must already have been placed by the loop
        // above.
        if (name.startsWith(QStringLiteral("Label1("))) {
            const layout::Box& shop = l.hotspots[name.mid(7).chopped(1).toInt()].box;
            l.controls[name] = {fixture::box(shop.left, shop.top, shop.width, 150), {}};
        } else {
            // The column is c % 12, where c also counts the signs, so the row at top 8300 has gaps
            // where signs were skipped.
            l.controls[name] = {fixture::box(60 + (c % 12) * CellWidth, 8300, CellWidth - 120, 200), {}};
        }
        ++c;
    }
    return l;
}

int pageTop(const TopicPage* page) {
    // Adds picture1's offset inside the page to the page's outer top edge.
    return page->frameGeometry().top() + page->picture1()->mapTo(page, QPoint(0, 0)).y();
}

// Returns the first item, in hotspotItems order, that counts as its own item, is not an accepted
// answer and is not ignored for this question; returns -1 when none is left.
int wrongHotspot(int topicId, int question) {
    for (int h : content::topic(topicId).hotspotItems) {
        if (content::clickIgnored(topicId, h) || content::itemForHotspot(topicId, h) != h) continue;
        if (content::answerAccepted(topicId, question, h) || content::quizClickIgnored(topicId, h, question)) continue;
        return h;
    }
    return -1;
}

Page::Page(int topicId, const std::function<void(TestProgram&)>& beforeOpening) {
    // The layout is written first so that `beforeOpening` can spoil it, and the modes are
    // installed before the page opens; taken_ starts after the opening sounds, so takeSounds()
    // leaves them out.
    fixture::writeLayout(t, topicId, gridLayout(topicId));
    if (beforeOpening) beforeOpening(t);
    TopicPages::current().setExerciseModes(std::make_shared<exercise::ExerciseModes>());
    page = fixture::openInWordsMode(t, topicId);
    taken_ = int(t.sound.events.size());
}

void Page::press(int button) { QTest::mouseClick(page->button(button), Qt::LeftButton); }

void Page::clickHotspot(int n, Qt::MouseButton button) {
    QWidget* hotspot = page->clickFrame(n);
    QVERIFY2(hotspot, qPrintable(QStringLiteral("no hotspot %1").arg(n)));
    // Clicks 150 pixels into the hotspot's click frame, which lies inside its 1030 by 660 box.
    fixture::click(page, fixture::at(hotspot, 150, 150), button);
}

void Page::clickButton(Button* button) {
    QVERIFY(button && button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

void Page::advance(int ms) { t.clock.advance(ms); }

int Page::question() const { return run().currentQuestion(); }

void Page::setQuestion(int item) {
    exercise::ExerciseRun& s = run();
    auto& list = s.QuestionList;
    // Keep the list's items distinct: the item swaps places with the current question.
    const auto other = std::find(list.begin(), list.end(), int16_t(item));
    // Example: the list is [5, 9, 2], QuestionIndex is 0 and item is 2, so slot 2 gets 5 and slot
    // 0 gets 2, giving [2, 9, 5]. An item not in the list simply overwrites the current one.
    if (other != list.end()) *other = list[size_t(s.QuestionIndex)];
    list[size_t(s.QuestionIndex)] = int16_t(item);
}

void Page::waitForAnswerWait(int limitMs) {
    // Steps in 10 ms; with the default 3000 ms limit that is at most 300 steps before the compare
    // fails.
    for (int waited = 0; waited < limitMs && !run().AwaitingAnswer; waited += 10) advance(10);
    QCOMPARE(run().AwaitingAnswer, true);
}

// A reference dynamic_cast throws std::bad_cast when the active mode is not an ExerciseRun.
exercise::ExerciseRun& Page::run() const { return dynamic_cast<exercise::ExerciseRun&>(*page->activeMode()); }

// Mode slots 3 and 5 are the numbers that press() uses for Quiz and Test.
exercise::QuizMode& Page::quiz() const { return dynamic_cast<exercise::QuizMode&>(*page->mode(3)); }
exercise::TestMode& Page::test() const { return dynamic_cast<exercise::TestMode&>(*page->mode(5)); }

QStringList Page::sounds() const { return fixture::soundsAfterOpening(t); }

QStringList Page::takeSounds() {
    QStringList out;
    // Copies the names from index taken_ to the end, then moves taken_ past them.
    for (size_t i = size_t(taken_); i < t.sound.events.size(); ++i) out << t.sound.events[i].name;
    taken_ = int(t.sound.events.size());
    return out;
}

}  // namespace exercise_fixture
