// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (the print dialog's, the standard buttons') follow the interface language: the
// Debian catalogue of the language is loaded when it is chosen, and replaced by the next.
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "app/Language.h"
#include "app/LanguageBox.h"
#include "app/QtTranslations.h"
#include "support/TestMain.h"
#include "support/TestProgram.h"

namespace {
QString printTitle() { return QCoreApplication::translate("QPrintDialog", "Print"); }
QString cancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }
}  // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qt_translations::follow(language::English); }

    void qtTextsFollowTheLanguage_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("English") << int(language::English) << "Print"
                                 << "Cancel";
        QTest::newRow("none chosen") << int(language::Unset) << "Print"
                                     << "Cancel";
        QTest::newRow("French") << int(language::French) << "Imprimer"
                                << "Annuler";
        QTest::newRow("German") << int(language::German) << "Drucken"
                                << "Abbrechen";
        QTest::newRow("Spanish") << int(language::Spanish) << "Imprimir"
                                 << "Cancelar";
        QTest::newRow("Polish") << int(language::Polish) << "Drukowanie"
                                << "Anuluj";
    }
    void qtTextsFollowTheLanguage() {
        QFETCH(int, code);
        QFETCH(QString, print);
        QFETCH(QString, cancel);
        // Another language first: its catalogue is replaced, not kept behind the new one.
        qt_translations::follow(language::German);
        QCOMPARE(qt_translations::follow(code), code >= language::French);
        QCOMPARE(printTitle(), print);
        QCOMPARE(::cancel(), cancel);
    }

    // Choosing a language in the chooser switches Qt's texts at once.
    void choosingALanguageSwitchesQtsTexts() {
        TestProgram t;
        clearTestSettings();
        QWidget window;
        chooseLanguage(language::Spanish, &window);
        QCOMPARE(::cancel(), QStringLiteral("Cancelar"));
        chooseLanguage(language::English, &window);
        QCOMPARE(::cancel(), QStringLiteral("Cancel"));
        clearTestSettings();
    }
};

PARLAVISTA_TEST(QtTranslationsTest)
#include "QtTranslationsTest.moc"
