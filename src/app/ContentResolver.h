#pragma once
// Finds content files by the names the program uses ("House\House106.wav"): backslashes become
// folder separators and every component is matched without regard to case. The folder tree is
// indexed once, on the first look-up, so later look-ups cost no disk access. Folders reached
// through symbolic links are indexed under every path that reaches them; loops end.
#include <QHash>
#include <QSet>
#include <QString>

class ContentResolver {
public:
    explicit ContentResolver(QString root = QString());

    const QString& root() const { return root_; }
    // Absolute path of the file, or "" when there is no such file.
    QString resolve(const QString& name) const;
    // Forget the index (after the folder changed on disk).
    void rescan() { indexed_ = false; }

    // "House\House106.wav" -> "house/house106.wav": the key a name is matched by.
    static QString key(const QString& name);

private:
    void index() const;
    void indexFolder(const QString& folder, const QString& relative, int depth, QSet<QString>& openFolders) const;

    QString root_;
    mutable bool indexed_ = false;
    mutable QHash<QString, QString> files_;
};
