// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sound pack builder last wrote: for each file, the key of the inputs it was made from
// (a hash of the text and the settings, or of the score), and the size and time of the file as
// written. A file whose key is unchanged and which is still as written is not made again.
#include <QHash>
#include <QString>

class SoundState {
public:
    struct Entry {
        QString key;
        qint64 size = 0;
        qint64 modifiedMs = 0;
    };

    // An unreadable or missing file gives an empty state: everything is made again.
    void load(const QString& path);
    bool save(const QString& path) const;

    // Whether the file at path was written by this builder from inputs with this key, and is
    // still as it was written.
    bool upToDate(const QString& name, const QString& key, const QString& path) const;
    // Records the file at path as just made from inputs with this key.
    void record(const QString& name, const QString& key, const QString& path);
    void forget(const QString& name) { entries_.remove(name); }
    QList<QString> names() const { return entries_.keys(); }
    QString key(const QString& name) const { return entries_.value(name).key; }

private:
    QHash<QString, Entry> entries_;
};
