// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the exercise dialogs stand on each topic's page, and the test result's offer.
#include <QString>

#include <optional>

namespace content {

// The exercise dialogs, for their placement on the page.
enum class ExerciseDialog { QuizQuestion, QuizFinal, Writer, WriterForm, TestForm, TestNextForm };
// Where a dialog stands: its Top is the page picture's top + topOffset (twips); it is centred
// horizontally on the screen and then moved leftShift twips to the left.
struct DialogPlace {
    int topOffset = 0;
    int leftShift = 0;
};
// The place of `dialog` on topic `topicId` while item `item` is asked, revealed or reviewed (-1: no item).
DialogPlace dialogPlace(int topicId, ExerciseDialog dialog, int item);
// Europe, after a third wrong answer to item 5 or 14: the quiz dialog's Top offset for the "Suivant" screen
// that follows (std::nullopt elsewhere).
std::optional<int> revealedQuizDialogOffset(int topicId, int item);
// The test result's question when there were errors: "Veux-tu voir les erreurs?" (Jobs3: "Tu veux
// voir les erreurs?").
QString reviewOffer(int topicId);

}  // namespace content
