// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seasons page: headings over its four groups ("Les mois:", "Les jours:", "La date:",
// "Les saisons:") with their tooltips in the interface language; in Polish the months heading
// shows its translation as a picture near the pointer.
#include <array>

#include "topic/PageBehaviour.h"
#include "topic/PageListeners.h"

class CaptionLabel;
class PictureBox;
class PolishHint;

namespace special {

class SeasonsPage final : public PageBehaviour, public PageLifeListener {
public:
    static constexpr int HintDelayMs = 700;
    static constexpr int HintBelowPointer = 315;  // twips

    explicit SeasonsPage(TopicPage& page);

    CaptionLabel* heading(int k) const { return headings_.at(size_t(k - 1)); }  // Label1..Label4
    PictureBox* monthsPolish() const { return monthsPolish_; }

    void tooltipsApplied(TopicPage&, int interfaceLanguage) override;

private:
    std::array<CaptionLabel*, 4> headings_{};
    PictureBox* monthsPolish_ = nullptr;
    PolishHint* hint_ = nullptr;
};

}  // namespace special
