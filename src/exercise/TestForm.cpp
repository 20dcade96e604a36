// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/TestForm.h"

#include "app/Controls.h"
#include "app/Fonts.h"
#include "app/Program.h"
#include "app/Twips.h"

namespace {

struct ResultTips {
    const char16_t* scored;  // %1 right answers out of %2 questions
    const char16_t* seeErrors;
    const char16_t* wellDone;
};

// By interface language 0..4; French and Polish have none.
const ResultTips Tips[] = {
    {u" You scored %1 out of %2. ", u" See the ones you got wrong? ", u" Well done! "},
    {u"", u"", u""},
    {u" Du hast %1 von %2 erreicht. ", u" Deine Fehler sehen? ", u" Ausgezeichnet! "},
    {u" Usted anotó %1 de %2. ", u" ¿Ver sus errores? ", u" Excelente. "},
    {u"", u"", u""},
};

}  // namespace

TestForm::TestForm(QWidget* parent) : ExerciseDialog(QStringLiteral("TestForm"), Width, Height, parent) {
    // Its window has no title: a screen reader announces it by this name as it opens.
    setAccessibleName(QStringLiteral("Test"));
    auto makeLabel = [this](const char* name, int top) {
        auto* label = new CaptionLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setFont(fonts::arial(12, true));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        twips::setGeometry(label, 0, top, 3900, 375);
        return label;
    };
    label1_ = makeLabel("Label1", 240);
    label2_ = makeLabel("Label2", 720);

    comYes_ = makeButton("ComYes", QStringLiteral("Oui"), 240, 1200, 1335, 495);
    comNo_ = makeButton("ComNo", QStringLiteral("Non"), 2160, 1200, 1335, 495);
    comOK_ = makeButton("ComOK", QStringLiteral("OK"), 1200, 1200, 1335, 495);
    comYes_->hide();
    comNo_->hide();
    // "OK" alone (every answer right) does what closing does; "Oui" or "Non" is never preselected.
    setDefaultButton(comOK_);

    picture1_ = makeFocusPicture(1320, 1800, 495, 135);

    connect(comYes_, &QPushButton::clicked, this, [this] { answer(1); });
    connect(comNo_, &QPushButton::clicked, this, [this] { answer(0); });
    connect(comOK_, &QPushButton::clicked, this, [this] { answer(0); });
}

QWidget* TestForm::picture1() const { return picture1_; }

void TestForm::setResult(int score, int testLength, const QString& reviewOffer) {
    score_ = score;
    testLength_ = testLength;
    label1_->setCaption(QStringLiteral("Tu as marqué %1 sur %2.").arg(score).arg(testLength));
    const bool errors = score != testLength;
    label2_->setCaption(errors ? reviewOffer : QStringLiteral("Bravo !"));
    comYes_->setVisible(errors);
    comNo_->setVisible(errors);
    comOK_->setVisible(!errors);
}

void TestForm::refresh() {
    const ResultTips& tips = Tips[textLanguage()];
    const QString scored = QString::fromUtf16(tips.scored);
    label1_->setToolTip(scored.isEmpty() ? QString() : scored.arg(score_).arg(testLength_));
    // Which praise or offer is explained follows the result, whatever the topic's wording.
    label2_->setToolTip(QString::fromUtf16(score_ != testLength_ ? tips.seeErrors : tips.wellDone));
    picture1_->setFocus();
}

void TestForm::closedByWindowSystem() { appState().DialogChoice = 0; }
