// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

namespace command_line {

// Each argument has to be one of the three options. The first that is not returns Unknown with
// that argument at once, even after --help. Later options change the choice only while it is still
// Run, so "--version --check-content" gives Version. Help given anywhere replaces it, so
// "--version -h" gives Help.
Choice choose(const QStringList& arguments) {
    Choice choice;
    for (const QString& a : arguments) {
        Action action;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            action = Action::Help;
        } else if (a == QLatin1String("--version")) {
            action = Action::Version;
        } else if (a == QLatin1String("--check-content")) {
            action = Action::CheckContent;
        } else {
            return {Action::Unknown, a};
        }
        // Help wins over everything; otherwise the first option given.
        if (action == Action::Help || choice.action == Action::Run) choice.action = action;
    }
    // An empty list stays Run, and a repeated option such as "--version --version" gives the same
    // choice as one.
    return choice;
}

// The text is fixed and ends in a newline, so it can be printed as it is.
QString helpText() {
    return QStringLiteral(
        "Usage: parlavista [OPTION]\n"
        "A picture-vocabulary trainer for pupils learning French.\n"
        "\n"
        "  --check-content  list the pictures and recordings that the user's or the site's\n"
        "                   folders replace, and every file that cannot be read or is not\n"
        "                   used, with the reason; exit with status 1 when there is one\n"
        "  -h, --help       show this help and exit\n"
        "  --version        show the version and the licences and exit\n"
        "\n"
        "Each picture and recording is looked for, file by file, in\n"
        "  $XDG_DATA_HOME/parlavista (normally ~/.local/share/parlavista),\n"
        "  the parlavista folder of each of $XDG_DATA_DIRS (normally\n"
        "  /usr/local/share/parlavista), then in the installed pack\n"
        "  (/usr/share/parlavista), each with a Pictures/ and a Sounds/ folder.\n"
        "\n"
        "See parlavista(1) and the guide in the program's Help.\n");
}

// %1 is replaced by `version` as given, with nothing added before or after it.
QString versionText(const QString& version) {
    return QStringLiteral(
               "parlavista %1\n"
               "Copyright (C) 2026 The Parlavista developers\n"
               "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
               "The pictures and recordings are under CC BY-SA 4.0; the music under GPL version 2.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(version);
}

}  // namespace command_line
