// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five language buttons with their flags and the language names under them, as the
// language chooser and the Help window's Language page show them, and what choosing one does.
#include <QWidget>
#include <array>

class Button;
class CaptionLabel;

// Choosing a language: InterfaceLanguage = code, the choice is remembered, and the language
// table is applied with `window` showing the hourglass meanwhile.
void chooseLanguage(int code, QWidget* window);

// The content picture of a language's flag ("Flags\English.gif"), by code 0..4.
QString flagPictureName(int code);
// The language's own name ("English", "Français", "Deutsch", "Español", "Polski").
QString languageName(int code);

// The white panel `LanguageBox`: flag buttons `ComEnglish` .. `ComPolish` at y = 240 and the
// labels `LanguageLabel(0)` .. `LanguageLabel(4)` at y = 840. A flag whose picture is missing
// shows the language's name instead. A click on a flag or on the label under it emits chosen().
class LanguageBox : public QWidget {
    Q_OBJECT
public:
    struct Layout {
        std::array<int, 5> labelLeft;   // twips
        std::array<int, 5> labelWidth;  // twips
        int polishFlagWidth;            // twips (the other flags are 615 wide)
    };

    LanguageBox(const Layout& layout, QWidget* parent = nullptr);

    Button* flag(int code) const { return flags_[size_t(code)]; }
    CaptionLabel* label(int code) const { return labels_[size_t(code)]; }

signals:
    void chosen(int code);

private:
    std::array<Button*, 5> flags_{};
    std::array<CaptionLabel*, 5> labels_{};
};
