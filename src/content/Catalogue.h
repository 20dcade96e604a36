// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The topic catalogue: one constant record per topic, built into the program. It says where a
// topic is listed on the index, its captions and tooltip titles, the folder and file names of its
// picture and recordings, which hotspots its page has, how its Sentences mode marks a sentence's
// subject, and the few click rules by which a topic departs from the shared page template.
//
// Names of content files keep the backslash form ("House\House106.wav"), relative to the
// Sounds and Pictures folders; the content resolver maps them onto the file system.
#include "content/ItemRange.h"
#include "content/PageFacts.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace content {

// Topic numbers, equal to the index of the topic's label on the index page.
namespace topic_id {
constexpr int Bathroom = 0, LivingRoom = 1, Kitchen = 2, Bedroom = 3, DiningRoom = 4, Family = 5, Pets = 6, House = 7,
              Jobs1 = 8, Jobs2 = 9, Jobs3 = 10, School = 11, Subjects = 12, Numbers = 13, Shape = 14, Time = 15,
              Seasons = 16, Body = 17, Europe = 18, World = 19, Musical = 20, Leisure = 21, Sport = 22, Shops = 23,
              Town = 24, Clothes = 25, Transport = 26, Zoo = 27, FruitAndVeg = 28, FoodAndDrink = 29, Road = 30,
              Farm = 31, DepStore = 32, Station = 33, Going = 34, Alphabet = 35;
}

// How Sentences mode marks what a sentence is about.
enum class SentenceStyle {
    None,     // no Sentences mode (Alphabet)
    Frames,   // a frame Shape1(n) outlines the subject on the page picture
    Inset,    // a picture per sentence in an inset box over the page
    Special,  // the page's own machinery (Family: persons, tags and frames)
};

// A hotspot that stands for another item in every mode (sound and answer check).
struct ItemAlias {
    int hotspot = 0;
    int item = 0;
};

// The click rules of a topic, as data. A default-constructed ClickRules is the template's
// behaviour: a hotspot's index is its ItemNumber and every click acts.
struct ClickRules {
    // Hotspots whose clicks do nothing in any mode (Europe, World, Farm).
    ItemRanges ignoredHotspots{};
    // Hotspots that stand for another item (Town's church).
    std::vector<ItemAlias> aliases{};
    // Family: ItemNumber = hotspot + personStride * SelectedPerson; 0 where there is no person.
    int personStride = 0;
    // Family: items whose click does nothing in Words mode and is ignored in Quiz mode.
    ItemRanges deadItems{};
    // FoodAndDrink: hotspot clicks act in Words mode only, and only on these items; the
    // exercises answer through boxes of their own.
    std::optional<ItemRange> wordsModeOnlyItems{};
    // Time: item groups for Quiz mode; a click on an item of another group than the question's
    // is ignored and not counted as an attempt. Empty where there are no groups.
    ItemRanges quizGroups{};
    // Body: the hotspot that is visible in Write mode only (entering Words, Quiz or Test hides
    // it); -1 for none.
    int writeModeOnlyHotspot = -1;
    // Shops: in Quiz mode the clicked shop's sign is shown, and a click on a visible sign counts
    // as a click on its shop in every mode.
    bool signsCountAsShops = false;
    // Alphabet: word recordings are numbered item + this offset (the character code), without
    // the word-sound rule's leading zero.
    int wordRecordingOffset = 0;
};

struct TopicRecord {
    int id = -1;
    QString formName;  // "Bathroom", "House", ...

    // Index placement: column 0 "La maison et la famille", 1 "L'éducation et les loisirs",
    // 2 "On sort"; row counted from 1 at the top of the column.
    int indexColumn = 0;
    int indexRow = 0;
    QString indexCaption;   // the index label's text, also the topic's title on the work record
    QString windowCaption;  // the page window's caption

    // Index tooltips by interface language, with their spaces. In French every tooltip is empty.
    // titlePolish is empty when polishHint: the index shows the Polish title as a picture.
    QString titleEnglish, titleGerman, titleSpanish, titlePolish;
    bool polishHint = false;

    QString contentFolder;      // sub-folder under both Pictures and Sounds
    QString soundPrefix;        // first part of every recording name of the topic
    QString welcomeSound;       // played when the topic is opened from the index
    QString wordSoundStem;      // leading part of the word recording names ("House\House1")
    QString sentenceSoundStem;  // leading part of the sentence recording names; "" for none
    QString backgroundPicture;  // the page picture; "" for none

    std::vector<int> hotspotItems;  // the ItemNumbers with a hotspot ClickFrame(n), ascending

    SentenceStyle sentenceStyle = SentenceStyle::None;
    QString sentencePictureStem, sentencePictureExt;  // Inset only: "Pets\pets" + s + ".gif"
    std::vector<int> sentenceSequence;                // the sentences Sentences mode steps through

    int soundDelayMs = 0;   // from showing a sentence's text to starting its recording
    int dialogDelayMs = 0;  // from starting the recording to offering Next, Repeat and End

    ClickRules clickRules;
};

// The record of topic 0..35.
const TopicRecord& topic(int topicId);
const std::array<TopicRecord, TopicCount>& topics();
bool hasHotspot(int topicId, int hotspot);

}  // namespace content
