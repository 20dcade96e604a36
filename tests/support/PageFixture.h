// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small content for topic-page tests: a layout file and a page picture written into the test
// program's folder, opening a page, and moving and clicking the mouse through the page's window as
// a person would (the window system's routing decides which control gets the event).
#include <QPoint>
#include <QString>

#include "exercise/ExerciseRun.h"
#include "support/TestProgram.h"
#include "topic/PageLayout.h"

class TopicPage;
class QWidget;

namespace fixture {

layout::Box box(int left, int top, int width, int height);

// Writes Pictures/<folder>/Layout.json for the topic.
void writeLayout(TestProgram& t, int topicId, const layout::PageLayout& pageLayout);
void writeRawLayout(TestProgram& t, int topicId, const QByteArray& bytes);
// Writes the topic's page picture (a plain PNG under the catalogue's name).
void writePagePicture(TestProgram& t, int topicId);

// Opens the page and lets LanguageTimer put it in Words mode.
TopicPage* openInWordsMode(TestProgram& t, int topicId);

// The point (window pixels) at a twips position inside a control of the page picture.
QPoint at(const QWidget* control, int twipsX, int twipsY);
// Pointer moves and clicks through the page window.
void moveTo(TopicPage* page, QPoint windowPx);
void click(TopicPage* page, QPoint windowPx, Qt::MouseButton button = Qt::LeftButton);

// The names played so far that are not the welcome recording.
QStringList soundsAfterOpening(const TestProgram& t);

// The run of the exercise mode the page is in, or of exercise mode `mode` (Quiz, Write, Test).
exercise::ExerciseRun& run(const TopicPage* page);
exercise::ExerciseRun& run(const TopicPage* page, ModeId mode);

}  // namespace fixture
