// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every test class of the content tables; the exit code is the number of failed classes.
#include "ContentTests.h"

int main(int argc, char** argv) {
    int failed = 0;
    failed += runCatalogueTests(argc, argv) != 0;
    failed += runFileNameTests(argc, argv) != 0;
    failed += runClickRuleTests(argc, argv) != 0;
    failed += runVocabularyTests(argc, argv) != 0;
    failed += runExerciseTableTests(argc, argv) != 0;
    failed += runAnswerTableTests(argc, argv) != 0;
    failed += runRecordingListTests(argc, argv) != 0;
    return failed;
}
