#include "app/ContentResolver.h"

#include <QDir>
#include <QDirIterator>

ContentResolver::ContentResolver(QString root) : root_(std::move(root)) {}

QString ContentResolver::key(const QString& name) {
    QString k = name;
    k.replace(u'\\', u'/');
    while (k.startsWith(u'/')) k.remove(0, 1);
    // "a//b" and "./a" name the same file as "a/b" and "a".
    k = QDir::cleanPath(k);
    return k.toLower();
}

void ContentResolver::index() const {
    indexed_ = true;
    files_.clear();
    if (root_.isEmpty()) return;
    const QDir base(root_);
    if (!base.exists()) return;
    // Folders reached through symbolic links are content too (a topic folder linked to a shared
    // collection); the iterator skips links that lead back up the tree.
    QDirIterator it(root_, QDir::Files | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) {
        const QString path = it.next();
        files_.insert(base.relativeFilePath(path).toLower(), path);
    }
}

QString ContentResolver::resolve(const QString& name) const {
    if (name.isEmpty()) return {};
    if (!indexed_) index();
    const QString k = key(name);
    // A name never climbs out of its content folder.
    if (k.startsWith(QLatin1String("../")) || k == QLatin1String("..")) return {};
    return files_.value(k);
}
