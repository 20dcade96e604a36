// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of Write mode's answer box, without any widget: the word to type, the text the box
// shows and the cursor in it. The box has the fixed length of the word; keys never insert or
// remove characters, they replace the character at the cursor. Every letter still to type shows
// as "?"; spaces, hyphens, apostrophes and full stops are shown from the start and never typed
// over with "?".
//
// Letters are counted by their code in the Windows-1252 code page, as the pupils' keyboards and
// the word tables were made: 65-90 (A-Z), 97-122 (a-z) and 192-255 (the accented letters), upper
// case 65-90 and 192-222, lower case 97-122 and 224-255. Everything else is a non-letter; a
// character that Windows-1252 cannot write at all (an emoji, a Cyrillic letter) is a non-letter
// that never matches the word, so it is refused like a wrong non-letter.
//
// Each operation says what happened, and the dialog acts on it: the beep, or the answer check.
#include <QString>

class AnswerLine {
public:
    enum class Outcome {
        Done,     // the box or its cursor changed (or the key did what it does)
        Beep,     // refused: the dialog beeps
        Ignored,  // nothing happens
        Check,    // the answer is to be checked now
    };

    static constexpr char16_t Unknown = u'?';

    // The character's code in Windows-1252, or -1 when that code page has no such character.
    static int windows1252(char32_t c);
    static bool isLetter(char32_t c);
    static bool isUpper(char32_t c);
    static bool isLower(char32_t c);
    // AnswerMask: every letter of `text` replaced by "?", every non-letter kept.
    static QString mask(const QString& text);

    // A new word: the box shows its mask and the cursor is at 0.
    void setTarget(const QString& target);
    const QString& target() const { return target_; }
    const QString& text() const { return text_; }
    int cursor() const { return cursor_; }
    int length() const { return int(target_.size()); }
    // Whether every position is filled (no "?" left).
    bool complete() const { return !text_.contains(QChar(Unknown)); }

    // Puts `text` in the box as it stands, cut or padded with "?" to the word's length (an answer
    // to be checked as the pupil left it).
    void setText(const QString& text);
    // Puts the cursor at `position`, kept within 0 .. length (a click in the box).
    void moveCursorTo(int position);

    // A character typed in the box.
    Outcome type(char32_t c);
    // Enter: the answer is checked.
    Outcome enter() { return Outcome::Check; }
    Outcome backspace();
    Outcome deleteForward();
    Outcome home();
    Outcome end();
    // Left or Up; Right or Down.
    Outcome left();
    Outcome right();
    // An accent button's character.
    Outcome accent(char32_t c);
    // A help letter: the first "?" takes the letter expected there. Done when a "?" remains (the
    // cursor is then just after the letter given), Check when it was the last one, Ignored when
    // the box had no "?".
    Outcome help();

    // The check of the typed answer against the word: an accepted alternative is replaced by the
    // word it stands for, a capital A-Z is forgiven at the start of a word that begins with a
    // lower-case a-z, and then the box must equal the word exactly (case and accents count).
    // Wrong: every position that differs becomes "?" and the cursor goes to the first of them.
    bool check();
    // The box shows the word.
    void reveal();

private:
    char32_t expectedAt(int position) const { return target_.at(position).unicode(); }
    bool atEnd() const { return cursor_ >= length(); }

    QString target_;
    QString text_;
    int cursor_ = 0;
};
