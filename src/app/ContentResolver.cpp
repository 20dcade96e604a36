#include "app/ContentResolver.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

ContentResolver::ContentResolver(QString root) : root_(std::move(root)) {}

QString ContentResolver::key(const QString& name) {
    QString k = name;
    k.replace(u'\\', u'/');
    while (k.startsWith(u'/')) k.remove(0, 1);
    // "a//b" and "./a" name the same file as "a/b" and "a".
    k = QDir::cleanPath(k);
    return k.toLower();
}

namespace {
// The content folders are two levels deep (a topic's folder, its files); links may add a few. A
// link to a huge tree (the root of the disk) is indexed no further than this.
constexpr int DeepestFolder = 8;
constexpr qsizetype MostFiles = 50000;
}  // namespace

void ContentResolver::index() const {
    indexed_ = true;
    files_.clear();
    if (root_.isEmpty()) return;
    if (!QDir(root_).exists()) return;
    QSet<QString> openFolders;
    indexFolder(root_, QString(), 0, openFolders);
}

void ContentResolver::indexFolder(const QString& folder, const QString& relative, int depth,
                                  QSet<QString>& openFolders) const {
    // Folders reached through symbolic links are content too (a topic folder linked to a shared
    // collection, two topics linking the same one): every folder is indexed under each path that
    // reaches it, whichever the disk lists first. Only a link back to a folder being indexed (a
    // loop) is not followed.
    if (depth > DeepestFolder || files_.size() >= MostFiles) return;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || openFolders.contains(canonical)) return;
    openFolders.insert(canonical);
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = relative.isEmpty() ? entry.fileName() : relative + u'/' + entry.fileName();
        if (entry.isDir()) {
            indexFolder(entry.filePath(), name, depth + 1, openFolders);
        } else if (files_.size() < MostFiles) {
            files_.insert(name.toLower(), entry.filePath());
        }
    }
    openFolders.remove(canonical);
}

QString ContentResolver::resolve(const QString& name) const {
    if (name.isEmpty()) return {};
    if (!indexed_) index();
    const QString k = key(name);
    // A name never climbs out of its content folder.
    if (k.startsWith(QLatin1String("../")) || k == QLatin1String("..")) return {};
    return files_.value(k);
}
