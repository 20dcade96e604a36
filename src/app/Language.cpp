// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace language {

namespace {
// This is the one key that is read and written in the settings file.
const char* const Key = "InterfaceLanguage";
// The settings file holds one short line; anything far larger was not written by the program.
constexpr qint64 LargestSettingsFile = 64 * 1024;

// Reading the file must end quickly: it is absent, or a small regular file. A pipe, a device or a
// folder in its place could make a read wait for ever or never end.
bool settingsFileIsSafe(const QString& path) {
    const QFileInfo info(path);
    // An absent file is allowed: reading it finds nothing, and writing creates it.
    if (!info.exists()) return true;
    return info.isFile() && info.size() <= LargestSettingsFile;
}

// A language code from a stored value of any type: a whole number, or text that is one.
int codeFrom(const QVariant& value) {
    // Any type not listed leaves ok false, so the result is Unset.
    bool ok = false;
    int code = Unset;
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            // The value is clamped to Unset-1 .. Polish+1 before it is narrowed to int, so a huge
            // number cannot wrap into range; 4294967296 becomes 5 and then fails the final range
            // test.
            code = int(std::clamp<qlonglong>(value.toLongLong(&ok), Unset - 1, Polish + 1));
            break;
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = value.toDouble();
            // Only whole, finite values from -1 to 4 count: 2.0 gives 2, while 2.5, NaN and
            // infinity give Unset.
            ok = std::isfinite(d) && d == std::floor(d) && d >= double(Unset) && d <= double(Polish);
            code = ok ? int(d) : Unset;
            break;
        }
        case QMetaType::QString:
            // Surrounding spaces are trimmed, so " 3 " reads as 3; "3a" or "" leaves ok false.
            code = value.toString().trimmed().toInt(&ok, 10);
            break;
        case QMetaType::QByteArray:
            code = value.toByteArray().trimmed().toInt(&ok, 10);
            break;
        default:
            break;
    }
    // The final test accepts only 0..4; a stored -1 passes the parse but still reads as Unset.
    return ok && code >= English && code <= Polish ? code : Unset;
}
}  // namespace

QString settingsPath() {
    // The path is the generic config folder, then the organization name, then the application name
    // with ".conf", so an organization "Org" and an application "App" give <config>/Org/App.conf.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName() +
           QStringLiteral(".conf");
}

int readRemembered() {
    const QString path = settingsPath();
    // The file is checked before QSettings opens it, so a pipe, a device or an oversized file is
    // never read.
    if (!settingsFileIsSafe(path)) return Unset;
    QSettings settings(path, QSettings::IniFormat);
    // A file that QSettings cannot parse reads as no choice.
    if (settings.status() != QSettings::NoError) return Unset;
    return codeFrom(settings.value(Key));
}

void remember(int code) {
    // Codes outside 0..4 leave the file untouched.
    if (code < English || code > Polish) return;
    const QString path = settingsPath();
    if (!settingsFileIsSafe(path)) return;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(Key, code);
    // sync() writes at once instead of waiting for the object to be destroyed; its status is not
    // passed back to the caller.
    settings.sync();
}

}  // namespace language

namespace {

// Each row is a control name and its five UTF-16 texts, indexed by language code.
struct Row {
    const char16_t* control;
    const char16_t* texts[5];
};

// English, French, German, Spanish, Polish. Every text keeps its spaces.
const Row SharedTable[] = {
    {u"IndexPage.Buttons(0)", {u" Music on/off ", u"", u" Musik an/aus ", u" Música Si/No ", u" Muzyka tak/nie? "}},
    {u"IndexPage.Buttons(1)",
     {u" Print Report ", u"", u" einen Bericht drucken ", u" Imprimir informe ", u" Drukuj raport "}},
    {u"IndexPage.Buttons(2)", {u" Notes ", u"", u" Anleitung ", u" Ayuda ", u" Instrukcja "}},
    {u"IndexPage.Buttons(3)", {u" Exit ", u"", u" Beenden ", u" Salida ", u" Koniec "}},
    {u"GetName.Label1", {u" What is your name? ", u"", u" Wie heißt du? ", u" ¿Cuál es su nombre? ", u""}},
    {u"GetName.Command1", {u" OK ", u"", u" okay ", u"", u""}},
    {u"GetName.Command2", {u" Cancel ", u"", u" Abbrechen ", u" Cancelar ", u"Anuluj"}},
    {u"Help.ComBack", {u" Back ", u"", u" Zurück ", u" Atrás ", u" Poprzedni "}},
    {u"Help.ComNext", {u" Next ", u"", u" Weiter ", u" Siguiente ", u""}},
    {u"Help.ComClose", {u" Close ", u"", u" Schließen ", u" Terminar ", u" Zamknij "}},
    {u"QuizForm.Command1", {u" Next ", u"", u" Weiter ", u" Siguiente ", u" Try again "}},
    {u"QuizForm.Command2", {u" End ", u"", u" Beenden ", u" Terminar ", u" Koniec "}},
    {u"Writer.Command1", {u" Help me ", u"", u" Hilf-mir! ", u" Ayuda! ", u""}},
    {u"Writer.Command2", {u" End ", u"", u" Beenden ", u" Terminar ", u" Koniec "}},
    {u"WriterForm.Command1", {u" Next ", u"", u" Weiter ", u" Siguiente ", u""}},
    {u"WriterForm.Command2", {u" End ", u"", u" Beenden ", u" Terminar ", u" Koniec "}},
};

}  // namespace

// The table is searched in order and the first row whose name matches wins; an unknown name gives
// five empty strings, that is, no tooltip in any language.
TooltipTexts TooltipTable::textsOf(const QString& control) {
    for (const Row& row : SharedTable) {
        if (control == QStringView(row.control)) {
            TooltipTexts texts;
            // texts.size() is 5, the same length as a row's array, so every language's text is
            // copied.
            for (size_t i = 0; i < texts.size(); ++i) texts[i] = QString::fromUtf16(row.texts[i]);
            return texts;
        }
    }
    return {};
}

void TooltipTable::bind(const QString& control, QWidget* widget) { bind(widget, textsOf(control)); }

void TooltipTable::bind(QWidget* widget, const TooltipTexts& texts) {
    bindings_.push_back({widget, texts});
    // A widget bound after a language has been applied gets that language's tooltip at once;
    // before the first apply (lastApplied_ -1) it waits for apply().
    if (lastApplied_ >= 0) widget->setToolTip(texts[size_t(lastApplied_)]);
}

void TooltipTable::apply(int code) {
    // A negative code, such as Unset, changes nothing: the tooltips and lastApplied_ keep their
    // values.
    if (code < language::English) return;
    // Codes above 4 use the Polish texts, the same rule that isPolish() follows.
    if (code > language::Polish) code = language::Polish;
    lastApplied_ = code;
    for (const Binding& b : bindings_) {
        // Widgets deleted since they were bound read as null through QPointer and are skipped;
        // their bindings stay in the list.
        if (b.widget) b.widget->setToolTip(b.texts[size_t(code)]);
    }
}
