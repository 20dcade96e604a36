// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Respellings used only for speech synthesis: espeak-ng's French voice reads some words wrongly
// (English-looking words, abbreviations, a few typing slips in the texts), so they are rewritten
// before synthesis. The texts the program shows, and the manifest, keep their own spelling.
#include <QRegularExpression>
#include <QString>

#include <utility>
#include <vector>

class SpeechRespelling {
public:
    // Reads a table of lines "pattern<TAB>replacement" (a regular expression over the whole text,
    // applied in order; lines starting with # and empty lines are ignored). False, with the
    // reason, when the file cannot be read or a pattern is invalid.
    bool load(const QString& path, QString* error);
    // The text as espeak-ng is given it.
    QString apply(const QString& text) const;

private:
    std::vector<std::pair<QRegularExpression, QString>> rules_;
};
