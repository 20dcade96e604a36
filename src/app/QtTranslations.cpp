// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "app/Language.h"

namespace qt_translations {

namespace {
// The one catalogue installed; it lives as long as the application.
std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
}  // namespace

QString catalogueLanguage(int code) {
    switch (code) {
        case language::French:
            return QStringLiteral("fr");
        case language::German:
            return QStringLiteral("de");
        case language::Spanish:
            return QStringLiteral("es");
        default:
            return language::isPolish(code) ? QStringLiteral("pl") : QString();
    }
}

bool follow(int code) {
    std::unique_ptr<QTranslator>& current = installed();
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    const QString name = catalogueLanguage(code);
    if (name.isEmpty() || !QCoreApplication::instance()) return false;
    auto translator = std::make_unique<QTranslator>();
    // "qt_fr.qm" gathers the catalogues of every Qt module; "qtbase_fr.qm" is the one the program's
    // dialogs need, if the gathering one is missing.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qt_") + name, folder) &&
        !translator->load(QStringLiteral("qtbase_") + name, folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    current = std::move(translator);
    return true;
}

}  // namespace qt_translations
