// SPDX-License-Identifier: GPL-3.0-or-later
// What the exercises' prompt recordings say. Several are cut off by the recording that follows
// them after a fixed delay, so they are kept short: "gen001.wav" is followed by the clicked word
// after 600 ms, "gen003.wav" after 1100 ms, "gen004.wav" by the asked word after 800 ms,
// "gen002.wav" by the typed word after 500 ms, "gen005.wav" after 850 ms, "gen007.wav" after
// 550 ms.
#include "content/PromptTexts.h"

#include "content/Recordings.h"

namespace content {

namespace {

struct PromptRow {
    const char16_t* name;
    const char16_t* text;
};

constexpr PromptRow prompts[] = {
    // Quiz: a wrong answer, then the word of what was clicked.
    {u"gen001.wav", u"Non !"},
    {u"gen003.wav", u"Non, c'est…"},  // Numbers, Leisure, Road, Alphabet
    // Quiz and Test on the topics whose words are phrases: "Trouve", then the word.
    {u"gen004.wav", u"Trouve…"},
    // Write: a right answer, then the word.
    {u"gen002.wav", u"Bravo !"},
    {u"gen005.wav", u"Très bien !"},  // Numbers
    // Write on Numbers: the prompt; after the third wrong check on Numbers and Road.
    {u"gen006.wav", u"Quel est ce nombre ? C'est…"},
    {u"gen007.wav", u"Voilà !"},
    // Quiz: a right answer at the first attempt, by the score so far (score \ 3). The score is
    // at least 3 then, so gen100 is never asked for; it is there all the same.
    {u"gen100.wav", u"Oui !"},
    {u"gen101.wav", u"Bien !"},
    {u"gen102.wav", u"Très bien !"},
    {u"gen103.wav", u"Bravo !"},
    {u"gen104.wav", u"Super !"},
    {u"gen105.wav", u"Excellent !"},
    {u"gen106.wav", u"Formidable !"},
    {u"gen107.wav", u"Fantastique !"},
    {u"gen108.wav", u"Magnifique !"},
    {u"gen109.wav", u"Extraordinaire !"},
    {u"gen110.wav", u"Parfait ! Trente sur trente !"},
    // Quiz: a right answer at the second or third attempt.
    {u"gen207.wav", u"Oui, c'est ça !"},
    {u"gen207a.wav", u"Oui, voilà, tu l'as trouvé !"},  // Town
    // Write: the question, leading into the sentence start shown before the answer box.
    {u"gen201.wav", u"Qu'est-ce que c'est ? C'est…"},
    {u"gen202.wav", u"Qu'est-ce que c'est ? Ce sont…"},
    {u"gen203.wav", u"Qui est-ce ? C'est…"},    // Family (son, sa) and Farm's farmer
    {u"gen204.wav", u"Qui est-ce ? Ce sont…"},  // Family (ses)
    {u"gen205.wav", u"Quel est son métier ? Il est…"},
    {u"gen206.wav", u"Quel est son métier ? Elle est…"},
    // Write: the topics' own questions.
    {u"Time\\Time002.wav", u"Quel temps fait-il ?"},
    {u"Time\\Time003.wav", u"Quelle heure est-il ?"},
    {u"Seasons\\Seasons002.wav", u"Quelle saison est-ce ?"},
    {u"Seasons\\Seasons003.wav", u"Quel mois est-ce ?"},
    {u"Seasons\\Seasons004.wav", u"Quel jour de la semaine est-ce ?"},
    {u"Seasons\\Seasons005.wav", u"Quelle est la date ?"},
    {u"Europe\\Europe002.wav", u"Quel est ce pays ?"},
    {u"Music\\Music002.wav", u"Quel est cet instrument ?"},
    {u"Leisure\\Leisure002.wav", u"Quel est ce passe-temps ?"},
    {u"Sport\\Sport002.wav", u"Quel est ce sport ?"},
    {u"Shops\\Shops002.wav", u"Quel est ce magasin ?"},
    {u"Road\\Road002.wav", u"Que dit ce panneau ?"},
    {u"DepStore\\DepStore002.wav", u"Quel est ce rayon ?"},
    {u"DepStore\\DepStore003.wav", u"Quel est cet étage ?"},
    {u"Going\\Going002.wav", u"Que fait-il ?"},
    {u"Going\\Going003.wav", u"Que fait-elle ?"},
    {u"Going\\Going004.wav", u"Que font-ils ?"},
    {u"Going\\Going005.wav", u"Que font-elles ?"},
    // Quiz on Seasons: a click outside the asked group.
    {u"Seasons\\Seasons006.wav", u"Non, cherche une saison."},
    {u"Seasons\\Seasons007.wav", u"Non, cherche un mois."},
    {u"Seasons\\Seasons008.wav", u"Non, cherche un jour de la semaine."},
    {u"Seasons\\Seasons009.wav", u"Non, cherche une date."},
};

}  // namespace

std::optional<QString> promptText(const QString& name) {
    for (const PromptRow& row : prompts)
        if (name.compare(QString::fromUtf16(row.name), Qt::CaseInsensitive) == 0) return QString::fromUtf16(row.text);
    return std::nullopt;
}

}  // namespace content
