// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundpack/SoundProcesses.h"

#include <QProcess>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString describe(const SoundCommand& command) { return command.program + u' ' + command.arguments.join(u' '); }

// What went wrong with a finished (or failed) process; empty when it succeeded.
QString failure(QProcess& process, const SoundCommand& command) {
    // A process that never started has no meaningful exit code, so this is checked first and the
    // message names the missing program rather than a failed command line.
    if (process.error() == QProcess::FailedToStart)
        return u"cannot start "_s + command.program + u" (is it installed? see tools/install-deps.sh)"_s;
    // A crash or a nonzero exit code both count as failure. Only stderr can be quoted, because
    // start() sends stdout to the null device.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return describe(command) + u" failed: "_s + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return {};
}

// One job in flight: `step` indexes the command now running, and `process` owns that command's
// QProcess.
struct Running {
    SoundJob job;
    std::size_t step = 0;
    std::unique_ptr<QProcess> process;
};

// Precondition: step < job.commands.size(). Assigning a new QProcess destroys the one from the
// previous step, which has already finished by then.
void start(Running& running) {
    const SoundCommand& command = running.job.commands[running.step];
    running.process = std::make_unique<QProcess>();
    running.process->setProcessChannelMode(QProcess::SeparateChannels);
    running.process->setStandardOutputFile(QProcess::nullDevice());
    running.process->start(command.program, command.arguments);
}

}  // namespace

void SoundProcesses::run() {
    std::vector<std::unique_ptr<Running>> running;
    // The loop also waits on `queue_`, so a job that a done callback adds while others are running
    // is still started before run() returns.
    while (!queue_.empty() || !running.empty()) {
        while (static_cast<int>(running.size()) < parallel_ && !queue_.empty()) {
            auto next = std::make_unique<Running>();
            next->job = std::move(queue_.front());
            queue_.pop_front();
            // A job with no commands reports success at once and never takes a parallel slot.
            if (next->job.commands.empty()) {
                if (next->job.done) next->job.done(true, {});
                continue;
            }
            start(*next);
            running.push_back(std::move(next));
        }
        for (std::size_t i = 0; i < running.size();) {
            Running& r = *running[i];
            // Each running process is polled for at most 5 ms, so one slow command does not hold
            // up the others. A process that failed to start is NotRunning and goes straight to
            // failure().
            if (r.process->state() != QProcess::NotRunning && !r.process->waitForFinished(5)) {
                ++i;
                continue;
            }
            const QString error = failure(*r.process, r.job.commands[r.step]);
            // The chain advances only on success. The first failure ends the job, and its
            // remaining commands never run.
            if (error.isEmpty() && r.step + 1 < r.job.commands.size()) {
                ++r.step;
                start(r);
                ++i;
                continue;
            }
            // The entry is moved out and erased before its callback runs, and `i` is not advanced
            // because the next entry has shifted into slot i.
            std::unique_ptr<Running> finished = std::move(running[i]);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            if (finished->job.done) finished->job.done(error.isEmpty(), error);
        }
    }
}
