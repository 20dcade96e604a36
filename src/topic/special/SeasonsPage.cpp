// SPDX-License-Identifier: GPL-3.0-or-later
#include "topic/special/SeasonsPage.h"

#include "app/Controls.h"
#include "app/Fonts.h"
#include "app/Language.h"
#include "app/PolishHint.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "topic/TopicPage.h"

namespace special {

namespace {

// Column of tips is the one tooltipsApplied picks: 0 English, 1 German, 2 Spanish, 3 Polish. The
// months heading has an empty Polish tip because the monthsPolish_ picture gives it instead.
struct Heading {
    const char16_t* text;
    const char16_t* tips[4];  // English, German, Spanish, Polish ("" where a picture stands in)
};
// Entry k-1 belongs to the layout control named Labelk, so the order here must match
// Label1..Label4.
const Heading Headings[4] = {
    {u"Les mois:", {u" months ", u" Monate ", u" meses ", u""}},
    {u"Les jours:", {u" days ", u" Tage ", u" días ", u" Dni "}},
    {u"La date:", {u" dates ", u" Daten ", u" fechas ", u" Daty "}},
    {u"Les saisons:", {u" seasons ", u" Jahreszeiten ", u" estaciones ", u" Pory roku "}},
};
const QColor HeadingText(0, 0, 128);

}  // namespace

SeasonsPage::SeasonsPage(TopicPage& page) {
    const auto& controls = page.pageLayout().controls;
    for (int k = 1; k <= 4; ++k) {
        const QString name = QStringLiteral("Label%1").arg(k);
        auto* label = new CaptionLabel(page.picture1(), QString::fromUtf16(Headings[k - 1].text));
        label->setObjectName(name);
        label->setFont(fonts::comic(14, true));
        label->setTextColor(HeadingText);
        label->setTransparent(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A heading missing from the layout is still made and stored, only hidden, so every slot
        // of headings_ holds a label.
        const auto it = controls.find(name);
        if (it == controls.end()) {
            // A layout without the heading's place: there is no heading.
            label->hide();
        } else {
            // The layout box is in twips; twips::setGeometry converts it to the widget's geometry.
            twips::setGeometry(label, it->second.box.left, it->second.box.top, it->second.box.width,
                               it->second.box.height);
        }
        headings_[size_t(k - 1)] = label;
    }

    monthsPolish_ = new PictureBox(page.picture1());
    monthsPolish_->setObjectName(QStringLiteral("PolishMonths"));
    monthsPolish_->setAccessibleName(QStringLiteral("Miesiące"));
    monthsPolish_->loadFile(Program::current().picturePath(QStringLiteral("Hints\\PolishMonths.gif")));
    // If the picture did not load, an 80 by 20 box stands in for its size.
    monthsPolish_->resize(monthsPolish_->hasPicture() ? monthsPolish_->pictureSize() : QSize(80, 20));
    monthsPolish_->hide();
    hint_ = new PolishHint(HintDelayMs, PolishHint::Placement::Below, page.picture1());
    hint_->setPointerGap(HintBelowPointer);
    // Only the first heading, the months, gets the picture hint.
    hint_->addTarget(headings_[0], monthsPolish_);
    hint_->cancelOnPointerOver(page.picture1());
}

void SeasonsPage::tooltipsApplied(TopicPage&, int interfaceLanguage) {
    // French has none, and no language chosen yet counts as French on a topic page.
    int column = -1;
    switch (interfaceLanguage) {
        case language::English:
            column = 0;
            break;
        case language::French:
            break;
        case language::German:
            column = 1;
            break;
        case language::Spanish:
            column = 2;
            break;
        default:
            // Any Polish variant gives column 3; any other language gives -1, which leaves no
            // tooltip.
            column = language::isPolish(interfaceLanguage) ? 3 : -1;
            break;
    }
    // For example, German gives column 1, so Label2 gets " Tage ". Column -1 clears the tooltip of
    // every heading.
    for (int k = 0; k < 4; ++k)
        headings_[size_t(k)]->setToolTip(column < 0 ? QString() : QString::fromUtf16(Headings[k].tips[column]));
}

}  // namespace special
