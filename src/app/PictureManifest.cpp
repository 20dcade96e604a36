// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PictureManifest.h"

#include "app/ContentFile.h"
#include "app/ContentResolver.h"

namespace {
const QString ManifestName = QStringLiteral("manifest.tsv");
}

// Marked as loaded before reading, so a missing or unreadable manifest is not tried again.
void PictureManifest::load() const {
    loaded_ = true;
    const std::optional<QByteArray> bytes =
        contentfile::read(pictures_.resolve(ManifestName), contentfile::ManifestMaxBytes);
    if (!bytes) return;
    const QString text = QString::fromUtf8(*bytes);
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        // Skips lines with no tab and lines whose name is empty.
        if (tab <= 0) continue;
        // Trimming also removes the '\r' that ends a CRLF line.
        const QString shows = line.mid(tab + 1).trimmed().toString();
        // The heading line names the columns, not a file.
        if (shows.isEmpty() || (line.left(tab) == u"file" && shows == u"shows")) continue;
        // Keys go through `ContentResolver::key`, as `describe` lookups do. A later line for the
        // same name replaces the earlier one.
        shows_.insert(ContentResolver::key(line.left(tab).toString()), shows);
    }
}

QString PictureManifest::describe(const QString& name) const {
    if (name.isEmpty()) return {};
    if (!loaded_) load();
    return shows_.value(ContentResolver::key(name));
}
