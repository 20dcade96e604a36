// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MessagesDialog.h"

#include "app/Controls.h"
#include "app/DialogKeys.h"
#include "app/Fonts.h"
#include "app/Modal.h"
#include "app/Program.h"
#include "app/Twips.h"

namespace {
// Sizes in twips: the question's label spans the full width, and the two buttons sit side by side
// under it.
constexpr int Width = 3735;
constexpr int Height = 1575;
}  // namespace

MessagesDialog::MessagesDialog(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Messages"));
    setFixedSize(twips::size(Width, Height));
    // The window's grey matches the label's background set below, so the label's box does not show
    // against the dialog.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(p);
    setAutoFillBackground(true);

    label1_ = new CaptionLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setColors(Qt::black, QColor(224, 224, 224));
    label1_->setFont(fonts::comic(12));
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    twips::setGeometry(label1_, 0, 120, Width, 855);

    command1_ = new Button(this, QStringLiteral("Oui"));
    command1_->setObjectName(QStringLiteral("Command1"));
    twips::setGeometry(command1_, 360, 960, 1215, 495);
    command2_ = new Button(this, QStringLiteral("Non"));
    command2_->setObjectName(QStringLiteral("Command2"));
    twips::setGeometry(command2_, 2160, 960, 1215, 495);
    for (Button* b : {command1_, command2_}) {
        b->setFont(fonts::comic(12));
        b->setBackground(QColor(192, 192, 192));
    }
    // "Oui" stores its answer before hiding. The continuation given to ask() only runs on that
    // hide, so it already sees True.
    connect(command1_, &QPushButton::clicked, this, [this] {
        appState().MessageAnswer = True;
        hide();
    });
    // "Non" only hides. MessageAnswer keeps the False that ask() set, as it does when Escape
    // closes the prompt.
    connect(command2_, &QPushButton::clicked, this, &QWidget::hide);
    // Enter answers with the button that has the focus; Escape closes, which leaves "Non".
    new DialogKeys(this);
}

void MessagesDialog::ask(const QString& question, const QString& tooltip, std::function<void()> whenClosed) {
    // This is reset on every showing, so a "Oui" from an earlier question never carries over to
    // this one.
    appState().MessageAnswer = False;
    label1_->setCaption(question);
    // A window without a title, announced by its question.
    setAccessibleName(question.simplified());
    label1_->setToolTip(tooltip);
    // Centred over its owner, the index window.
    if (QWidget* owner = Program::current().indexWindow) {
        const QRect frame = owner->frameGeometry();
        // The dialog is centred on the owner's frame. For example, a frame centre of (500, 400)
        // and a 250×100 px dialog put its top-left corner at (375, 350).
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
    // This returns at once. `whenClosed` runs later, when a button or the close handling hides the
    // dialog.
    showModal(this, std::move(whenClosed));
}

// The question is the same whatever the interface language; only the tooltip below changes.
QString exitPromptQuestion() { return QStringLiteral("Veux-tu imprimer un\nbulletin de ton progrès?"); }

// The tooltips after a close request have no padding. Those for the button have a space at each
// end of each line. Language codes without a case here get an empty tooltip.
QString exitPromptTooltip(int interfaceLanguage, bool fromCloseRequest) {
    switch (interfaceLanguage) {
        case 0:
            return fromCloseRequest ? QStringLiteral("Do you want to print a report?")
                                    : QStringLiteral(" Do you want to print a report? ");
        case 2:
            return fromCloseRequest ? QStringLiteral("Möchtest du einen\nFortschrittsbericht ausdrucken?")
                                    : QStringLiteral(" Möchtest du einen \n Fortschrittsbericht ausdrucken? ");
        case 3:
            return fromCloseRequest ? QStringLiteral("¿Quiere imprimir un informe?")
                                    : QStringLiteral(" ¿Quiere imprimir un informe? ");
        default:
            return QString();
    }
}
