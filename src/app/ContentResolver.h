// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds content files by the names the program uses ("House\House106.wav"): backslashes become
// folder separators and every component is matched without regard to case.
//
// The content comes in layers, searched file by file, first to last: a teacher's own folder, the
// school's folders, then the packaged pack. The first layer that has a file of the name gives it,
// so one file put in the teacher's folder replaces that one file and nothing else. A name may also
// be given by a stand-in: another file of the same stem with one of the stand-in extensions (a
// recording made as "House106.mp3" in place of "House106.wav"); within a layer the exact name
// comes first. A look-up lists only the folders on its name's path, each once, so later look-ups
// in the same folders cost no disk access, and the first one (the splash picture, at start-up)
// does not wait for the whole tree. Folders reached through symbolic links are found under every
// path that reaches them; loops end.
#include <QHash>
#include <QString>
#include <QStringList>

class ContentResolver {
public:
    // One folder.
    explicit ContentResolver(QString root = QString());
    // Folders searched file by file, first to last.
    explicit ContentResolver(QStringList layers);

    const QStringList& layers() const { return layers_; }
    // Files whose names end in `extension` ("wav") may be given by a file of the same stem ending
    // in one of `standIns` ("mp3", "ogg" ...), in that order of preference.
    void setStandIns(const QString& extension, const QStringList& standIns);

    struct Found {
        QString path;    // absolute path, "" when there is no such file
        int layer = -1;  // the layer that gave it
    };
    Found find(const QString& name) const;
    // Absolute path of the file, or "" when there is no such file.
    QString resolve(const QString& name) const { return find(name).path; }
    // Every file of a layer: its key (below) and absolute path. The whole tree is indexed once.
    const QHash<QString, QString>& files(int layer) const;
    // Lists every folder now, so that no later look-up reads the disk (done while the start-up
    // screen waits).
    void listEveryFolder() const;
    // Forget what was listed (after the folders changed on disk).
    void rescan() {
        indexed_ = false;
        listings_.clear();
    }

    // "House\House106.wav" -> "house/house106.wav": the key a name is matched by.
    static QString key(const QString& name);
    // The keys that may give the file of key `k` within one layer, the exact one first.
    QStringList candidates(const QString& k) const;

private:
    // One folder's entries by lower-case name, in the disk's name order: its files, and its
    // folders (more than one when names differ only in case; the last listed wins, as in files()).
    struct Listing {
        QHash<QString, QString> files;
        QHash<QString, QStringList> folders;
    };
    const Listing& listing(const QString& folder) const;
    QString findBelow(const QString& folder, const QStringList& parts, int at, QStringList& openFolders) const;
    void walk(const QString& folder, const QString& relative, int depth, QStringList& openFolders,
              QHash<QString, QString>* files) const;
    void index() const;

    QStringList layers_;
    QString extension_;
    QStringList standIns_;
    mutable bool indexed_ = false;
    mutable QList<QHash<QString, QString>> files_;
    mutable QHash<QString, Listing> listings_;
};
