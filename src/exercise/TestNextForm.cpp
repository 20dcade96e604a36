// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/TestNextForm.h"

#include "app/Controls.h"
#include "app/Program.h"

namespace {

struct ReviewTips {
    const char16_t* next;
    const char16_t* repeat;
    const char16_t* end;
};

// By interface language 0..4; French and Polish have none.
const ReviewTips Tips[] = {
    {u" Next ", u" Repeat ", u" End "},
    {u"", u"", u""},
    {u" Weiter ", u" Wiederholen ", u" Beenden "},
    {u" Siguiente ", u" Repetir ", u" Terminar "},
    {u"", u"", u""},
};

}  // namespace

TestNextForm::TestNextForm(QWidget* parent) : ExerciseDialog(QStringLiteral("TestNextForm"), Width, Height, parent) {
    // Its window has no title: a screen reader announces it by this name as it opens.
    setAccessibleName(QStringLiteral("Revoir les erreurs"));
    command1_ = makeButton("Command1", QStringLiteral("Suivant"), 240, 240, 1215, 495);
    command2_ = makeButton("Command2", QStringLiteral("Répéter"), 1080, 840, 1215, 495);
    command3_ = makeButton("Command3", QStringLiteral("Finir"), 1920, 240, 1215, 495);
    setDefaultButton(command1_);

    connect(command1_, &QPushButton::clicked, this, [this] { answer(1); });
    connect(command2_, &QPushButton::clicked, this, [this] {
        if (command1_->isEnabled()) command1_->setFocus();
        answer(2);
    });
    connect(command3_, &QPushButton::clicked, this, [this] {
        // Ready for the next review, which may have several errors again.
        command1_->setEnabled(true);
        command1_->setFocus();
        answer(3);
    });
}

void TestNextForm::refresh() {
    const ReviewTips& tips = Tips[textLanguage()];
    command1_->setToolTip(QString::fromUtf16(tips.next));
    command2_->setToolTip(QString::fromUtf16(tips.repeat));
    command3_->setToolTip(QString::fromUtf16(tips.end));
}

void TestNextForm::closedByWindowSystem() {
    command1_->setEnabled(true);
    appState().DialogChoice = 3;
}
