// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface language: the codes, the tooltip tables applied to the windows' controls, and
// the choice remembered between runs.
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

namespace language {
enum Code : int { Unset = -1, English = 0, French = 1, German = 2, Spanish = 3, Polish = 4 };

// Every test for Polish accepts any code of 4 or more.
inline bool isPolish(int code) { return code >= Polish; }

// The table applied when a topic opens: -1 (none chosen yet) counts as French.
inline int tableForTopicOpening(int code) { return code == Unset ? French : (code > Polish ? Polish : code); }

// The per-user settings file (the one QSettings uses for the program's names): the language is
// the only thing kept in it.
QString settingsPath();
// The language remembered from the last run, or -1 when nothing valid is stored or the settings
// cannot be read. A value of another type counts when it is a whole number (also as text, spaces
// around it ignored); anything else, or a number outside 0-4, reads as -1, none chosen.
int readRemembered();
// Remembers codes 0-4; anything else is not stored.
void remember(int code);
}  // namespace language

// The five texts of one tooltip, by language code 0..4 ("" = no tooltip).
using TooltipTexts = std::array<QString, 5>;

// The tooltips set by the language tables. Windows bind their controls when they are created;
// apply() then sets every bound control's tooltip for a language.
class TooltipTable {
public:
    // Binds a control of the shared table by its name ("IndexPage.Buttons(0)").
    void bind(const QString& control, QWidget* widget);
    // Binds a control with its own five texts (the index's topic titles).
    void bind(QWidget* widget, const TooltipTexts& texts);
    // ApplyLanguageTable: sets the tooltips of every bound control for language 0..4.
    void apply(int code);

    // The texts of a control of the shared table (empty texts when there is no such row).
    static TooltipTexts textsOf(const QString& control);

private:
    struct Binding {
        QPointer<QWidget> widget;
        TooltipTexts texts;
    };
    std::vector<Binding> bindings_;
    int lastApplied_ = -1;
};
