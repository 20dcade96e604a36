// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own dialogs (the print dialog, the standard buttons) in the interface language: the
// translations Debian ships for Qt (qt6-translations-l10n, "qtbase_fr.qm" ...) are loaded when the
// language is chosen or remembered. English, or no language chosen, needs none. Without the
// translations installed the dialogs stay in English.
#include <QString>

namespace qt_translations {

// The language's name in Qt's catalogue names: "fr", "de", "es", "pl"; "" for English or none.
QString catalogueLanguage(int code);

// Makes Qt's own texts follow the interface language `code`, replacing the catalogue of an earlier
// language. Returns whether a catalogue is installed now.
bool follow(int code);

}  // namespace qt_translations
