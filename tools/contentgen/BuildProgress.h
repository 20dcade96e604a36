// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Progress of a long build step on one line of a terminal, rewritten in place:
//   "contentgen: pictures [12/38] School"
// Shown only when standard error is a terminal and CI is not set; elsewhere (a build log, a
// pipe, a CI run) the builder stays quiet and prints its summary lines alone.
#include <QString>

#include <cstdio>

class BuildProgress {
public:
    // Progress of `part` ("pictures", "sounds") over `total` steps, on standard error when that
    // is a terminal and CI is not set.
    BuildProgress(const char* part, int total);
    // The same, on `out`, shown or not as the caller says.
    BuildProgress(const char* part, int total, std::FILE* out, bool shown);
    // Clears the line, so that what is printed next starts at its beginning.
    ~BuildProgress();
    void clear();
    BuildProgress(const BuildProgress&) = delete;
    BuildProgress& operator=(const BuildProgress&) = delete;

    // Step `count` of the total is under way: "[count/total] what" replaces the line.
    void at(int count, const QString& what);

    bool shown() const { return shown_; }
    // Clears the line of the progress being shown, if any, before a message is printed.
    static void clearShown();
    // Whether progress belongs on a stream: a terminal, and no CI variable (unset or empty).
    static bool wanted(bool terminal, const char* ci);

private:
    const char* part_;
    int total_;
    std::FILE* out_;
    bool shown_;
    bool written_ = false;
};
