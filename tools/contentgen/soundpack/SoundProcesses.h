// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the external tools of the sound pack (espeak-ng, sox, abc2midi, fluidsynth) a few at a
// time. A job is a chain of commands run one after another; jobs run side by side.
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

struct SoundCommand {
    QString program;
    QStringList arguments;
};

struct SoundJob {
    std::vector<SoundCommand> commands;
    // Called once the chain has ended: ok is false when a command could not start or failed,
    // with what went wrong in error. It may add further jobs to the pool.
    std::function<void(bool ok, const QString& error)> done;
};

class SoundProcesses {
public:
    explicit SoundProcesses(int parallel = 2) : parallel_(parallel) {}
    void add(SoundJob job) { queue_.push_back(std::move(job)); }
    // Runs every job to its end, including those added while running; each job's done callback
    // hears how it went.
    void run();

private:
    int parallel_;
    std::deque<SoundJob> queue_;
};
