// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The yes/no prompt `Messages`: a question with "Oui" and "Non", centred over the index window,
// always shown modally. "Oui" sets MessageAnswer to -1; "Non" leaves it as the caller set it.
#include <QWidget>
#include <functional>

class Button;
class CaptionLabel;

class MessagesDialog : public QWidget {
    Q_OBJECT
public:
    explicit MessagesDialog(QWidget* parent = nullptr);

    // Sets MessageAnswer to 0, shows the question modally and runs `whenClosed` after the answer.
    void ask(const QString& question, const QString& tooltip, std::function<void()> whenClosed);

    CaptionLabel* question() const { return label1_; }
    Button* yesButton() const { return command1_; }
    Button* noButton() const { return command2_; }

private:
    CaptionLabel* label1_;
    Button* command1_;
    Button* command2_;
};

// The exit prompt's question and its tooltip by interface language and by where the exit came
// from (true: a request to close the index window; false: the "Sortir" button).
QString exitPromptQuestion();
QString exitPromptTooltip(int interfaceLanguage, bool fromCloseRequest);
