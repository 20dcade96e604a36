// SPDX-License-Identifier: GPL-3.0-or-later
#include "random/Invariants.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>

#include "app/Controls.h"
#include "app/PolishHint.h"
#include "app/Program.h"
#include "app/Splash.h"
#include "content/Catalogue.h"
#include "content/ExerciseSets.h"
#include "exercise/ExerciseDialog.h"
#include "exercise/QuizMode.h"
#include "exercise/TestMode.h"
#include "exercise/WriteMode.h"
#include "exercise/Writer.h"
#include "index/IndexPage.h"
#include "index/Shell.h"
#include "support/TestProgram.h"
#include "topic/SentencesDialog.h"
#include "topic/SentencesMode.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"
#include "topic/WordLabel.h"
#include "topic/WordsMode.h"
#include "topic/special/AlphabetPage.h"
#include "topic/special/FamilyPage.h"
#include "topic/special/FoodAndDrinkPage.h"
#include "topic/special/ShopsPage.h"

namespace random_use {

namespace {

namespace id = content::topic_id;

// Most questions a quiz or writing run asks. It caps QuestionIndex even when the question list is
// longer.
constexpr int QuizLength = 10;
// Highest run score: 3 points for each of 10 questions. The per-question bound below, 3 *
// (QuestionIndex + 1), meets it at the tenth question.
constexpr int RunScore = 30;
// Signs 0 to 40 inclusive are looked up on the Shops page.
constexpr int HighestSign = 40;

// Topics whose page returns null from existing() are skipped, so every check covers only pages
// already made.
std::vector<TopicPage*> existingPages() {
    std::vector<TopicPage*> pages;
    for (int t = 0; t < content::TopicCount; ++t) {
        if (TopicPage* page = TopicPages::current().existing(t)) pages.push_back(page);
    }
    return pages;
}

QString pageName(const TopicPage& page) { return page.objectName(); }

// Null counts as hidden, so pages that lack a control can be checked the same way.
bool visible(const QWidget* w) { return w && w->isVisible(); }

// The windows that show and are modal, in no particular order.
QWidgetList shownModalWindows() {
    QWidgetList modal;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowModality() != Qt::NonModal) modal << w;
    }
    return modal;
}

// Counts the index and the visible pages together. While the splash shows the count must be 0,
// otherwise exactly 1. Example: the index shown over the Kitchen page gives shown = 2 and "2 of
// the index and the pages show (the index, Kitchen)".
void checkWindows(Shell& shell, QStringList& broken) {
    const bool splash = visible(shell.splash());
    int shown = visible(shell.index()) ? 1 : 0;
    QStringList names;
    if (shown) names << QStringLiteral("the index");
    for (TopicPage* page : existingPages()) {
        if (!page->isVisible()) continue;
        ++shown;
        names << pageName(*page);
    }
    if (splash && shown > 0) broken << QStringLiteral("the splash shows with %1").arg(names.join(QStringLiteral(", ")));
    if (!splash && shown != 1)
        broken << QStringLiteral("%1 of the index and the pages show (%2)")
                      .arg(shown)
                      .arg(names.join(QStringLiteral(", ")));

    const QWidgetList modal = shownModalWindows();
    QStringList standingAlone;
    for (QWidget* dialog : modal) {
        bool onAnother = false;
        // Walks the whole parent chain, not only the direct parent. A dialog opened from a widget
        // inside another showing modal dialog therefore counts as standing on it, and only dialogs
        // with no modal ancestor are counted.
        for (QWidget* p = dialog->parentWidget(); p; p = p->parentWidget()) onAnother = onAnother || modal.contains(p);
        if (!onAnother) standingAlone << dialog->objectName();
        // The owner is the top-level window holding the dialog's parent. A dialog with no parent
        // has no owner and escapes this check.
        QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        if (owner && !owner->isVisible())
            broken << QStringLiteral("the dialog %1 shows while its window %2 does not")
                          .arg(dialog->objectName(), owner->objectName());
    }
    if (standingAlone.size() > 1)
        broken << QStringLiteral("%1 modal dialogs show: %2")
                      .arg(standingAlone.size())
                      .arg(standingAlone.join(QStringLiteral(", ")));
}

// Catches ModeId values outside None..Test that were stored directly in PageMode, such as
// ModeId(6).
void checkModes(QStringList& broken) {
    for (TopicPage* page : existingPages()) {
        if (page->PageMode < ModeId::None || page->PageMode > ModeId::Test)
            broken << QStringLiteral("%1: PageMode %2").arg(pageName(*page)).arg(int(page->PageMode));
    }
}

// Both bounds are inclusive. The message gives the name, the value and the range, such as "Score
// in the quiz is 4, outside 0..3".
void outside(QStringList& broken, const QString& what, int value, int low, int high) {
    if (value < low || value > high)
        broken << QStringLiteral("%1 is %2, outside %3..%4").arg(what).arg(value).arg(low).arg(high);
}

// The exercise runs of a page: Quiz, Write and Test (the alphabet sings in Write's place).
std::vector<const exercise::ExerciseRun*> runsOf(const TopicPage& page) {
    std::vector<const exercise::ExerciseRun*> runs;
    for (ModeId m : {ModeId::Quiz, ModeId::Write, ModeId::Test}) {
        if (const auto* run = dynamic_cast<const exercise::ExerciseRun*>(page.mode(m))) runs.push_back(run);
    }
    return runs;
}

// First the bounds that hold on every existing page whatever it shows, then the per-topic progress
// bounds, then the bounds of the run in the shown page's mode.
void checkScores(const AppState& s, QStringList& broken) {
    for (TopicPage* page : existingPages()) {
        for (const exercise::ExerciseRun* run : runsOf(*page))
            outside(broken, QStringLiteral("AttemptCount"), run->AttemptCount, 0, 3);
        for (const Writer* writer : page->findChildren<Writer*>())
            outside(broken, QStringLiteral("WriteHelpCount"), writer->WriteHelpCount, 0, Writer::RunHelpLimit);
    }
    outside(broken, QStringLiteral("InterfaceLanguage"), s.InterfaceLanguage, -1, 4);
    for (int t = 0; t < content::TopicCount; ++t) {
        const QString topic = content::topic(t).formName;
        // Each best score may be -1 up to the run's highest score. A test's best is bounded by the
        // topic's test length, clamped at 0 with std::max.
        outside(broken, QStringLiteral("BestQuiz(%1)").arg(topic), s.Progress.BestQuiz[size_t(t)], -1, RunScore);
        outside(broken, QStringLiteral("BestWrite(%1)").arg(topic), s.Progress.BestWrite[size_t(t)], -1, RunScore);
        outside(broken, QStringLiteral("BestTest(%1)").arg(topic), s.Progress.BestTest[size_t(t)], -1,
                std::max(0, int(content::testLength(t))));
        for (const auto* flags : {&s.Progress.Visited, &s.Progress.WordsUsed, &s.Progress.SentencesDone}) {
            // Each progress flag must equal exactly True or False; any other stored number is
            // reported.
            if ((*flags)[size_t(t)] != True && (*flags)[size_t(t)] != False)
                broken << QStringLiteral("a progress flag of %1 is %2").arg(topic).arg((*flags)[size_t(t)]);
        }
    }

    TopicPage* page = shownPage();
    if (!page) return;
    const QString where = pageName(*page);
    // The shared CurrentTopic must follow the page that shows.
    if (s.CurrentTopic != page->topicId())
        broken << QStringLiteral("%1 shows while CurrentTopic is %2").arg(where).arg(s.CurrentTopic);
    const auto* run = dynamic_cast<const exercise::ExerciseRun*>(page->activeMode());
    // Only an exercise run has a score and questions. In other modes, and in the alphabet's song,
    // the checks stop here.
    if (!run) return;
    const exercise::RunState& r = *run;
    const int questions = int(r.QuestionList.size());
    switch (page->PageMode) {
        case ModeId::Quiz:
            if (questions == 0) broken << where + QStringLiteral(": a quiz without questions");
            // QuestionIndex runs 0 to min(10, questions) - 1. Score may reach 3 for each question
            // so far: at index 2 it may be at most 9.
            outside(broken, QStringLiteral("QuestionIndex in the quiz"), r.QuestionIndex, 0,
                    std::min(QuizLength, questions) - 1);
            outside(broken, QStringLiteral("Score in the quiz"), r.Score, 0,
                    std::min(RunScore, 3 * (r.QuestionIndex + 1)));
            break;
        case ModeId::Write:
            if (page->topicId() == id::Alphabet) break;  // the song
            if (questions == 0) broken << where + QStringLiteral(": a writing run without words");
            // Unlike the quiz, Write allows QuestionIndex to equal min(10, questions), one past
            // the last word.
            outside(broken, QStringLiteral("QuestionIndex in Write"), r.QuestionIndex, 0,
                    std::min(QuizLength, questions));
            outside(broken, QStringLiteral("Score in Write"), r.Score, 0,
                    std::min(RunScore, 3 * (r.QuestionIndex + 1)));
            if (const Writer* writer = page->findChild<Writer*>(); writer && writer->isVisible()) {
                // Half of the word's letters, rounded down; a one-letter word allows its one letter.
                const int budget = std::max(1, writer->line().length() / 2);
                outside(broken, QStringLiteral("WordHelpCount"), writer->WordHelpCount, 0, budget);
            }
            break;
        case ModeId::Test:
            if (questions == 0) broken << where + QStringLiteral(": a test without questions");
            // In a test each question is worth one point, so Score is bounded by QuestionIndex +
            // 1.
            outside(broken, QStringLiteral("QuestionIndex in the test"), r.QuestionIndex, 0, questions - 1);
            outside(broken, QStringLiteral("Score in the test"), r.Score, 0, r.QuestionIndex + 1);
            break;
        default:
            break;
    }
}

// Asks the test program's clock whether each named timer of each hidden page is running.
void checkClosedPagesTimers(TestProgram& t, QStringList& broken) {
    for (TopicPage* page : existingPages()) {
        if (page->isVisible()) continue;
        for (const auto& [timer, name] : pageTimers(*page)) {
            if (t.clock.running(timer))
                broken << QStringLiteral("%1 runs on the closed page %2").arg(name, pageName(*page));
        }
    }
}

// `what` shows in mode `mode`, which is not one of its modes.
void shownOutOfMode(QStringList& broken, const TopicPage& page, const QString& what) {
    broken << QStringLiteral("%1: %2 shows in PageMode %3").arg(pageName(page), what).arg(int(page.PageMode));
}

// Checks only the page that shows. The lambda tells whether its mode is one of those listed; each
// control then has the modes in which it may show.
void checkModeDisplays(QStringList& broken) {
    TopicPage* page = shownPage();
    if (!page) return;
    const ModeId mode = page->PageMode;
    auto in = [mode](std::initializer_list<ModeId> modes) {
        return std::find(modes.begin(), modes.end(), mode) != modes.end();
    };

    if (visible(page->label()) && !in({ModeId::Words, ModeId::Sentences, ModeId::Quiz, ModeId::Test}))
        shownOutOfMode(broken, *page, QStringLiteral("the word label \"%1\"").arg(page->label()->caption()));
    if (mode != ModeId::Sentences) {
        if (visible(page->insetBox())) shownOutOfMode(broken, *page, QStringLiteral("the sentence picture"));
        for (int k = 0; k < 16; ++k) {
            if (visible(page->shape1(k))) shownOutOfMode(broken, *page, QStringLiteral("Shape1(%1)").arg(k));
        }
        for (const QString& name :
             {QStringLiteral("Picture2"), QStringLiteral("Picture3"), QStringLiteral("Picture4")}) {
            if (visible(page->overlay(name))) shownOutOfMode(broken, *page, QStringLiteral("the overlay ") + name);
        }
    }
    // The marker belongs to every mode but None. In Write it shows only when the page variant asks
    // for it.
    const bool markerWanted = mode != ModeId::None && (mode != ModeId::Write || page->variant().markerInWriteMode);
    if (visible(page->shape3()) && !markerWanted) shownOutOfMode(broken, *page, QStringLiteral("the mode marker"));
    // Hotspot highlights and arrows must stay hidden in None and Words.
    if (in({ModeId::None, ModeId::Words})) {
        for (const int n : page->record().hotspotItems) {
            if (visible(page->shape2(n)))
                shownOutOfMode(broken, *page, QStringLiteral("the highlight Shape2(%1)").arg(n));
            if (visible(page->arrow(n)))
                shownOutOfMode(broken, *page, QStringLiteral("the highlight Arrow(%1)").arg(n));
        }
    }
    const int writeOnly = page->record().clickRules.writeModeOnlyHotspot;
    if (mode == ModeId::Words && visible(page->clickFrame(writeOnly)))
        shownOutOfMode(broken, *page, QStringLiteral("the writing-only hotspot ClickFrame(%1)").arg(writeOnly));
    // Button 0 (Menu) may be disabled only while the Sentences dialog shows.
    if (!page->button(0)->isEnabled() && !visible(page->sentencesDialog()))
        broken << pageName(*page) + QStringLiteral(": Menu is disabled with no Sentences dialog up");

    // The page-specific controls are reached by casting the page's behaviour. At most one of the
    // three casts below matches.
    PageBehaviour* behaviour = &page->behaviour();
    if (auto* family = dynamic_cast<special::FamilyPage*>(behaviour)) {
        if (visible(family->chooser()) && mode != ModeId::Words)
            shownOutOfMode(broken, *page, QStringLiteral("the person chooser"));
        for (int k = 0; k < special::FamilyPage::SentenceTagCount; ++k) {
            if (visible(family->sentenceLabel(k)) && mode != ModeId::Sentences)
                shownOutOfMode(broken, *page, QStringLiteral("SentenceLabel(%1)").arg(k));
        }
    }
    if (auto* food = dynamic_cast<special::FoodAndDrinkPage*>(behaviour)) {
        if (mode != ModeId::Words) {
            // The restaurant's menu texts are the hotspot text widgets, checked directly on
            // isVisible; each may show only in Words.
            for (const auto& [n, text] : page->hotspots()) {
                if (text->isVisible())
                    shownOutOfMode(broken, *page, QStringLiteral("the menu text ClickFrame(%1)").arg(n));
            }
        }
        for (int n = 0; n < special::FoodAndDrinkPage::DishCount; ++n) {
            if (visible(food->answerBox(n)) && !in({ModeId::Quiz, ModeId::Test}))
                shownOutOfMode(broken, *page, QStringLiteral("the answer box QuizFrame(%1)").arg(n));
        }
        if (visible(food->dishBox()) && !in({ModeId::Words, ModeId::Write}))
            shownOutOfMode(broken, *page, QStringLiteral("the dish box"));
    }
    if (auto* shops = dynamic_cast<special::ShopsPage*>(behaviour)) {
        // Collects every visible sign first, so two faults can be reported from the same list: a
        // sign in a mode without signs, and more than one sign in Words or Sentences.
        QStringList signs;
        for (int n = 0; n <= HighestSign; ++n) {
            if (visible(shops->sign(n))) signs << QStringLiteral("Label1(%1)").arg(n);
        }
        if (!signs.isEmpty() && !in({ModeId::Words, ModeId::Sentences, ModeId::Quiz, ModeId::Write}))
            shownOutOfMode(broken, *page, QStringLiteral("the sign ") + signs.join(QStringLiteral(", ")));
        if (signs.size() > 1 && in({ModeId::Words, ModeId::Sentences}))
            shownOutOfMode(broken, *page,
                           QStringLiteral("more than one sign (%1)").arg(signs.join(QStringLiteral(", "))));
    }
}

// Appends "name{" and then each visible descendant's name with + when enabled or - when disabled.
// findChildren is recursive, so nested controls count too.
void addWidgets(QWidget* window, QString& out) {
    out += window->objectName() + QLatin1Char('{');
    // Windows of their own (a menu, a dialog opened from this one) count on their own.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisible() && !w->isWindow()) out += w->objectName() + QLatin1Char(w->isEnabled() ? '+' : '-');
    }
    out += QLatin1Char('}');
}

}  // namespace

// First visible page in topic order; checkWindows reports it when more than one page shows.
TopicPage* shownPage() {
    for (TopicPage* page : existingPages()) {
        if (page->isVisible()) return page;
    }
    return nullptr;
}

// Timers the page itself owns come first, then those of the Quiz, Test and Write modes, and then
// those found as children: exercise dialogs, writers, Polish hints and the Food and Drink
// machinery. The pointers stay valid only while the page lives.
std::vector<std::pair<const Timer*, QString>> pageTimers(TopicPage& page) {
    std::vector<std::pair<const Timer*, QString>> timers = {
        {&page.LanguageTimer, QStringLiteral("LanguageTimer")},
        {&page.LabelTimer1, QStringLiteral("LabelTimer1")},
        {&page.SoundTimer1, QStringLiteral("SoundTimer1")},
        {&page.LabelTimer2, QStringLiteral("LabelTimer2")},
        {&page.SoundTimer2, QStringLiteral("SoundTimer2")},
        {&page.TimerContinue, QStringLiteral("TimerContinue")},
        {&page.sentencesDialog()->timer1(), QStringLiteral("Sentences.Timer1")},
    };
    // Quiz and Test each own a question asker with the same four timers. The mode name prefix
    // keeps the two sets apart in messages.
    auto addAsker = [&timers](exercise::QuestionAsker& asker, const QString& mode) {
        timers.emplace_back(&asker.LabelTimer3, mode + QStringLiteral(".LabelTimer3"));
        timers.emplace_back(&asker.SoundTimer3, mode + QStringLiteral(".SoundTimer3"));
        timers.emplace_back(&asker.SoundTimer7, mode + QStringLiteral(".SoundTimer7"));
        timers.emplace_back(&asker.PauseTimer1, mode + QStringLiteral(".PauseTimer1"));
    };
    if (auto* quiz = dynamic_cast<exercise::QuizMode*>(page.mode(ModeId::Quiz))) {
        addAsker(quiz->asker(), QStringLiteral("Quiz"));
        timers.emplace_back(&quiz->SoundTimer4, QStringLiteral("Quiz.SoundTimer4"));
        timers.emplace_back(&quiz->SoundTimer5, QStringLiteral("Quiz.SoundTimer5"));
        timers.emplace_back(&quiz->TimerWait, QStringLiteral("Quiz.TimerWait"));
        timers.emplace_back(&quiz->TimerFlash, QStringLiteral("Quiz.TimerFlash"));
    }
    if (auto* test = dynamic_cast<exercise::TestMode*>(page.mode(ModeId::Test))) {
        addAsker(test->asker(), QStringLiteral("Test"));
        timers.emplace_back(&test->TimerWait2, QStringLiteral("Test.TimerWait2"));
        timers.emplace_back(&test->TimerFlash2, QStringLiteral("Test.TimerFlash2"));
    }
    if (auto* write = dynamic_cast<exercise::WriteMode*>(page.mode(ModeId::Write)))
        timers.emplace_back(&write->TimerFlash, QStringLiteral("Write.TimerFlash"));
    // The Write slot can hold either WriteMode or the alphabet song; each cast adds only the timer
    // of the type actually there.
    if (auto* song = dynamic_cast<special::AlphabetSong*>(page.mode(ModeId::Write)))
        timers.emplace_back(&song->SongTimer, QStringLiteral("SongTimer"));
    for (ExerciseDialog* dialog : page.findChildren<ExerciseDialog*>())
        timers.emplace_back(&dialog->timer1(), dialog->objectName() + QStringLiteral(".Timer1"));
    for (Writer* writer : page.findChildren<Writer*>()) {
        timers.emplace_back(&writer->timerNext1(), QStringLiteral("Writer.TimerNext1"));
        timers.emplace_back(&writer->soundTimer1(), QStringLiteral("Writer.SoundTimer1"));
    }
    for (PolishHint* hint : page.findChildren<PolishHint*>())
        timers.emplace_back(&hint->timer(), QStringLiteral("a Polish hint"));
    if (auto* food = dynamic_cast<special::FoodAndDrinkPage*>(&page.behaviour()))
        timers.emplace_back(&food->Timer1, QStringLiteral("FoodAndDrink.Timer1"));
    return timers;
}

// The checks run in a fixed order, so the broken lines come in that order: windows, modes, scores,
// timers, displays.
QStringList brokenInvariants(TestProgram& t, Shell& shell) {
    QStringList broken;
    checkWindows(shell, broken);
    checkModes(broken);
    checkScores(t.state(), broken);
    checkClosedPagesTimers(t, broken);
    checkModeDisplays(broken);
    return broken;
}

// Builds one string from the state an event behind a modal dialog must leave alone. The caller
// compares the strings from before and after the event: shared fields, progress rows, each page's
// fields and runs, shown windows and controls, sound and beep counts, and the timer schedule.
QString stateSignature(TestProgram& t) {
    const AppState& s = t.state();
    QString out;
    for (const int v : {int(s.DialogChoice), int(s.PagesMaximised), int(s.InterfaceLanguage), int(s.MusicOn),
                        int(s.ProgressToReport), int(s.CurrentTopic), int(s.MessageAnswer)})
        out += QString::number(v) + QLatin1Char(',');
    out += s.PupilName + QLatin1Char('|');
    for (const auto* row : {&s.Progress.Visited, &s.Progress.WordsUsed, &s.Progress.SentencesDone, &s.Progress.BestQuiz,
                            &s.Progress.BestWrite, &s.Progress.BestTest}) {
        // The progress rows are written one after another with only spaces between, so the string
        // depends on their fixed order in the list above.
        for (const int16_t v : *row) out += QString::number(v) + QLatin1Char(' ');
    }
    for (TopicPage* page : existingPages()) {
        // QuizUsedCount * 1000 + WriteUsedCount packs both counts into one number: 2 and 5 give
        // 2005.
        out += QStringLiteral("%1:%2,%3,%4,%5,%6;")
                   .arg(page->topicId())
                   .arg(int(page->PageMode))
                   .arg(page->words().HoverItem)
                   .arg(page->LastMouseButton)
                   .arg(page->sentences().SentenceIndex)
                   .arg(page->QuizUsedCount * 1000 + page->WriteUsedCount);
        out += page->words().NextSoundFile + QLatin1Char('|');
        // Each exercise mode's run.
        for (const exercise::ExerciseRun* run : runsOf(*page)) {
            for (const int v : {int(run->Score), int(run->QuestionIndex), int(run->AttemptCount),
                                int(run->AwaitingAnswer), int(run->AnswerItem), int(run->AnswerRight)})
                out += QString::number(v) + QLatin1Char(',');
            for (const int16_t q : run->QuestionList) out += QString::number(q) + QLatin1Char(' ');
            out += QLatin1Char(';');
        }
        if (const auto* test = dynamic_cast<const exercise::TestMode*>(page->mode(ModeId::Test))) {
            for (const bool right : test->QuestionRight) out += right ? QLatin1Char('1') : QLatin1Char('0');
        }
        for (const Writer* writer : page->findChildren<Writer*>()) {
            out += QStringLiteral("%1,%2,%3;")
                       .arg(writer->TargetWord)
                       .arg(writer->WordHelpCount)
                       .arg(writer->WriteHelpCount);
        }
    }
    // A menu or a tooltip closes at any click, wherever it goes: they are not the program's state.
    // The toolkit's list of windows has no fixed order.
    QStringList windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Windows that are hidden, popups or tooltips are left out.
        if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        QString shown;
        addWidgets(w, shown);
        windows << shown;
    }
    // Sorting the per-window strings makes the signature independent of the toolkit's order.
    windows.sort();
    out += windows.join(QString());
    out += QStringLiteral("sounds %1 beeps %2 timers").arg(t.sound.events.size()).arg(toolkit::beepCount());
    // The schedule is sorted, so its order does not change the string. Timers are identified by
    // address, which makes the string comparable only within one process.
    auto schedule = t.clock.schedule();
    std::sort(schedule.begin(), schedule.end());
    for (const auto& [timer, due] : schedule) out += QStringLiteral(" %1@%2").arg(quintptr(timer)).arg(due);
    return out;
}

}  // namespace random_use
