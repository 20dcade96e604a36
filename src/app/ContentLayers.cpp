// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContentLayers.h"

#include <QDir>
#include <QFileInfo>

namespace content_layers {

namespace {

const QLatin1String Subfolder("parlavista");

// The same folder however it is written (a trailing slash, "..", a link to it).
QString sameness(const QString& folder) {
    // canonicalFilePath is empty for a folder that does not exist. cleanPath is then used instead,
    // which still turns "a/b/../b/" into "a/b", though it cannot follow links.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

}  // namespace

// Either subfolder alone marks the build tree. Otherwise a relative `dataFromProgram` is resolved
// against the program's folder: "../share/parlavista" from "/usr/bin" gives
// "/usr/share/parlavista".
QString packagedFolder(const QString& programFolder, const QString& dataFromProgram) {
    const QDir program(programFolder);
    if (program.exists(QStringLiteral("Pictures")) || program.exists(QStringLiteral("Sounds")))
        return QDir::cleanPath(programFolder);
    return QDir::cleanPath(program.filePath(dataFromProgram));
}

QStringList overlayFolders(const std::function<QString(const char*)>& environment, const QStringList& packs) {
    QStringList bases;
    QString home = environment("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME falls back to $HOME/.local/share. When HOME is also empty
    // or relative, there is no user folder at all.
    if (home.isEmpty() || QDir::isRelativePath(home)) {
        const QString userHome = environment("HOME");
        home = userHome.isEmpty() || QDir::isRelativePath(userHome) ? QString() : userHome + "/.local/share";
    }
    if (!home.isEmpty()) bases.append(home);
    QString dirs = environment("XDG_DATA_DIRS");
    // An unset or empty XDG_DATA_DIRS takes the default list. Empty entries, as in "a::b", are
    // skipped, and relative ones are dropped.
    if (dirs.isEmpty()) dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& d : dirs.split(u':', Qt::SkipEmptyParts))
        if (!QDir::isRelativePath(d)) bases.append(d);

    QStringList folders;
    QStringList seen;
    // The packs are put in `seen` first, so they never become overlays. Among the bases, the first
    // of two spellings of one folder is kept.
    for (const QString& pack : packs) seen.append(sameness(pack));
    for (const QString& base : bases) {
        const QString folder = QDir::cleanPath(base + QLatin1Char('/') + Subfolder);
        const QString same = sameness(folder);
        if (seen.contains(same)) continue;
        seen.append(same);
        folders.append(folder);
    }
    return folders;
}

QStringList overlayFolders(const QStringList& packs) {
    return overlayFolders([](const char* name) { return qEnvironmentVariable(name); }, packs);
}

QStringList layers(const QStringList& overlays, const QString& packaged, const QString& sub) {
    QStringList folders;
    for (const QString& folder : overlays + QStringList{packaged}) {
        // "sounds/" made by hand is the Sounds folder too, as every name matches without regard
        // to case.
        QString name = sub;
        const QDir base(folder);
        // Entries are searched only when the exact name is missing. When several match without
        // regard to case, the last one listed wins. When none matches, `sub` is kept as given.
        // Each layer ends in a single "/".
        if (!base.exists(sub)) {
            for (const QString& entry : base.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (entry.compare(sub, Qt::CaseInsensitive) == 0) name = entry;
        }
        folders.append(QDir::cleanPath(folder + QLatin1Char('/') + name) + QLatin1Char('/'));
    }
    return folders;
}

}  // namespace content_layers
