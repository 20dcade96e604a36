// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each test class of the content tables lives in its own file and is run from main.cpp.
int runCatalogueTests(int argc, char** argv);
int runFileNameTests(int argc, char** argv);
int runClickRuleTests(int argc, char** argv);
int runVocabularyTests(int argc, char** argv);
int runExerciseTableTests(int argc, char** argv);
int runAnswerTableTests(int argc, char** argv);
int runRecordingListTests(int argc, char** argv);
