// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Exit.h"

#include "app/MessagesDialog.h"
#include "app/Program.h"

void ExitProgram(bool fromCloseRequest) {
    Program& program = Program::current();
    // A second exit after the program has ended does nothing.
    if (program.terminated()) return;
    StopSound();
    AppState& s = program.state;
    // The hidden windows, the messages dialog among them, are made here when none exist yet, so an
    // early exit can still ask its question.
    if (!program.messages && program.createHiddenWindows) program.createHiddenWindows();
    if (s.ProgressToReport != True || !program.messages) {
        program.terminate();
        return;
    }
    // The callback captures nothing; it finds the program again through Program::current() and
    // reads the answer from MessageAnswer.
    program.messages->ask(exitPromptQuestion(), exitPromptTooltip(s.InterfaceLanguage, fromCloseRequest), [] {
        Program& p = Program::current();
        // When no printing hook is set, a yes answer ends the program at once, just as a no does.
        if (p.state.MessageAnswer == True && p.printWorkRecord) {
            // Cancelling the name or the print dialog does not stop the exit.
            p.printWorkRecord([] { Program::current().terminate(); });
            return;
        }
        p.terminate();
    });
}
