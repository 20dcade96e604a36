// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Debian's French dictionary (hunspell-fr) through the Hunspell library, and the way a French text
// is cut into the words it is checked by.
#include <QString>
#include <QStringList>

#include <memory>

class FrenchDictionary {
public:
    // Opens /usr/share/hunspell/fr_FR; isOpen() says whether the dictionary was found.
    FrenchDictionary();
    ~FrenchDictionary();
    FrenchDictionary(const FrenchDictionary&) = delete;
    FrenchDictionary& operator=(const FrenchDictionary&) = delete;

    bool isOpen() const;
    // Whether the dictionary knows the word: as it stands, with its elisions ("l'arbre",
    // "qu'est-ce") and hyphens ("arc-en-ciel", "fait-il").
    bool knows(const QString& word) const;

    // The words of a text: runs of letters that may hold apostrophes and hyphens, without those
    // at either end. Digits, punctuation and spaces separate words; a run with a digit in it
    // ("2:40", "12h") is not a word. Lettering spaced out on a sign ("S u p e r") is read as one
    // word.
    static QStringList words(const QString& text);

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};
