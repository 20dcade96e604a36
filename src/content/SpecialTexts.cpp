// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SpecialTexts.h"

namespace content {

namespace {

// Polish text shown as a picture.
const QString PolishHint;

// polishHint is set exactly when the Polish text passed is a null QString, as the
// default-constructed PolishHint is; a Polish text given through t() is kept and leaves polishHint
// false.
LanguageTexts tooltips(const char16_t* english, const char16_t* german, const char16_t* spanish,
                       const QString& polish) {
    return {QString::fromUtf16(english), QString::fromUtf16(german), QString::fromUtf16(spanish), polish,
            polish.isNull()};
}

// Turns a UTF-16 literal into a QString; every caption and Polish text in this file goes through
// it.
QString t(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

namespace family {

QString chooserHeading() { return t(u" Choisis une personne!"); }

LanguageTexts chooserHeadingTooltips() {
    return tooltips(u" Choose a person ", u" Wähle eine Person! ", u" Eige una persona ", PolishHint);
}

// Built once on the first call; the names stand in the order of the person numbers 0 to 2 by which
// the option buttons and name tags are indexed.
const std::array<QString, PersonCount>& personNames() {
    static const std::array<QString, PersonCount> names = {t(u"Philippe"), t(u"Brigitte"), t(u"Robert")};
    return names;
}

// Seven tags in the order of SentenceLabel(k), k from 0 to 6; a static array, so the returned
// reference stays valid.
const std::array<QString, 7>& sentenceTags() {
    static const std::array<QString, 7> tags = {t(u"âge 11"), t(u"âge 13"), t(u"Jules"),       t(u"Michel"),
                                                t(u"âge 42"), t(u"âge 68"), t(u"Marie-Claire")};
    return tags;
}

}  // namespace family

namespace seasons {

// The four headings in page order; only the months heading takes PolishHint, the other three carry
// their Polish text.
const std::array<Heading, 4>& headings() {
    // clang-format off
    static const std::array<Heading, 4> all = {{
        {t(u"Les mois:"),    tooltips(u" months ",  u" Monate ",      u" meses ",      PolishHint)},
        {t(u"Les jours:"),   tooltips(u" days ",    u" Tage ",        u" días ",       t(u" Dni "))},
        {t(u"La date:"),     tooltips(u" dates ",   u" Daten ",       u" fechas ",     t(u" Daty "))},
        {t(u"Les saisons:"), tooltips(u" seasons ", u" Jahreszeiten ", u" estaciones ", t(u" Pory roku "))},
    }};
    // clang-format on
    return all;
}

}  // namespace seasons

namespace food {

std::optional<LanguageTexts> menuHeadingTooltips(int item) {
    // clang-format off
    static const std::array<LanguageTexts, 6> headings = {
        tooltips(u" Breakfast ",            u" Frühstück ",              u" desayuno ",                PolishHint),                    // 36 "Petit déjeuner"
        tooltips(u" Snacks ",               u" Imbisse ",                u" bocados ",                 PolishHint),                    // 37 "Casse-croûte"
        tooltips(u" Dinner ",               u" Mittagessen ",            u" cena ",                    t(u" Obiad ")),                 // 38 "Dîner"
        tooltips(u" Alcoholic drinks ",     u" alkoholische Getränke ",  u" bebidas alcohólicas ",     t(u" Napojów alkoholowych ")),  // 39 "Boissons alcoolisées"
        tooltips(u" Non-alcoholic drinks ", u" alkoholfreie Getränke ",  u" bebidas no alcohólicas ",  t(u" Napoje bezalkoholowe ")),  // 40 "Boissons non alcoolisées"
        tooltips(u" Menu ",                 u" die Speisekarte ",        u" la carta ",                t(u" Menu ")),                  // 41 "LA CARTE"
    };
    // clang-format on
    constexpr int first = 36;
    // Item 38 gives headings[2], the Dinner tooltips; items below 36 or from 42 up give
    // std::nullopt, so callers may pass any item.
    if (item < first || item >= first + static_cast<int>(headings.size())) return std::nullopt;
    return headings[static_cast<std::size_t>(item - first)];
}

}  // namespace food

}  // namespace content
