// SPDX-License-Identifier: GPL-3.0-or-later
// The per-page values of the topic page template, one row per topic. The rows are assembled once
// from the tables below: highlights, the sentence and question labels, and the pages whose other
// details differ.
#include "content/PageVariants.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <optional>

#include "content/Catalogue.h"
#include "content/Vocabulary.h"

namespace variants {

namespace {

using content::ItemRanges;
using content::R;
namespace id = content::topic_id;

// The three inset boxes and the sentence picture inside each.
constexpr InsetBox SmallBox{3615, 2655, 360, 240, 2880, 2100};
// Fields follow InsetBox order: the box's width and height, then the sentence picture's left, top,
// width and height inside it.
constexpr InsetBox LargeBox{4350, 3210, 120, 120, 4080, 2940};
constexpr InsetBox PetsBox{4020, 2970, 120, 120, 3750, 2700};

// One topic's three highlight lists, copied as they stand into PageVariant::frames, arrows and
// none by buildVariants.
struct HighlightRow {
    int id;
    ItemRanges frames, arrows, none;
};

// clang-format off
const HighlightRow highlightRows[] = {
    {id::Bathroom, {10, R(19, 24), R(26, 32), R(36, 38), R(40, 42)}, {R(0, 2), R(5, 9), 11, R(13, 15), 17, 33, 39}, {3, 4, 12, 16, 18, 25, 34, 35}},
    {id::LivingRoom, {R(6, 20), R(23, 30)}, {R(0, 5), 21, 22}, {}},
    {id::Kitchen, {7, 8, R(12, 14), 18, 19, R(22, 27), 29, 31, R(33, 36)}, {R(0, 6), R(9, 11), R(15, 17), 20, 21, 28}, {30, 32}},
    {id::Bedroom, {7, R(9, 17), R(19, 31)}, {R(0, 6), 8, 18}, {}},
    {id::DiningRoom, {R(6, 10), 13, 14, R(16, 30), 32}, {R(2, 5), 11, 12, 15, 31}, {}},
    {id::Family, {R(0, 14)}, {}, {}},
    {id::Pets, {R(0, 20)}, {}, {}},
    {id::House, {R(6, 8), 10, R(12, 15), 19, 21, R(26, 31), R(33, 36)}, {R(0, 4), R(16, 18), 20, R(22, 25), 32}, {5, 9, 11}},
    {id::Jobs1, {R(0, 9), R(11, 19)}, {}, {}},
    {id::Jobs2, {R(0, 14), R(16, 18)}, {}, {}},
    {id::Jobs3, {R(0, 6), R(8, 18)}, {}, {}},
    {id::School, {R(4, 9), R(13, 16), R(22, 28), 31}, {0, 2, 3, R(17, 19), 21, 29, 30}, {1, R(10, 12), 20}},
    {id::Subjects, {R(0, 18)}, {}, {}},
    {id::Numbers, {R(0, 53)}, {}, {}},
    {id::Shape, {R(0, 23)}, {}, {}},
    {id::Time, {R(0, 19)}, {}, {}},
    {id::Seasons, {R(0, 32)}, {}, {}},
    {id::Body, {}, {R(0, 31)}, {}},
    {id::Europe, {}, {R(0, 34)}, {}},
    {id::World, {}, {R(4, 34)}, {}},
    {id::Musical, {R(0, 23)}, {}, {}},
    {id::Leisure, {R(0, 24)}, {}, {}},
    {id::Sport, {R(0, 29)}, {}, {}},
    {id::Shops, {R(0, 3), R(5, 10), 12, 13, 15, R(18, 22)}, {}, {}},
    {id::Town, {5, 6, R(14, 21), 23}, {R(0, 4), R(7, 13), 22, R(24, 26)}, {}},
    {id::Clothes, {R(0, 10), R(12, 40)}, {}, {}},
    {id::Transport, {R(0, 11), 13, R(15, 22)}, {}, {}},
    {id::Zoo, {R(0, 25)}, {}, {}},
    {id::FruitAndVeg, {R(0, 30)}, {}, {}},
    {id::FoodAndDrink, {R(0, 35)}, {}, {}},
    {id::Road, {R(0, 36), 39}, {}, {}},
    {id::Farm, {R(2, 4), R(6, 8), R(10, 12), 15, 16, R(19, 23), 25, 26}, {0, 1, 5, 9, 13, 14, 17, 18, 24, R(27, 29)}, {}},
    {id::DepStore, {R(0, 23)}, {}, {}},
    {id::Station, {R(0, 22)}, {}, {}},
    {id::Going, {R(0, 16)}, {}, {}},
    {id::Alphabet, {R(0, 25)}, {}, {}},
};
// clang-format on

constexpr auto Frames = SentenceLabel::AboveFrame;
// Short names for the placements, used only in the labelRows table.
constexpr auto Under = SentenceLabel::UnderInset;
constexpr auto Window = SentenceLabel::WindowCentred;

// The sentence label (its Top on inset pages, its distance above the frame on frame pages) and
// the question label's Top in Quiz and in Test mode.
struct LabelRow {
    int id;
    SentenceLabel placement;
    // Left as {} on frame pages and on Family, so InsetBox::exists() is false there because the
    // width stays 0.
    InsetBox inset;
    // Read as frameLabelGap when the placement is AboveFrame and as sentenceLabelTop otherwise:
    // Bathroom's 420 becomes a gap, Jobs1's 6000 a Top.
    int labelTopOrGap;
    int quizLabelTop;
    int testLabelTop;
};

// clang-format off
const LabelRow labelRows[] = {
    {id::Bathroom, Frames, {}, 420, 8700, 8700},
    {id::LivingRoom, Frames, {}, 420, 8610, 8610},
    {id::Kitchen, Frames, {}, 420, 8610, 8610},
    {id::Bedroom, Frames, {}, 420, 8700, 8700},
    {id::DiningRoom, Frames, {}, 420, 8610, 8610},
    // Family's own machinery moves the label; the text is centred on the page.
    {id::Family, Window, {}, 5100, 8610, 8610},
    {id::Pets, Window, PetsBox, 5700, 8610, 8610},
    {id::House, Frames, {}, 480, 8760, 8760},
    {id::Jobs1, Under, LargeBox, 6000, 8610, 8610},
    {id::Jobs2, Window, LargeBox, 6000, 8610, 8610},
    {id::Jobs3, Window, LargeBox, 6000, 8610, 8610},
    {id::School, Frames, {}, 420, 8700, 8700},
    {id::Subjects, Under, LargeBox, 6000, 8610, 8610},
    {id::Numbers, Under, SmallBox, 5600, 8610, 8610},
    {id::Shape, Under, SmallBox, 5600, 8610, 8610},
    {id::Time, Under, SmallBox, 5600, 8160, 8160},
    {id::Seasons, Under, SmallBox, 5600, 8160, 8160},
    {id::Body, Under, SmallBox, 6000, 8610, 8610},
    {id::Europe, Under, SmallBox, 6000, 1400, 1400},
    {id::World, Under, SmallBox, 6000, 8540, 8540},
    {id::Musical, Under, SmallBox, 6000, 8610, 8610},
    {id::Leisure, Under, LargeBox, 6000, 8670, 8670},
    {id::Sport, Under, SmallBox, 6000, 8640, 8640},
    {id::Shops, Frames, {}, 420, 8790, 8880},
    {id::Town, Frames, {}, 420, 8640, 8640},
    {id::Clothes, Under, LargeBox, 6000, 8610, 8610},
    {id::Transport, Under, SmallBox, 5760, 8610, 8610},
    {id::Zoo, Under, SmallBox, 5600, 8610, 8610},
    {id::FruitAndVeg, Under, SmallBox, 5600, 8610, 8610},
    {id::FoodAndDrink, Under, SmallBox, 5760, 8760, 8760},
    {id::Road, Frames, {}, 420, 8700, 8700},
    {id::Farm, Under, SmallBox, 5600, 8760, 8760},
    {id::DepStore, Frames, {}, 480, 8760, 8760},
    {id::Station, Under, SmallBox, 5760, 8610, 8610},
    {id::Going, Frames, {}, 420, 8610, 8760},
    // Alphabet has no Sentences mode.
    {id::Alphabet, Frames, {}, 420, 8760, 8760},
};
// clang-format on

// The right edge that the sentence label of frame pages keeps to.
constexpr int FrameRightEdge = 13890;

// Starts from default PageVariant rows, then applies the highlight table, the label table and the
// hand-set differences in that order; a topic missing from a table keeps the PageVariant defaults
// for those fields.
std::array<PageVariant, content::TopicCount> buildVariants() {
    std::array<PageVariant, content::TopicCount> rows;
    // Every row gets its topic index, including any that no table names, so only the out-of-range
    // row in pageVariant keeps topicId -1.
    for (int t = 0; t < content::TopicCount; ++t) rows[size_t(t)].topicId = t;

    for (const HighlightRow& h : highlightRows) {
        // at() throws std::out_of_range for an id outside 0..35 instead of writing past the array.
        PageVariant& v = rows.at(size_t(h.id));
        v.frames = h.frames;
        v.arrows = h.arrows;
        v.none = h.none;
    }
    for (const LabelRow& l : labelRows) {
        // The same at() check as the highlight rows.
        PageVariant& v = rows.at(size_t(l.id));
        v.sentenceLabel = l.placement;
        v.inset = l.inset;
        // Only frame pages get the fixed right clamp here; inset and window pages keep
        // sentenceRightEdge 0 (no clamp) unless a line below sets one.
        if (l.placement == SentenceLabel::AboveFrame) {
            v.frameLabelGap = l.labelTopOrGap;
            v.sentenceRightEdge = FrameRightEdge;
        } else {
            // On frame pages sentenceLabelTop stays 0, and on the other pages frameLabelGap keeps
            // its default 420.
            v.sentenceLabelTop = l.labelTopOrGap;
        }
        v.quizLabelTop = l.quizLabelTop;
        v.testLabelTop = l.testLabelTop;
    }

    // Sentence runs.
    rows[id::DiningRoom].frameLeftClamp = false;
    // These settings run after the tables and so override them: Numbers, an UnderInset page, takes
    // the frame pages' right edge 13890.
    rows[id::Numbers].sentenceRightEdge = FrameRightEdge;
    // Town and Shops are Frames rows, so their 13890 from the label loop is replaced by 13905;
    // moving these lines above the loop would lose that.
    rows[id::Town].sentenceRightEdge = 13905;
    rows[id::Shops].sentenceRightEdge = 13905;
    // Shops' sentence 2 gets Top 1260 instead of the frame-relative position.
    rows[id::Shops].fixedLabelTops = {{2, 1260}};
    rows[id::Town].framelessSentences = {7};
    // Each picture is paired with one sentence, and overlayShownWith needs both name and sentence
    // to match: House shows Picture2 only with sentence 0, Picture3 with 1, Picture4 with 3.
    rows[id::House].overlays = {
        {QStringLiteral("Picture2"), 0}, {QStringLiteral("Picture3"), 1}, {QStringLiteral("Picture4"), 3}};
    // Town's Picture2 goes with sentence 7, the sentence whose frame is hidden.
    rows[id::Town].overlays = {
        {QStringLiteral("Picture3"), 0}, {QStringLiteral("Picture4"), 1}, {QStringLiteral("Picture2"), 7}};
    // Family: the label moves with the person in focus (persons 0, 1, 2 from sentences 0, 2, 5).
    rows[id::Family].fixedLabelTops = {{0, 5100}, {1, 5100}, {2, 2400}, {3, 2400},
                                       {4, 2400}, {5, 5100}, {6, 5100}, {7, 5100}};

    // Button bar, marker and label.
    rows[id::Europe].verticalButtonBar = true;
    rows[id::Europe].markerInWriteMode = true;
    rows[id::Town].markerInWriteMode = true;
    // 0x00FFFFFF in the &H00BBGGRR form is white, replacing the default 0x00E0FFFF.
    rows[id::DepStore].labelBackgroundBgr = 0x00FFFFFF;
    // Europe's word label stops at 11130 instead of 13890, with the button column standing at the
    // right edge.
    rows[id::Europe].wordLabelRightEdge = 11130;
    for (int t : {id::Numbers, id::Leisure, id::Road, id::Time, id::Going, id::Alphabet})
        rows[size_t(t)].hasSoundTimer7 = true;

    // Words mode.
    rows[id::Time].fullStopItems = {R(0, 9)};
    rows[id::Time].labelForEmptyWord = true;
    rows[id::Farm].hoverWithoutLabel = {30, 31};
    rows[id::Alphabet].hoverShowsNothing = true;
    rows[id::Numbers].captionedHotspots = true;
    rows[id::Alphabet].captionedHotspots = true;
    // The song in the Write button's place has its marker like every other mode.
    rows[id::Alphabet].markerInWriteMode = true;
    // Alphabet and FoodAndDrink use fixed delays of 20 and 100; every other topic keeps 0, which
    // picks 20 or 200 by the label.
    rows[id::Alphabet].fixedWordSoundDelay = 20;
    rows[id::Alphabet].clickLeavesLabelTimer = true;
    rows[id::FoodAndDrink].fixedWordSoundDelay = 100;
    return rows;
}

}  // namespace

// The table is built on the first call only, through a function-local static, and every later call
// returns a reference into it.
const PageVariant& pageVariant(int topicId) {
    static const std::array<PageVariant, content::TopicCount> rows = buildVariants();
    // The assert stops debug builds; otherwise an out-of-range id gets a shared default row with
    // topicId -1 and empty lists.
    Q_ASSERT(topicId >= 0 && topicId < content::TopicCount);
    if (topicId < 0 || topicId >= content::TopicCount) {
        static const PageVariant none;
        return none;
    }
    return rows[size_t(topicId)];
}

// The lists are checked in the order none, arrows, frames, so the first list holding the item
// decides. Bathroom item 3 (in none) gives None, item 0 gives Arrow, item 10 gives Frame; World
// item 0 is in no list and gives None.
Highlight highlightOf(const PageVariant& variant, int item) {
    if (content::containsItem(variant.none, item)) return Highlight::None;
    if (content::containsItem(variant.arrows, item)) return Highlight::Arrow;
    if (content::containsItem(variant.frames, item)) return Highlight::Frame;
    return Highlight::None;
}

// Both name and sentence must match one entry: on Town, "Picture2" with sentence 7 gives true and
// with sentence 0 gives false.
bool overlayShownWith(const PageVariant& variant, const QString& name, int sentence) {
    return std::any_of(variant.overlays.begin(), variant.overlays.end(),
                       [&](const Overlay& o) { return o.name == name && o.sentence == sentence; });
}

// Ignores the sentence; a page with no overlays always gives false.
bool hasOverlay(const PageVariant& variant, const QString& name) {
    return std::any_of(variant.overlays.begin(), variant.overlays.end(),
                       [&](const Overlay& o) { return o.name == name; });
}

// The list is rebuilt on every call; isOwnControl keeps one copy per topic.
std::vector<QString> ownControlNames(int topicId) {
    std::vector<QString> names;
    // Appends "name(n)" for each n from first to last inclusive: indexed("PersonLabel", 0, 2)
    // gives PersonLabel(0), PersonLabel(1) and PersonLabel(2).
    auto indexed = [&](const char* name, int first, int last) {
        for (int n = first; n <= last; ++n) names.push_back(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(n));
    };
    switch (topicId) {
        case id::Family:
            names.push_back(QStringLiteral("Chooser"));
            indexed("PersonLabel", 0, 2);
            indexed("Image1", 0, 3);
            indexed("SentenceLabel", 0, 6);
            break;
        case id::FoodAndDrink:
            // 36 answer boxes, QuizFrame(0) to QuizFrame(35).
            indexed("QuizFrame", 0, 35);
            names.push_back(QStringLiteral("Picture5"));
            break;
        case id::Shops:
            // Only the Shops hotspot items for which shopSign returns true get a Label1(n) name.
            for (int n : content::topic(id::Shops).hotspotItems) {
                if (content::shopSign(n)) names.push_back(QStringLiteral("Label1(%1)").arg(n));
            }
            break;
        case id::Seasons:
            // Plain Label1 to Label4, with no index in brackets.
            for (int k = 1; k <= 4; ++k) names.push_back(QStringLiteral("Label%1").arg(k));
            break;
        default:
            break;
    }
    return names;
}

bool isOwnControl(int topicId, const QString& name) {
    if (topicId < 0 || topicId >= content::TopicCount) return false;
    // Asked once for every control a layout places: the names are spelt out once per topic.
    static std::array<std::optional<std::vector<QString>>, content::TopicCount> known;
    std::optional<std::vector<QString>>& names = known[size_t(topicId)];
    if (!names) names = ownControlNames(topicId);
    // QString equality is case-sensitive, so "label1" does not match "Label1".
    return std::find(names->begin(), names->end(), name) != names->end();
}

}  // namespace variants
