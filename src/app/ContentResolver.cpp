// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContentResolver.h"

#include <QDir>
#include <QFileInfo>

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

}  // namespace

// Folders reached through symbolic links are content too (a topic folder linked to a shared
// collection, two topics linking the same one): every folder is listed under each path that
// reaches it, whichever the disk lists first. Only a link back to a folder being walked (a loop)
// is not followed. With `files`, every file met is indexed there too.
void ContentResolver::walk(const QString& folder, const QString& relative, int depth, QStringList& openFolders,
                           QHash<QString, QString>* files) const {
    if (depth > DeepestFolder || (files && files->size() >= MostFiles)) return;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || openFolders.contains(canonical)) return;
    openFolders.append(canonical);
    const Listing& list = listing(folder);
    const QString prefix = relative.isEmpty() ? QString() : relative + u'/';
    if (files) {
        for (auto it = list.files.cbegin(); it != list.files.cend() && files->size() < MostFiles; ++it) {
            files->insert(prefix + it.key(), it.value());
        }
    }
    for (auto it = list.folders.cbegin(); it != list.folders.cend(); ++it) {
        for (const QString& path : it.value()) walk(path, prefix + it.key(), depth + 1, openFolders, files);
    }
    openFolders.removeLast();
}

void ContentResolver::listEveryFolder() const {
    for (const QString& root : layers_) {
        QStringList openFolders;
        walk(root, QString(), 0, openFolders, nullptr);
    }
}

void ContentResolver::index() const {
    indexed_ = true;
    files_.clear();
    for (const QString& root : layers_) {
        QHash<QString, QString>& files = files_.emplace_back();
        QStringList openFolders;
        walk(root, QString(), 0, openFolders, &files);
    }
}

const QHash<QString, QString>& ContentResolver::files(int layer) const {
    static const QHash<QString, QString> none;
    if (!indexed_) index();
    return layer >= 0 && layer < files_.size() ? files_[layer] : none;
}

const ContentResolver::Listing& ContentResolver::listing(const QString& folder) const {
    const auto cached = listings_.constFind(folder);
    if (cached != listings_.constEnd()) return *cached;
    Listing& list = listings_[folder];
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    qsizetype count = 0;
    for (const QFileInfo& entry : entries) {
        if (++count > MostFiles) break;
        const QString name = entry.fileName().toLower();
        if (entry.isDir()) {
            list.folders[name].append(entry.filePath());
        } else {
            list.files.insert(name, entry.filePath());
        }
    }
    return list;
}

// Looks for parts[at...] below `folder`, with the rules of walk(): no deeper than the
// deepest folder indexed, never through a link back to a folder on the way down, and where two
// folders' names differ only in case the one listed last gives the file.
QString ContentResolver::findBelow(const QString& folder, const QStringList& parts, int at,
                                   QStringList& openFolders) const {
    if (at > DeepestFolder) return {};
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || openFolders.contains(canonical)) return {};
    const Listing& list = listing(folder);
    if (at == parts.size() - 1) return list.files.value(parts[at]);
    const QStringList folders = list.folders.value(parts[at]);
    openFolders.append(canonical);
    QString found;
    for (auto it = folders.crbegin(); it != folders.crend() && found.isEmpty(); ++it) {
        found = findBelow(*it, parts, at + 1, openFolders);
    }
    openFolders.removeLast();
    return found;
}

ContentResolver::Found ContentResolver::find(const QString& name) const {
    if (name.isEmpty()) return {};
    const QString k = key(name);
    // A name never climbs out of its content folder.
    if (k.startsWith(QLatin1String("../")) || k == QLatin1String("..") || k == QLatin1String(".")) return {};
    const QStringList keys = candidates(k);
    for (int layer = 0; layer < layers_.size(); ++layer) {
        for (const QString& c : keys) {
            QStringList openFolders;
            const QString path = findBelow(layers_[layer], c.split(u'/'), 0, openFolders);
            if (!path.isEmpty()) return {path, layer};
        }
    }
    return {};
}
