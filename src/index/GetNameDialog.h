// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name box `GetName`, asked before every work record: "Comment t'appelles-tu?", a text box
// that gives each word of the name a capital as it is typed, "OK" (enabled while there is text)
// and "Cancel". It leaves DialogChoice 1 (OK, PupilName set) or 2 (Cancel); the text box is
// empty each time it opens. In Polish the question's text is shown as a picture under the
// pointer.
#include <QLineEdit>
#include <QWidget>
#include <functional>

class Button;
class CaptionLabel;
class PictureBox;
class PolishHint;
class RoundedShape;

// The text box `Text1`: a lower-case letter typed at the start of the text or after a space
// becomes a capital; Enter is swallowed and reported.
class NameBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent = nullptr);

signals:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class GetNameDialog : public QWidget {
    Q_OBJECT
public:
    explicit GetNameDialog(QWidget* parent = nullptr);

    // Shows the box modally; `whenClosed` runs once it has hidden itself.
    void ask(std::function<void()> whenClosed);

    CaptionLabel* question() const { return label1_; }
    NameBox* text() const { return text1_; }
    Button* okButton() const { return command1_; }
    Button* cancelButton() const { return command2_; }
    PictureBox* namePolish() const { return namePolish_; }
    PolishHint& hint() const { return *hint_; }

protected:
    // Closed by the window system: the same as "Cancel".
    void closeEvent(QCloseEvent* event) override;

private:
    void finish(int choice);

    RoundedShape* shape1_;
    CaptionLabel* label1_;
    PictureBox* picture1_;
    NameBox* text1_;
    Button* command1_;
    Button* command2_;
    PictureBox* namePolish_;
    PolishHint* hint_;
};
