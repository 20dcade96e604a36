// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppState.h"

// TestLength is left alone: it is read only where BestTest >= 0, and this sets every BestTest to
// -1.
void ResetProgress(ProgressRecord& progress) {
    progress.Visited.fill(False);
    progress.WordsUsed.fill(False);
    progress.SentencesDone.fill(False);
    progress.BestQuiz.fill(-1);
    progress.BestWrite.fill(-1);
    progress.BestTest.fill(-1);
}

QString withTrailingSeparator(const QString& folder) {
    // An empty folder becomes "/".
    if (folder.endsWith(u'/') || folder.endsWith(u'\\')) return folder;
    return folder + u'/';
}
