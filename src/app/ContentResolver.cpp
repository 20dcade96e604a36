// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContentResolver.h"

#include <QDir>
#include <QDirIterator>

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

void ContentResolver::index() const {
    indexed_ = true;
    files_.clear();
    for (const QString& root : layers_) {
        QHash<QString, QString>& files = files_.emplace_back();
        const QDir base(root);
        if (!base.exists()) continue;
        // Folders reached through symbolic links are content too (a topic folder linked to a
        // shared collection); the iterator skips links that lead back up the tree.
        QDirIterator it(root, QDir::Files | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(base.relativeFilePath(path).toLower(), path);
        }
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
