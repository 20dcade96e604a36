// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the content comes from. Each folder named here holds a Pictures/ and a Sounds/ folder, and
// a file in an earlier folder replaces the file of the same name in a later one:
//   1. the user's own folder, $XDG_DATA_HOME/parlavista (normally ~/.local/share/parlavista);
//   2. the parlavista folder of each of $XDG_DATA_DIRS (normally /usr/local/share/parlavista, then
//      /usr/share/parlavista): a school's image or a mounted share;
//   3. the packaged pack: beside the program in the build tree, else in the install layout's data
//      folder (/usr/share/parlavista for /usr/bin/parlavista).
#include <QString>
#include <QStringList>
#include <functional>

namespace content_layers {

// The packaged pack for the program in `programFolder`: the folder itself when it holds
// Pictures/ or Sounds/ (the build tree), else `programFolder`/`dataFromProgram` (the install).
QString packagedFolder(const QString& programFolder, const QString& dataFromProgram);

// The user's and the site folders, in the order they are searched, without repeats and without
// the packs in `packs`: the one the program reads last, and the one the package installs
// (/usr/share/parlavista is in $XDG_DATA_DIRS; a program run from its build tree must not take
// an installed pack of another version for a school's files). `environment` reads a variable;
// relative folders in the variables are ignored, as the XDG rules say.
QStringList overlayFolders(const std::function<QString(const char*)>& environment, const QStringList& packs);

// The same, from this process's environment.
QStringList overlayFolders(const QStringList& packs);

// The `sub` folder ("Sounds", found without regard to case) of each overlay folder, then of the
// packaged one, each ending in a separator: the layers a ContentResolver searches.
QStringList layers(const QStringList& overlays, const QString& packaged, const QString& sub);

}  // namespace content_layers
