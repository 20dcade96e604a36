// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nine pages of notes of the Help window, by interface language: titles and texts in English,
// French, German and Spanish, the Polish titles, and the pictures that show the Polish pages.
#include <QString>

namespace help {

constexpr int PageCount = 9;
constexpr int LanguagePage = 7;
constexpr int AboutPage = 8;

// The page's title in language 0..4. The Polish Language page has no title text (its title is a
// picture).
QString pageTitle(int page, int language);
// The page's text in language 0..3: its paragraphs, each followed by two line feeds. The Test
// and About pages are the same in every language (Polish included); the other pages have no
// Polish text.
QString pageText(int page, int language);
// Whether the page is shown as text in Polish too (the Test and About pages).
bool sameInEveryLanguage(int page);
// The picture of the Polish page, relative to the Pictures folder ("Polish1.gif"); "" for the
// pages without one.
QString polishPicture(int page);

// The About page's link: its caption, and the guide it opens, beside the program.
QString guideCaption();
QString guideFileName();

}  // namespace help
