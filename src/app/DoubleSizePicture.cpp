// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DoubleSizePicture.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace pictures {

namespace {

// A folder's file names by their lower-case form, kept until the folder changes.
struct FolderListing {
    QDateTime modified;
    QHash<QString, QString> byLowerName;
};

const FolderListing& listing(const QString& folder) {
    static QHash<QString, FolderListing> folders;
    const QDateTime modified = QFileInfo(folder).lastModified();
    FolderListing& entry = folders[folder];
    if (entry.modified != modified || !modified.isValid()) {
        entry.modified = modified;
        entry.byLowerName.clear();
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
        for (const QString& name : names) entry.byLowerName.insert(name.toLower(), name);
    }
    return entry;
}

}  // namespace

// The separator is the later of '/' and '\\', so either kind of path works; with neither, slash is
// -1 and the whole string counts as the file name.
QString doubleSizeName(const QString& fileName) {
    const int slash = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // This case covers a name with no dot, a name whose only dot is its first character, and a dot
    // that lies in a folder part: "a/b.c/name" gives slash 5 and dot 3, so the result is
    // "a/b.c/name@2x", and ".hidden" gives ".hidden@2x".
    if (dot <= slash + 1) return fileName + QStringLiteral("@2x");
    // For example, "Background.jpg" has its dot at 10, so the result is "Background" + "@2x" +
    // ".jpg".
    return fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}

QString findDoubleSize(const QString& path) {
    if (path.isEmpty()) return {};
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // The wanted name is lower-cased so that it matches the keys of the folder listing; the real
    // spelling comes back as the value.
    const QString wanted = doubleSizeName(info.fileName()).toLower();
    const QString found = listing(folder).byLowerName.value(wanted);
    return found.isEmpty() ? QString() : folder + QLatin1Char('/') + found;
}

bool doubleSizeFits(const FileStamp& picture, const FileStamp& doubleSize) {
    // A picture with no valid size, or an empty one, never takes a double-size file.
    if (!picture.size.isValid() || picture.size.isEmpty()) return false;
    // QSize times 2 doubles both sides: a 400x300 picture needs a double-size file of exactly
    // 800x600.
    if (doubleSize.size != picture.size * 2) return false;
    // An equal modification time still fits; only a double-size file older than the picture is
    // refused.
    return doubleSize.modified >= picture.modified;
}

}  // namespace pictures
