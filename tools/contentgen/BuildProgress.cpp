// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuildProgress.h"

#include <unistd.h>
#include <cstdlib>

namespace {
// Back to the start of the line and erase it (carriage return, then "erase to end of line").
constexpr const char* ClearLine = "\r\033[K";
// The progress whose line is on the terminal now (one at a time: the builder is single-threaded).
BuildProgress* onScreen = nullptr;
}  // namespace

void BuildProgress::clearShown() {
    if (onScreen) onScreen->clear();
}

bool BuildProgress::wanted(bool terminal, const char* ci) { return terminal && (ci == nullptr || *ci == '\0'); }

BuildProgress::BuildProgress(const char* part, int total)
    : BuildProgress(part, total, stderr, wanted(isatty(fileno(stderr)) == 1, std::getenv("CI"))) {}

BuildProgress::BuildProgress(const char* part, int total, std::FILE* out, bool shown)
    : part_(part), total_(total), out_(out), shown_(shown) {}

BuildProgress::~BuildProgress() { clear(); }

void BuildProgress::clear() {
    if (onScreen == this) onScreen = nullptr;
    if (!written_) return;
    std::fputs(ClearLine, out_);
    std::fflush(out_);
    written_ = false;
}

void BuildProgress::at(int count, const QString& what) {
    if (!shown_) return;
    std::fprintf(out_, "%scontentgen: %s [%d/%d] %s", ClearLine, part_, count, total_, qPrintable(what));
    std::fflush(out_);
    written_ = true;
    onScreen = this;
}
