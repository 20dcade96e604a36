// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrenchDictionary.h"

#include <QFile>

#include <algorithm>
#include <vector>

#include <hunspell.h>

namespace {

const char* const Affixes = "/usr/share/hunspell/fr_FR.aff";
const char* const Words = "/usr/share/hunspell/fr_FR.dic";

bool isJoiner(QChar c) { return c == u'\'' || c == u'’' || c == u'-'; }
bool isWordChar(QChar c) { return c.isLetter() || c.isMark() || c.isDigit() || isJoiner(c); }

}  // namespace

struct FrenchDictionary::Handle {
    Hunhandle* hunspell = nullptr;
    ~Handle() {
        if (hunspell) Hunspell_destroy(hunspell);
    }
};

FrenchDictionary::FrenchDictionary() : handle_(std::make_unique<Handle>()) {
    // Hunspell_create opens whatever it is given without saying whether it found it.
    if (QFile::exists(QString::fromLatin1(Affixes)) && QFile::exists(QString::fromLatin1(Words)))
        handle_->hunspell = Hunspell_create(Affixes, Words);
}

FrenchDictionary::~FrenchDictionary() = default;

bool FrenchDictionary::isOpen() const { return handle_->hunspell != nullptr; }

bool FrenchDictionary::knows(const QString& word) const {
    if (!isOpen()) return false;
    // The dictionary is in UTF-8 and writes the apostrophe as the typographic one.
    QString asWritten = word;
    asWritten.replace(u'\'', u'’');
    return Hunspell_spell(handle_->hunspell, asWritten.toUtf8().constData()) != 0;
}

QStringList FrenchDictionary::words(const QString& text) {
    struct Run {
        QString word;
        qsizetype start = 0;
    };
    std::vector<Run> runs;
    qsizetype at = 0;
    while (at < text.size()) {
        if (!isWordChar(text.at(at))) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && isWordChar(text.at(end))) ++end;
        runs.push_back({text.mid(at, end - at), at});
        at = end;
    }

    // Lettering spaced out on a sign ("S u p e r m a r c h é"): four or more single letters one
    // space apart are one word. (Fewer are French words: "il y a".)
    const auto singleLetter = [](const Run& run) { return run.word.size() == 1 && run.word.front().isLetter(); };
    const auto nextTo = [](const Run& before, const Run& after) { return after.start == before.start + 2; };
    QStringList found;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        QString word = runs[i].word;
        std::size_t last = i;
        while (last + 1 < runs.size() && singleLetter(runs[last]) && singleLetter(runs[last + 1]) &&
               nextTo(runs[last], runs[last + 1]))
            ++last;
        if (last - i + 1 >= 4) {
            for (std::size_t j = i + 1; j <= last; ++j) word += runs[j].word;
            i = last;
        }
        while (!word.isEmpty() && isJoiner(word.front())) word.remove(0, 1);
        while (!word.isEmpty() && isJoiner(word.back())) word.chop(1);
        const bool hasDigit = std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit(); });
        if (!word.isEmpty() && !hasDigit) found.push_back(word);
    }
    return found;
}
