// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundpack/SoundState.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The size and the modification time in ms are what upToDate() later compares to tell whether the
// file was changed after it was recorded.
SoundState::Entry entryOf(const QString& key, const QFileInfo& info) {
    return {key, info.size(), info.lastModified().toMSecsSinceEpoch()};
}

}  // namespace

// The entries are cleared before the open, so a missing file leaves an empty state rather than the
// previous one.
void SoundState::load(const QString& path) {
    entries_.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    while (!file.atEnd()) {
        // Each line reads name, key, size and ms, separated by tabs. A line with any other column
        // count is skipped, and an unparsable number becomes 0.
        const QStringList columns = QString::fromUtf8(file.readLine()).remove(u'\n').split(u'\t');
        if (columns.size() != 4) continue;
        // If a name appears twice, the later line replaces the earlier entry.
        entries_.insert(columns[0], {columns[1], columns[2].toLongLong(), columns[3].toLongLong()});
    }
}

bool SoundState::save(const QString& path) const {
    QStringList names = entries_.keys();
    // The names are sorted so the file's line order does not depend on QHash iteration order.
    std::sort(names.begin(), names.end());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    for (const QString& name : names) {
        const Entry& entry = entries_[name];
        file.write((name + u'\t' + entry.key + u'\t' + QString::number(entry.size) + u'\t' +
                    QString::number(entry.modifiedMs) + u'\n')
                       .toUtf8());
    }
    // QSaveFile replaces the target only on a successful commit, so a failed save leaves the old
    // state file in place.
    return file.commit();
}

bool SoundState::upToDate(const QString& name, const QString& key, const QString& path) const {
    const auto found = entries_.constFind(name);
    // The file is made again if its entry is missing, its key differs, the file is gone, or its
    // size or time has moved.
    if (found == entries_.cend() || found->key != key) return false;
    const QFileInfo info(path);
    if (!info.exists()) return false;
    const Entry now = entryOf(key, info);
    return now.size == found->size && now.modifiedMs == found->modifiedMs;
}

void SoundState::record(const QString& name, const QString& key, const QString& path) {
    entries_.insert(name, entryOf(key, QFileInfo(path)));
}
