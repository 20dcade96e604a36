// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/QuizForm.h"

#include <QHideEvent>

#include "app/Controls.h"
#include "app/Fonts.h"
#include "app/Language.h"
#include "app/PolishHint.h"
#include "app/Program.h"
#include "app/Twips.h"

namespace {

// refresh compares Label1's caption with these strings, and the hint callback compares Command1's
// text with them. They must stay equal to the strings this form and QuizMode write there.
const QString Correct = QStringLiteral("Correct !");
const QString Wrong = QStringLiteral("Faux !");
const QString Next = QStringLiteral("Suivant");
const QString TryAgain = QStringLiteral("Encore");
const QString End = QStringLiteral("Finir");

// Each field is a UTF-16 tooltip text; an empty string means that language has no tooltip for that
// control.
struct QuizTips {
    const char16_t* next;
    const char16_t* tryAgain;
    const char16_t* wrong;
    const char16_t* scored;  // %1: the score
    const char16_t* playAgain;
    const char16_t* end;
};

// By interface language 0..4; French and Polish have none.
const QuizTips Tips[] = {
    {u" Next ", u" Try again ", u" Wrong! ", u" You scored %1 out of 30. ", u" Play again? ", u" End "},
    {u"", u"", u"", u"", u"", u""},
    {u" Weiter ", u" Versuch es noch einmal! ", u" Falsch! ", u" Du hast %1 von 30 erreicht. ", u" Noch einmal ",
     u" Beenden "},
    {u" Siguiente ", u" Intente nuevamente ", u" Incorrecto ", u" Usted anotó %1 de 30. ", u" De nuevo ",
     u" Terminar "},
    {u"", u"", u"", u"", u"", u""},
};

// Converts a null-terminated UTF-16 table entry; an empty entry gives an empty QString.
QString text(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

QuizForm::QuizForm(QWidget* parent) : ExerciseDialog(QStringLiteral("QuizForm"), Width, Height, parent) {
    // Its window has no title: a screen reader announces it by this name as it opens.
    setAccessibleName(QStringLiteral("Quiz"));
    label1_ = new CaptionLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(fonts::comic(12));
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Positions and sizes are in twips, here and for the buttons below.
    twips::setGeometry(label1_, 0, 240, 3375, 375);

    // Command1 and ComAgain share one place, and so do Command2 and ComOK. The question layout and
    // the final layout swap by hiding one pair and showing the other.
    command1_ = makeButton("Command1", Next, 240, 840, 1335, 495);
    command2_ = makeButton("Command2", End, 1800, 840, 1335, 495);
    comAgain_ = makeButton("ComAgain", TryAgain, 240, 840, 1335, 495);
    comOK_ = makeButton("ComOK", End, 1800, 840, 1335, 495);
    comAgain_->hide();
    comOK_->hide();
    // Enter goes on from a question screen; the final screen, where Command1 is hidden, has no
    // default, as its focus on Picture1 preselects no button.
    setDefaultButton(command1_);
    TooltipTable& tooltips = Program::current().tooltips;
    tooltips.bind(QStringLiteral("QuizForm.Command1"), command1_);
    tooltips.bind(QStringLiteral("QuizForm.Command2"), command2_);

    picture1_ = makeFocusPicture(120, 600, 375, 135);

    const Program& program = Program::current();
    nextPolish_ = new PictureBox(this);
    nextPolish_->setObjectName(QStringLiteral("NextPolish"));
    nextPolish_->setBackground(QColor(0, 0, 255));
    twips::setGeometry(nextPolish_, 0, 0, 810, 255);
    nextPolish_->loadFile(program.picturePath(QStringLiteral("Hints\\PolishNext.gif")));
    nextPolish_->setAccessibleName(QStringLiteral("Dalej"));

    tryAgainPolish_ = new PictureBox(this);
    tryAgainPolish_->setObjectName(QStringLiteral("TryAgainPolish"));
    tryAgainPolish_->setBackground(QColor(0, 0, 255));
    twips::setGeometry(tryAgainPolish_, 0, 0, 1530, 255);
    tryAgainPolish_->loadFile(program.picturePath(QStringLiteral("Hints\\PolishTryAgain.gif")));
    tryAgainPolish_->setAccessibleName(QStringLiteral("Spróbuj jeszcze raz"));

    // Which picture shows is decided when the countdown ends, by what the button says then.
    hint_ = new PolishHint(HintDelayMs, PolishHint::Placement::Above, this);
    hint_->setObjectName(QStringLiteral("TimerLabel"));
    hint_->addTarget(command1_, {nextPolish_, tryAgainPolish_},
                     [this] { return command1_->text() == TryAgain ? tryAgainPolish_ : nextPolish_; });
    // Moving the pointer onto the dialog itself or onto Command2 cancels a pending hint.
    hint_->cancelOnPointerOver(this);
    hint_->cancelOnPointerOver(command2_);

    connect(command1_, &QPushButton::clicked, this, [this] {
        hint_->cancel();
        answer(-1);
    });
    connect(command2_, &QPushButton::clicked, this, [this] {
        // Focus goes back to Command1 before the dialog answers, so Command2 does not keep it for
        // the next showing.
        command1_->setFocus();
        answer(0);
    });
    connect(comAgain_, &QPushButton::clicked, this, [this] {
        // ComAgain restores the question layout before answering, so the dialog shown for the new
        // quiz does not still carry the final-screen buttons.
        hint_->cancel();
        showQuestionLayout();
        command1_->setFocus();
        answer(-1);
    });
    connect(comOK_, &QPushButton::clicked, this, [this] {
        showQuestionLayout();
        answer(0);
    });
}

QWidget* QuizForm::picture1() const { return picture1_; }

void QuizForm::showQuestionLayout() {
    command1_->show();
    command2_->show();
    comAgain_->hide();
    comOK_->hide();
}

void QuizForm::setQuestionScreen(const QString& result, bool tryAgain) {
    label1_->setCaption(result);
    tryAgain_ = tryAgain;
    command1_->setText(tryAgain ? TryAgain : Next);
    // Outside the range English..Polish no tooltip is set here, and Command1 keeps whatever
    // tooltip it had.
    const int language = appState().InterfaceLanguage;
    if (language >= language::English && language <= language::Polish) {
        const QuizTips& tips = Tips[language];
        command1_->setToolTip(text(tryAgain ? tips.tryAgain : tips.next));
    }
    showQuestionLayout();
}

void QuizForm::setFinalScreen(int score) {
    score_ = score;
    label1_->setCaption(QStringLiteral("Tu as marqué %1 sur 30.").arg(score));
    command1_->hide();
    command2_->hide();
    comOK_->show();
}

// isHidden reads ComOK's own hidden flag, so the result holds even while the dialog itself is not
// showing.
bool QuizForm::onFinalScreen() const { return !comOK_->isHidden(); }

void QuizForm::refresh() {
    const QuizTips& tips = Tips[textLanguage()];
    // ComAgain is visible exactly when ComOK is. The final screen's "Encore" appears here, on
    // refresh, and a question screen hides it again.
    comAgain_->setVisible(!comOK_->isHidden());
    const QString result = label1_->caption();
    if (onFinalScreen()) {
        const QString scored = text(tips.scored);
        // A language whose score text is empty gets no tooltip at all, rather than an empty one.
        label1_->setToolTip(scored.isEmpty() ? QString() : scored.arg(score_));
        comAgain_->setToolTip(text(tips.playAgain));
        comOK_->setToolTip(text(tips.end));
        picture1_->setFocus();
    } else if (result == Correct || !tryAgain_) {
        // Right, or the third wrong answer that moves on: nothing to explain.
        label1_->setToolTip(QString());
        // A right answer, or a wrong one that moves on, offers Command1 and never ComAgain.
        command1_->show();
        comAgain_->hide();
    } else if (result == Wrong) {
        // A wrong answer with another try gets the wrong-answer tooltip. Any other caption leaves
        // Label1's tooltip as it was.
        label1_->setToolTip(text(tips.wrong));
    }
}

void QuizForm::closedByWindowSystem() {
    appState().DialogChoice = 0;
    // The layout goes back to the question screen so that the next showing does not open on the
    // final-screen buttons.
    showQuestionLayout();
}

void QuizForm::hideEvent(QHideEvent* event) {
    // A hint belongs to one showing of the dialog.
    hint_->cancel();
    ExerciseDialog::hideEvent(event);
}
