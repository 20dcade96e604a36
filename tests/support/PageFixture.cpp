// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PageFixture.h"

#include <QTest>
#include <QWidget>

#include "app/Twips.h"
#include "content/Catalogue.h"
#include "content/FileNames.h"
#include "topic/TopicPage.h"
#include "topic/TopicPages.h"

namespace fixture {

namespace {
// Catalogue and layout names use backslashes between folders, while paths under the test folder
// need forward slashes: Family\Person0.png becomes Family/Person0.png.
QString filePath(const QString& backslashName) {
    return QString(backslashName).replace(QLatin1Char('\\'), QLatin1Char('/'));
}
}  // namespace

layout::Box box(int left, int top, int width, int height) { return layout::Box{left, top, width, height}; }

void writeLayout(TestProgram& t, int topicId, const layout::PageLayout& pageLayout) {
    // Serialises the layout with layout::write and stores those bytes through writeRawLayout.
    writeRawLayout(t, topicId, layout::write(pageLayout, topicId));
}

void writeRawLayout(TestProgram& t, int topicId, const QByteArray& bytes) {
    // The bytes go under Pictures/ at the path layout::fileName gives the topic.
    // TestProgram::writeFile then has the program rescan its sounds and pictures.
    t.writeFile(QStringLiteral("Pictures/") + filePath(layout::fileName(topicId)), bytes);
}

void writePagePicture(TestProgram& t, int topicId) {
    // A topic with no page picture name gets no file. Any other topic gets a 929 by 666 pixel PNG.
    const QString name = content::pagePictureName(topicId);
    if (!name.isEmpty()) t.writeFile(QStringLiteral("Pictures/") + filePath(name), TestProgram::png(929, 666));
}

TopicPage* openInWordsMode(TestProgram& t, int topicId) {
    TopicPage* page = openTopicPage(topicId);
    // The window system drops a move to where the pointer already is: park the pointer at the
    // window's corner (before Words mode, so nothing reacts), so a test's first move is a move.
    QTest::mouseMove(page->windowHandle(), QPoint(1, 1));
    // Twenty virtual milliseconds let the page's timer switch it to Words mode before the page is
    // returned.
    t.clock.advance(20);
    return page;
}

QPoint at(const QWidget* control, int twipsX, int twipsY) {
    // Twips inside the control become pixels through twips::toPx. They are then mapped into the
    // control's top-level window, whose handle the mouse helpers send events to.
    return control->mapTo(control->window(), QPoint(twips::toPx(twipsX), twips::toPx(twipsY)));
}

void moveTo(TopicPage* page, QPoint windowPx) { QTest::mouseMove(page->windowHandle(), windowPx); }

void click(TopicPage* page, QPoint windowPx, Qt::MouseButton button) {
    // The pointer moves first, so the click comes after a move to the same point, as a person's
    // would.
    QTest::mouseMove(page->windowHandle(), windowPx);
    QTest::mouseClick(page->windowHandle(), button, Qt::NoModifier, windowPx);
}

QStringList soundsAfterOpening(const TestProgram& t) {
    QStringList names = t.sound.names();
    // Only the first recorded sound is dropped, and only when its name ends in 001.wav; a later
    // 001.wav stays in the list.
    if (!names.isEmpty() && names.first().endsWith(QStringLiteral("001.wav"))) names.removeFirst();
    return names;
}

// A dynamic_cast to a reference throws std::bad_cast when the active mode is not an ExerciseRun.
exercise::ExerciseRun& run(const TopicPage* page) { return dynamic_cast<exercise::ExerciseRun&>(*page->activeMode()); }

exercise::ExerciseRun& run(const TopicPage* page, ModeId mode) {
    return dynamic_cast<exercise::ExerciseRun&>(*page->mode(mode));
}

}  // namespace fixture
