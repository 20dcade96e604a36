// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContentResolver.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

ContentResolver::ContentResolver(QString root) {
    if (!root.isEmpty()) layers_.append(std::move(root));
}

ContentResolver::ContentResolver(QStringList layers) : layers_(std::move(layers)) { layers_.removeAll(QString()); }

void ContentResolver::setStandIns(const QString& extension, const QStringList& standIns) {
    extension_ = QLatin1Char('.') + extension.toLower();
    standIns_.clear();
    for (const QString& e : standIns) standIns_.append(QLatin1Char('.') + e.toLower());
}

QString ContentResolver::key(const QString& name) {
    QString k = name;
    k.replace(u'\\', u'/');
    while (k.startsWith(u'/')) k.remove(0, 1);
    // "a//b" and "./a" name the same file as "a/b" and "a".
    k = QDir::cleanPath(k);
    return k.toLower();
}

QStringList ContentResolver::candidates(const QString& k) const {
    QStringList keys{k};
    if (!extension_.isEmpty() && k.endsWith(extension_)) {
        const QString stem = k.chopped(extension_.size());
        for (const QString& e : standIns_) keys.append(stem + e);
    }
    return keys;
}

namespace {
// The content folders are two levels deep (a topic's folder, its files); links may add a few. A
// link to a huge tree (the root of the disk) is indexed no further than this.
constexpr int DeepestFolder = 8;
constexpr qsizetype MostFiles = 50000;

// Folders reached through symbolic links are content too (a topic folder linked to a shared
// collection, two topics linking the same one): every folder is indexed under each path that
// reaches it, whichever the disk lists first. Only a link back to a folder being indexed (a loop)
// is not followed.
void indexFolder(const QString& folder, const QString& relative, int depth, QSet<QString>& openFolders,
                 QHash<QString, QString>& files) {
    if (depth > DeepestFolder || files.size() >= MostFiles) return;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || openFolders.contains(canonical)) return;
    openFolders.insert(canonical);
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = relative.isEmpty() ? entry.fileName() : relative + u'/' + entry.fileName();
        if (entry.isDir()) {
            indexFolder(entry.filePath(), name, depth + 1, openFolders, files);
        } else if (files.size() < MostFiles) {
            files.insert(name.toLower(), entry.filePath());
        }
    }
    openFolders.remove(canonical);
}
}  // namespace

void ContentResolver::index() const {
    indexed_ = true;
    files_.clear();
    for (const QString& root : layers_) {
        QHash<QString, QString>& files = files_.emplace_back();
        if (!QDir(root).exists()) continue;
        QSet<QString> openFolders;
        indexFolder(root, QString(), 0, openFolders, files);
    }
}

const QHash<QString, QString>& ContentResolver::files(int layer) const {
    static const QHash<QString, QString> none;
    if (!indexed_) index();
    return layer >= 0 && layer < files_.size() ? files_[layer] : none;
}

ContentResolver::Found ContentResolver::find(const QString& name) const {
    if (name.isEmpty()) return {};
    if (!indexed_) index();
    const QString k = key(name);
    // A name never climbs out of its content folder.
    if (k.startsWith(QLatin1String("../")) || k == QLatin1String("..")) return {};
    const QStringList keys = candidates(k);
    for (int layer = 0; layer < files_.size(); ++layer) {
        for (const QString& c : keys) {
            const auto it = files_[layer].constFind(c);
            if (it != files_[layer].constEnd()) return {*it, layer};
        }
    }
    return {};
}
