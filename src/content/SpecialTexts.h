// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts that belong to the pages with machinery of their own: Family's chooser, name tags and
// sentence tags, the Seasons headings and the headings of FoodAndDrink's printed menu, with
// their tooltips. (The captions of hotspot labels and Shops' signs are in Vocabulary.h.)
#include <QString>

#include <array>
#include <optional>

namespace content {

// A tooltip in the interface languages that have one; in French it is always empty. polish is
// empty when polishHint: the page shows the Polish text as a picture instead.
struct LanguageTexts {
    QString english, german, spanish, polish;
    bool polishHint = false;
};

namespace family {
constexpr int PersonCount = 3;  // 0 Philippe, 1 Brigitte, 2 Robert
// The chooser's heading Label1.
QString chooserHeading();
LanguageTexts chooserHeadingTooltips();
// The option buttons Option1(p) and the name tags PersonLabel(p).
const std::array<QString, PersonCount>& personNames();
// SentenceLabel(k), each beside the relative it names, shown with its sentence.
const std::array<QString, 7>& sentenceTags();
}  // namespace family

namespace seasons {
struct Heading {
    QString caption;
    LanguageTexts tooltips;
};
// The group headings Label1 to Label4: months, days, dates, seasons.
const std::array<Heading, 4>& headings();
}  // namespace seasons

namespace food {
// The tooltips of the printed menu's headings 36 to 41; std::nullopt for other items.
std::optional<LanguageTexts> menuHeadingTooltips(int item);
}  // namespace food

}  // namespace content
