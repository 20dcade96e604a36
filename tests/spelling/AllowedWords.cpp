// SPDX-License-Identifier: GPL-3.0-or-later
#include "AllowedWords.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

// Every line is counted, blank and comment lines too, so each stored number and reported problem
// matches the file's own line numbering; a file that cannot be opened gives an empty list with
// that one problem.
AllowList readAllowList(const QString& path) {
    AllowList list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        list.problems = u"cannot read "_s + path + u'\n';
        return list;
    }
    // Group 1 is the optional "write:" prefix, group 2 the word and group 3 a reason that starts
    // with a non-space. For example, "write:soeur typed" gives word "soeur", reason "typed" and
    // writeOnly true, while a word alone fails.
    static const QRegularExpression entry(uR"(^(write:)?(\S+)\s+(\S.*)$)"_s);
    int number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++number;
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch()) {
            list.problems += u"line %1 gives no reason: %2\n"_s.arg(number).arg(line);
            continue;
        }
        list.words.push_back({match.captured(2), match.captured(3), match.hasCaptured(1), number});
    }
    return list;
}
