// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "app/Language.h"
#include "app/Program.h"
#include "app/QtTranslations.h"
#include "app/Splash.h"

Titles* StartUp(const StartupWindows& windows) {
    Program& program = Program::current();
    AppState& s = program.state;
    // The content folders were resolved from the program's folder when the program was made.
    s.PagesMaximised = False;

    if (windows.indexCreationStep) windows.indexCreationStep();
    ApplyLanguageTable(language::English);

    s.InterfaceLanguage = language::Unset;
    s.CurrentTopic = -1;
    s.ProgressToReport = False;

    s.InterfaceLanguage = int16_t(language::readRemembered());
    if (s.InterfaceLanguage >= language::French && s.InterfaceLanguage <= language::Polish) {
        ApplyLanguageTable(s.InterfaceLanguage);
    }
    // Qt's own dialogs (the print dialog) speak the remembered language too.
    qt_translations::follow(s.InterfaceLanguage);

    ResetProgress(s.Progress);

    auto* splash = new Titles(windows.showIndex);
    splash->whenOnScreen(windows.createHiddenWindows);
    splash->start();
    return splash;
}
