// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/AnswerLine.h"

#include <algorithm>

namespace {

// Windows-1252 places these characters at codes 128-159 (five of those codes are unused); its
// other codes are those of Latin-1.
constexpr char32_t Windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Words the pupils often type for a word of the exercises, each with the length of the word it
// stands for, so that it fits the box.
struct Alternative {
    const char16_t* typed;
    const char16_t* word;
};
const Alternative AcceptedAlternatives[] = {
    {u"figure", u"visage"},
    {u"docteur", u"médecin"},
    {u"complet", u"costume"},
    {u"pendule", u"horloge"},
    {u"office de tourisme", u"office du tourisme"},
};

// Case partners within Windows-1252: the letters of 97-122 and 224-254 are those of 65-90 and
// 192-222 moved up by 32, except the signs × (215) and ÷ (247); ß and ÿ have no partner there.
char32_t toUpper(char32_t c) {
    if ((c >= 97 && c <= 122) || (c >= 224 && c <= 254 && c != 247)) return c - 32;
    return c;
}
char32_t toLower(char32_t c) {
    if ((c >= 65 && c <= 90) || (c >= 192 && c <= 222 && c != 215)) return c + 32;
    return c;
}

QChar qchar(char32_t c) { return QChar(char16_t(c)); }

}  // namespace

int AnswerLine::windows1252(char32_t c) {
    if (c < 128 || (c >= 160 && c <= 255)) return int(c);
    for (int i = 0; i < 32; ++i) {
        if (Windows1252High[i] != 0 && Windows1252High[i] == c) return 128 + i;
    }
    return -1;
}

bool AnswerLine::isUpper(char32_t c) {
    const int code = windows1252(c);
    return (code >= 65 && code <= 90) || (code >= 192 && code <= 222);
}

bool AnswerLine::isLower(char32_t c) {
    const int code = windows1252(c);
    return (code >= 97 && code <= 122) || (code >= 224 && code <= 255);
}

bool AnswerLine::isLetter(char32_t c) { return isUpper(c) || isLower(c) || windows1252(c) == 223; }

QString AnswerLine::mask(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (isLetter(c.unicode())) c = QChar(Unknown);
    }
    return out;
}

void AnswerLine::setTarget(const QString& target) {
    target_ = target;
    text_ = mask(target);
    cursor_ = 0;
}

void AnswerLine::setText(const QString& text) {
    text_ = text.left(length());
    while (text_.size() < length()) text_ += QChar(Unknown);
    moveCursorTo(cursor_);
}

void AnswerLine::moveCursorTo(int position) { cursor_ = std::clamp(position, 0, length()); }

AnswerLine::Outcome AnswerLine::type(char32_t c) {
    if (atEnd()) return Outcome::Ignored;
    const char32_t expected = expectedAt(cursor_);
    if (!isLetter(c)) {
        // A space, hyphen, apostrophe or full stop is typed in its own place only.
        if (c != expected) return Outcome::Beep;
        text_[cursor_] = qchar(c);
    } else if (isLetter(expected)) {
        // A letter takes the case of the letter expected there.
        if (isUpper(expected) && isLower(c)) c = toUpper(c);
        if (isLower(expected) && isUpper(c)) c = toLower(c);
        text_[cursor_] = qchar(c);
    }
    // A letter where a non-letter stands only steps over it.
    ++cursor_;
    return Outcome::Done;
}

AnswerLine::Outcome AnswerLine::backspace() {
    if (cursor_ == 0) return Outcome::Beep;
    --cursor_;
    if (isLetter(expectedAt(cursor_))) text_[cursor_] = QChar(Unknown);
    return Outcome::Done;
}

AnswerLine::Outcome AnswerLine::deleteForward() {
    if (atEnd()) return Outcome::Beep;
    if (isLetter(expectedAt(cursor_))) text_[cursor_] = QChar(Unknown);
    ++cursor_;
    return Outcome::Done;
}

AnswerLine::Outcome AnswerLine::home() {
    cursor_ = 0;
    return Outcome::Done;
}

AnswerLine::Outcome AnswerLine::end() {
    cursor_ = length();
    return Outcome::Done;
}

AnswerLine::Outcome AnswerLine::left() {
    if (cursor_ == 0) return Outcome::Ignored;
    --cursor_;
    return Outcome::Done;
}

AnswerLine::Outcome AnswerLine::right() {
    if (atEnd()) return Outcome::Ignored;
    ++cursor_;
    return Outcome::Done;
}

AnswerLine::Outcome AnswerLine::accent(char32_t c) {
    if (atEnd()) return Outcome::Ignored;
    // The accent buttons refuse the places of a space, hyphen, apostrophe or full stop (codes up
    // to 64 and 91 to 96); the cursor moves on either way.
    const int expected = windows1252(expectedAt(cursor_));
    const bool refused = expected <= 64 || (expected >= 91 && expected <= 96);
    if (!refused) text_[cursor_] = qchar(c);
    ++cursor_;
    return refused ? Outcome::Beep : Outcome::Done;
}

AnswerLine::Outcome AnswerLine::help() {
    const qsizetype position = text_.indexOf(QChar(Unknown));
    if (position < 0) return Outcome::Ignored;
    text_[position] = target_.at(position);
    if (complete()) return Outcome::Check;
    cursor_ = int(position) + 1;
    return Outcome::Done;
}

bool AnswerLine::check() {
    for (const Alternative& alternative : AcceptedAlternatives) {
        if (text_ == QStringView(alternative.typed) && target_ == QStringView(alternative.word)) {
            text_ = QString::fromUtf16(alternative.word);
        }
    }
    const auto isAsciiUpper = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    const auto isAsciiLower = [](QChar c) { return c >= u'a' && c <= u'z'; };
    if (!text_.isEmpty() && isAsciiUpper(text_.at(0)) && isAsciiLower(target_.at(0))) {
        text_[0] = text_.at(0).toLower();
    }
    if (text_ == target_) return true;
    for (int p = 0; p < length(); ++p) {
        if (text_.at(p) != target_.at(p)) text_[p] = QChar(Unknown);
    }
    cursor_ = int(text_.indexOf(QChar(Unknown)));
    return false;
}

void AnswerLine::reveal() {
    text_ = target_;
    cursor_ = 0;
}
