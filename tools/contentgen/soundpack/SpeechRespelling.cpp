// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundpack/SpeechRespelling.h"

#include <QFile>

using namespace Qt::StringLiterals;

// `error` is dereferenced, so it must not be null. The rules are cleared only after the open
// succeeds. On a bad line, the rules read before it stay loaded.
bool SpeechRespelling::load(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = u"cannot read "_s + path;
        return false;
    }
    rules_.clear();
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        // Removing '\r' as well lets tables with CRLF line endings load.
        const QString line = QString::fromUtf8(file.readLine()).remove(u'\n').remove(u'\r');
        // Whitespace-only lines are skipped, and '#' counts as a comment only in the first column.
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const QStringList columns = line.split(u'\t');
        QRegularExpression pattern(columns.value(0), QRegularExpression::UseUnicodePropertiesOption);
        if (columns.size() != 2 || !pattern.isValid()) {
            *error =
                path + u':' + QString::number(lineNumber) + u": expected a valid pattern, a tab and its replacement"_s;
            return false;
        }
        rules_.emplace_back(std::move(pattern), columns[1]);
    }
    return true;
}

QString SpeechRespelling::apply(const QString& text) const {
    QString spoken = text;
    spoken.replace(u'\n', u' ');  // a sentence shown on two lines is said in one go
    // Each rule works on the output of the earlier ones, so the order of the table matters.
    for (const auto& [pattern, replacement] : rules_) spoken.replace(pattern, replacement);
    // simplified() collapses runs of whitespace, so a rule that deletes a word leaves no double
    // space.
    return spoken.simplified();
}
