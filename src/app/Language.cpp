#include "app/Language.h"

#include <QSettings>

namespace language {

namespace {
const char* const Key = "InterfaceLanguage";
}

int readRemembered() {
    QSettings settings;
    if (settings.status() != QSettings::NoError) return Unset;
    bool ok = false;
    const int code = settings.value(Key).toInt(&ok);
    if (!ok || code < English || code > Polish) return Unset;
    return code;
}

void remember(int code) {
    if (code < English || code > Polish) return;
    QSettings settings;
    settings.setValue(Key, code);
    settings.sync();
}

}  // namespace language

namespace {

struct Row {
    const char16_t* control;
    const char16_t* texts[5];
};

// English, French, German, Spanish, Polish. Every text keeps its spaces.
const Row SharedTable[] = {
    {u"IndexPage.Buttons(0)", {u" Music on/off ", u"", u" Musik an/aus ", u" Música Si/No ", u" Muzyka tak/nie? "}},
    {u"IndexPage.Buttons(1)", {u" Print Report ", u"", u" einen Bericht drucken ", u" Imprimir informe ", u" Drukuj raport "}},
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

TooltipTexts TooltipTable::textsOf(const QString& control) {
    for (const Row& row : SharedTable) {
        if (control == QStringView(row.control)) {
            TooltipTexts texts;
            for (size_t i = 0; i < texts.size(); ++i) texts[i] = QString::fromUtf16(row.texts[i]);
            return texts;
        }
    }
    return {};
}

void TooltipTable::bind(const QString& control, QWidget* widget) { bind(widget, textsOf(control)); }

void TooltipTable::bind(QWidget* widget, const TooltipTexts& texts) {
    bindings_.push_back({widget, texts});
    if (lastApplied_ >= 0) widget->setToolTip(texts[size_t(lastApplied_)]);
}

void TooltipTable::apply(int code) {
    if (code < language::English) return;
    if (code > language::Polish) code = language::Polish;
    lastApplied_ = code;
    for (const Binding& b : bindings_) {
        if (b.widget) b.widget->setToolTip(b.texts[size_t(code)]);
    }
}
