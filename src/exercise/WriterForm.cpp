// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/WriterForm.h"

#include <QHideEvent>

#include "app/Controls.h"
#include "app/Fonts.h"
#include "app/Language.h"
#include "app/PolishHint.h"
#include "app/Program.h"
#include "app/Twips.h"

namespace {

// Tooltip texts for the result, one entry per interface language. In `scored`, %1 is replaced by
// the score in refresh. An empty `scored` leaves the label with no tooltip, and empty
// `again`/`end` texts give those buttons empty tooltips.
struct ResultTips {
    const char16_t* scored;  // %1: the score
    const char16_t* again;
    const char16_t* end;
};

// By interface language 0..4; French and Polish have none.
const ResultTips Tips[] = {
    {u" You scored %1 out of 30. ", u" Play again? ", u" End "},
    {u"", u"", u""},
    {u" Du hast %1 von 30 erreicht. ", u" Noch einmal? ", u" Beenden "},
    {u" Usted anotó %1 de 30. ", u" De nuevo? ", u" Terminar "},
    {u"", u"", u""},
};

}  // namespace

// The dialog is 3810 by 1650 twips. Of the four buttons, only "Finir" (comOK_) starts visible;
// refresh adds "Encore".
WriterForm::WriterForm(QWidget* parent) : ExerciseDialog(QStringLiteral("WriterForm"), Width, Height, parent) {
    // Its window has no title: a screen reader announces it by this name as it opens.
    setAccessibleName(QStringLiteral("Ecrire"));
    label1_ = new CaptionLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(fonts::comic(12));
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    twips::setGeometry(label1_, 60, 240, 3615, 375);

    // comAgain_ and command1_ share one place (360, 960), and comOK_ and command2_ share another
    // (2160, 960). Keeping one button of each pair hidden stops them overlapping.
    comAgain_ = makeButton("ComAgain", QStringLiteral("Encore"), 360, 960, 1335, 495);
    comOK_ = makeButton("ComOK", QStringLiteral("Finir"), 2160, 960, 1335, 495);
    command1_ = makeButton("Command1", QStringLiteral("Suivant"), 360, 960, 1335, 495);
    command2_ = makeButton("Command2", QStringLiteral("Finir"), 2160, 960, 1335, 495);
    comAgain_->hide();
    command1_->hide();
    command2_->hide();
    // Only command1_ and command2_ take their tooltips from the shared table; comAgain_ and comOK_
    // get theirs from Tips in refresh.
    TooltipTable& tooltips = Program::current().tooltips;
    tooltips.bind(QStringLiteral("WriterForm.Command1"), command1_);
    tooltips.bind(QStringLiteral("WriterForm.Command2"), command2_);

    // A small picture that takes the focus in refresh, so Enter has no button to press until the
    // pupil picks one.
    invisible_ = makeFocusPicture(120, 720, 375, 135);
    invisible_->setObjectName(QStringLiteral("Invisible"));

    nextPolish_ = new PictureBox(this);
    nextPolish_->setObjectName(QStringLiteral("NextPolish"));
    nextPolish_->setBackground(QColor(0, 0, 255));
    twips::setGeometry(nextPolish_, 0, 0, 810, 255);
    nextPolish_->loadFile(Program::current().picturePath(QStringLiteral("Hints\\PolishNext.gif")));
    nextPolish_->setAccessibleName(QStringLiteral("Dalej"));

    // After 700 ms over command1_, nextPolish_ appears above the pointer. Moving onto the dialog
    // itself or command2_ cancels a pending hint.
    hint_ = new PolishHint(HintDelayMs, PolishHint::Placement::Above, this);
    hint_->setObjectName(QStringLiteral("TimerLabel"));
    hint_->addTarget(command1_, nextPolish_);
    hint_->cancelOnPointerOver(this);
    hint_->cancelOnPointerOver(command2_);

    // "Encore" hides itself and answers -1. On the next showing it stays hidden until refresh
    // shows it again.
    connect(comAgain_, &QPushButton::clicked, this, [this] {
        comAgain_->hide();
        answer(-1);
    });
    // "Finir" answers 0, the same choice closedByWindowSystem leaves in DialogChoice.
    connect(comOK_, &QPushButton::clicked, this, [this] { answer(0); });
}

// The score is kept for the tooltip built in refresh. For example, score 24 gives the caption "Tu
// as marqué 24 sur 30.".
void WriterForm::setScore(int score) {
    score_ = score;
    label1_->setCaption(QStringLiteral("Tu as marqué %1 sur 30.").arg(score));
    // "Encore" joins "Finir" when the dialog refreshes after it is shown.
    comAgain_->hide();
    command1_->hide();
    command2_->hide();
    comOK_->show();
}

void WriterForm::refresh() {
    appState().DialogChoice = 0;
    comAgain_->show();
    // textLanguage() indexes the five-entry Tips table, so it must be 0..4. For example, language
    // 2 with score 24 gives the tooltip " Du hast 24 von 30 erreicht. ", while languages 1 and 4
    // clear the label's tooltip.
    const ResultTips& tips = Tips[textLanguage()];
    const QString scored = QString::fromUtf16(tips.scored);
    label1_->setToolTip(scored.isEmpty() ? QString() : scored.arg(score_));
    comAgain_->setToolTip(QString::fromUtf16(tips.again));
    comOK_->setToolTip(QString::fromUtf16(tips.end));
    // No button is preselected.
    invisible_->setFocus();
}

// A close by the window system counts as "Finir": DialogChoice 0, with "Encore" hidden for the
// next showing.
void WriterForm::closedByWindowSystem() {
    comAgain_->hide();
    appState().DialogChoice = 0;
}

void WriterForm::hideEvent(QHideEvent* event) {
    // A hint belongs to one showing of the dialog.
    hint_->cancel();
    ExerciseDialog::hideEvent(event);
}
