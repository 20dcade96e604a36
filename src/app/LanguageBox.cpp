// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageBox.h"

#include <QFontMetrics>

#include "app/Controls.h"
#include "app/Fonts.h"
#include "app/PictureCache.h"
#include "app/Program.h"
#include "app/QtTranslations.h"
#include "app/Twips.h"

namespace {

// One row per language: the button's object name, the flag picture's content name, the language's
// own name, and a spoken description of the flag.
struct LanguageRow {
    const char* flagName;   // control name
    const char16_t* flag;   // content picture
    const char16_t* name;   // the language's own name
    const char16_t* shows;  // what the flag shows, for screen readers
};

// The table is indexed by language code, so flagPictureName() and languageName() need a code from
// 0 to 4.
const LanguageRow Languages[5] = {
    {"ComEnglish", u"Flags\\English.gif", u"English", u"flag of the United Kingdom"},
    {"ComFrench", u"Flags\\French.gif", u"Français", u"flag of France"},
    {"ComGerman", u"Flags\\German.gif", u"Deutsch", u"flag of Germany"},
    {"ComSpanish", u"Flags\\Spanish.gif", u"Español", u"flag of Spain"},
    {"ComPolish", u"Flags\\Polish.gif", u"Polski", u"flag of Poland"},
};

// These values are in twips; FlagTop serves as both the top and the left of the first flag, and
// each later flag starts FlagGap further right, so code 2 starts at 240 + 2 * 1080 = 2400.
constexpr int FlagTop = 240;
constexpr int FlagWidth = 615;
constexpr int FlagHeight = 465;
constexpr int FlagGap = 1080;
constexpr int LabelTop = 840;
constexpr int LabelHeight = 375;

// The largest font, up to 9 points, in which the language's name fits across the button.
QFont nameFont(const QString& name, int widthPx) {
    QFont font = fonts::comic(9);
    // The loop tries 9, 8.5, and so on down to 5.5 points, keeping 2 px clear on each side; if
    // none fits, the last one tried, 5.5 points, is returned.
    for (double points = 9; points > 5; points -= 0.5) {
        font = fonts::comic(points);
        if (QFontMetrics(font).horizontalAdvance(name) <= widthPx - 4) break;
    }
    return font;
}

}  // namespace

QString flagPictureName(int code) { return QString::fromUtf16(Languages[code].flag); }
QString languageName(int code) { return QString::fromUtf16(Languages[code].name); }

// The order is: store the code in the program state, remember it for the next run, then switch the
// tooltips and the Qt translations while the hourglass shows.
void chooseLanguage(int code, QWidget* window) {
    AppState& s = appState();
    s.InterfaceLanguage = int16_t(code);
    language::remember(code);
    toolkit::setHourglass(window, true);
    ApplyLanguageTable(code);
    qt_translations::follow(code);
    toolkit::setHourglass(window, false);
}

LanguageBox::LanguageBox(const Layout& layout, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LanguageBox"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    for (int code = 0; code < 5; ++code) {
        const LanguageRow& row = Languages[code];
        auto* flag = new Button(this);
        flag->setObjectName(QLatin1String(row.flagName));
        // Only the Polish flag's width comes from the layout; the other four use the fixed
        // FlagWidth.
        const int width = code == 4 ? layout.polishFlagWidth : FlagWidth;
        twips::setGeometry(flag, FlagTop + code * FlagGap, FlagTop, width, FlagHeight);
        // The whole flag, from its double-size file on a double-density screen; the button
        // fits it into its icon size.
        const QString path = Program::current().picturePath(flagPictureName(code));
        pictures::PictureCache& cache = pictures::PictureCache::shared();
        const qreal dpr = flag->devicePixelRatioF();
        // The picture is asked for at its own logical size and the flag's device pixel ratio, so
        // on a double-density screen a fitting double-size file can supply the pixels.
        const QPixmap picture = cache.picture(path, pictures::Fit::TopLeft, cache.facts(path, dpr).logicalSize, dpr);
        // When the flag picture cannot be loaded, the button shows the language's name instead, in
        // the largest font that fits its width.
        if (picture.isNull()) {
            flag->setText(languageName(code));
            flag->setFont(nameFont(languageName(code), flag->width()));
        } else {
            flag->setIcon(picture);
            // The icon is 6 px smaller each way than the button, leaving 3 px on every side for
            // the button's frame.
            flag->setIconSize(flag->size() - QSize(6, 6));
            // The description of the flag is given only when the flag is shown; a text button is
            // read by its own text.
            flag->setAccessibleName(QString::fromUtf16(row.shows));
        }
        // The flag and its caption both emit chosen() with the same code, which is captured by
        // value.
        connect(flag, &QPushButton::clicked, this, [this, code] { emit chosen(code); });
        flags_[size_t(code)] = flag;

        auto* label = new CaptionLabel(this, languageName(code));
        label->setObjectName(QStringLiteral("LanguageLabel(%1)").arg(code));
        label->setFont(fonts::comic(12));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Each caption's left edge and width come from the layout by language code, so captions
        // need not line up with the flags.
        twips::setGeometry(label, layout.labelLeft[size_t(code)], LabelTop, layout.labelWidth[size_t(code)],
                           LabelHeight);
        connect(label, &CaptionLabel::clicked, this, [this, code] { emit chosen(code); });
        labels_[size_t(code)] = label;
    }
}
