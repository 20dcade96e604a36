// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's options. Without any it starts the trainer; the others print and end without
// opening a window. Qt's own options (-platform, -display ...) are taken by Qt before these are
// read.
#include <QString>
#include <QStringList>

namespace command_line {

enum class Action { Run, Help, Version, CheckContent, Unknown };

struct Choice {
    Action action = Action::Run;
    QString unknown;  // the first argument not understood (Action::Unknown)
};

// `arguments` without the program name.
Choice choose(const QStringList& arguments);

// What --help prints: the options, the content folders and where the manual is.
QString helpText();
// What --version prints: the version and the licences.
QString versionText(const QString& version);

}  // namespace command_line
