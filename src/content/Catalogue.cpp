// SPDX-License-Identifier: GPL-3.0-or-later
// The topic catalogue: one record per topic, assembled once from the tables below. Each table
// has one row per topic, in topic order; texts keep their leading, trailing and doubled spaces.
#include "content/Catalogue.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace content {

namespace {

// A title that the index shows as a Polish picture instead of a text tooltip.
constexpr const char16_t* PolishHint = nullptr;
// No such file.
constexpr const char16_t* None = nullptr;

// Where the topic is listed on the index, and its captions.
struct PlacementRow {
    // Each table's id picks the record slot through records.at(id), so it must lie in 0 to
    // TopicCount - 1, or buildCatalogue throws std::out_of_range. A duplicate id overwrites the
    // earlier row's fields, and an id no row names keeps a default-constructed record.
    int id;
    // Copied into TopicRecord::formName. It is not always the same as the content folder or the
    // sound prefix in fileRows: LivingRoom uses "Living" and Musical uses "Music".
    const char16_t* form;
    // Position on the index. In this table the columns run from 0 to 2 and the rows start at 1.
    // The row numbers do not follow the topic ids, so for example House is row 1 of column 0.
    int indexColumn;
    int indexRow;
    // The caption and the window caption are separate strings, and each is kept exactly as
    // written. Seasons has runs of spaces in its index caption that its window caption does not
    // repeat.
    const char16_t* indexCaption;
    // The window caption is the index caption with a fixed program-name prefix. It is stored
    // whole, not built at run time, so a change to one caption does not carry over to the other.
    const char16_t* windowCaption;
};

// clang-format off
constexpr PlacementRow placementRows[TopicCount] = {
    {0, u"Bathroom", 0, 6, u"La salle de bains", u"Parlavista - La salle de bains"},
    {1, u"LivingRoom", 0, 2, u"La salle de séjour", u"Parlavista - La salle de séjour"},
    {2, u"Kitchen", 0, 3, u"La cuisine", u"Parlavista - La cuisine"},
    {3, u"Bedroom", 0, 5, u"La chambre", u"Parlavista - La chambre"},
    {4, u"DiningRoom", 0, 4, u"La salle à manger", u"Parlavista - La salle à manger"},
    {5, u"Family", 0, 7, u"La famille", u"Parlavista - La famille"},
    {6, u"Pets", 0, 8, u"Les animaux familiers", u"Parlavista - Les animaux familiers"},
    {7, u"House", 0, 1, u"La maison et le jardin", u"Parlavista - La maison et le jardin"},
    {8, u"Jobs1", 0, 9, u"Les métiers 1", u"Parlavista - Les métiers 1"},
    {9, u"Jobs2", 0, 10, u"Les métiers 2", u"Parlavista - Les métiers 2"},
    {10, u"Jobs3", 0, 11, u"Les métiers 3", u"Parlavista - Les métiers 3"},
    {11, u"School", 1, 1, u"La salle de classe", u"Parlavista - La salle de classe"},
    {12, u"Subjects", 1, 2, u"Les matières scolaires", u"Parlavista - Les matières scolaires"},
    {13, u"Numbers", 1, 3, u"Les nombres", u"Parlavista - Les nombres"},
    {14, u"Shape", 1, 5, u"Les formes et les couleurs", u"Parlavista - Les formes et les couleurs"},
    {15, u"Time", 1, 6, u"L'heure et le temps", u"Parlavista - L'heure et le temps"},
    {16, u"Seasons", 1, 7, u"    Les saisons, les mois,   les jours et les dates", u"Parlavista -     Les saisons, les mois, les jours et les dates"},
    {17, u"Body", 1, 8, u"Le corps humain", u"Parlavista - Le corps humain"},
    {18, u"Europe", 1, 9, u"L'Europe", u"Parlavista - L'Europe"},
    {19, u"World", 1, 10, u"Le monde", u"Parlavista - Le monde"},
    {20, u"Musical", 1, 11, u"La musique", u"Parlavista - La musique"},
    {21, u"Leisure", 1, 12, u"Le temps libre", u"Parlavista - Le temps libre"},
    {22, u"Sport", 1, 13, u"Les Sports", u"Parlavista - Les Sports"},
    {23, u"Shops", 2, 2, u"Les magasins", u"Parlavista - Les magasins"},
    {24, u"Town", 2, 1, u"En ville", u"Parlavista - En ville"},
    {25, u"Clothes", 2, 4, u"Le magasin de vêtements", u"Parlavista - Le magasin de vêtements"},
    {26, u"Transport", 2, 7, u"Les transports", u"Parlavista - Les transports"},
    {27, u"Zoo", 2, 12, u"Le zoo", u"Parlavista - Le zoo"},
    {28, u"FruitAndVeg", 2, 5, u"Les fruits et les légumes", u"Parlavista - Les fruits et les légumes"},
    {29, u"FoodAndDrink", 2, 6, u"Le restaurant", u"Parlavista - Le restaurant"},
    {30, u"Road", 2, 10, u"Sur la route", u"Parlavista - Sur la route"},
    {31, u"Farm", 2, 11, u"A la ferme", u"Parlavista - A la ferme"},
    {32, u"DepStore", 2, 3, u"Le grand magasin", u"Parlavista - Le grand magasin"},
    {33, u"Station", 2, 8, u"La gare", u"Parlavista - La gare"},
    {34, u"Going", 2, 9, u"Où aller?", u"Parlavista - Où aller?"},
    {35, u"Alphabet", 1, 4, u"L'alphabet", u"Parlavista - L'alphabet"},
};
// clang-format on

// Index tooltips in English, German, Spanish and Polish.
struct TitleRow {
    // The topic whose record receives these tooltips. Every text below carries one leading and one
    // trailing space, and those spaces are part of the stored title.
    int id;
    const char16_t* english;
    const char16_t* german;
    const char16_t* spanish;
    // A null pointer here sets TopicRecord::polishHint and leaves titlePolish as a null QString.
    // The three Jobs topics share one Polish text.
    const char16_t* polish;  // PolishHint: shown as a picture
};

// clang-format off
constexpr TitleRow titleRows[TopicCount] = {
    {0, u" The Bathroom ", u" Das Badezimmer ", u" El baño ", PolishHint},
    {1, u" The Living Room ", u" Das Wohnzimmer ", u" El living ", u" Pokój dzienny "},
    {2, u" The Kitchen ", u" Die Küche ", u" La cocina ", u" Kuchnia "},
    {3, u" The Bedroom ", u" Das Schlafzimmer ", u" El dormitorio ", u" Sypialnia "},
    {4, u" The Dining Room ", u" Das Esszimmer ", u" El comedor ", u" Jadalnia "},
    {5, u" The Family ", u" Die Familie ", u" La familia ", u" Rodzina "},
    {6, u" Pets ", u" Haustiere ", u" Las mascotas ", PolishHint},
    {7, u" House and Garden ", u" Haus und Garten ", u" La casa y el jardín ", u" Dom i Ogród "},
    {8, u" Jobs 1 ", u" Berufe 1 ", u" Ocupaciones 1 ", u" Zawody "},
    {9, u" Jobs 2 ", u" Berufe 2 ", u" Ocupaciones 2 ", u" Zawody "},
    {10, u" Jobs 3 ", u" Berufe 3 ", u" Ocupaciones 3 ", u" Zawody "},
    {11, u" The Classroom ", u" Das Klassenzimmer ", u" El salón de clase ", u" Klasa szkolna "},
    {12, u" School Subjects ", u" Die Schulfächer ", u" Asignaturas ", u" Przedmiot szkolny "},
    {13, u" Numbers ", u" Die Nummern ", u" Números ", u" Liczby "},
    {14, u" Shapes and Colours ", u" Formen und Farben ", u" Formas y colores ", PolishHint},
    {15, u" Time and Weather ", u" Die Uhrzeit und das Wetter ", u" La hora y el tiempo ", u" Czas i pogoda "},
    {16, u" Seasons, Months,  Days and Dates ", u" Die Jahreszeiten, die Monate, die Tage und die Daten ", u" Las estaciones, los meses, los días y las fechas ", PolishHint},
    {17, u" The Body ", u" Der Körper ", u" El cuerpo humano ", PolishHint},
    {18, u" Europe ", u" Europa ", u" Europa ", u" Europa "},
    {19, u" The World ", u" Die Welt ", u" El mundo ", PolishHint},
    {20, u" Music ", u" Musik ", u" La música ", u" Muzyka "},
    {21, u" Hobbies ", u" Freizeit ", u" Tiempo libre ", u" Wolny czas "},
    {22, u" Sports ", u" Sport ", u" Deportes ", u" Sport "},
    {23, u" The Shops ", u" Die Geschäfte ", u" Las tiendas ", u" Sklepy "},
    {24, u" In Town ", u" In der Stadt ", u" En la ciudad ", PolishHint},
    {25, u" The Clothes Shop ", u" Das Kleidergeschäft ", u" La tienda de ropa ", PolishHint},
    {26, u" Transport ", u" Verkehrsmittel ", u" El transporte ", u" Transport "},
    {27, u" The Zoo ", u" Der Zoo ", u" El zoológico ", u" Zoo "},
    {28, u" Fruit and Vegetables ", u" Obst und Gemüse ", u" Fruta y verduras ", u" Warzywa i owoce "},
    {29, u" The Restaurant ", u" Das Restaurant ", u" El restaurante ", u" Restauracja "},
    {30, u" On the Road ", u" Unterwegs ", u" En camino ", u" Na drodze "},
    {31, u" On the Farm ", u" Auf dem Bauernhof ", u" La granja ", u" Na roli "},
    {32, u" The Department Store ", u" Das Kaufhaus ", u" Grandes almacenes ", u" Dom towarowy "},
    {33, u" The Railway Station ", u" Der Bahnhof ", u" La estación de ferrocarril ", u" Stacja kolejowa "},
    {34, u" Which way? ", u" Wohin? ", u" ¿A donde? ", u" Przyimki "},
    {35, u" The Alphabet ", u" Das Alphabet ", u" El alfabeto ", u" Alfabet "},
};
// clang-format on

// Content folder, recording prefix, welcome recording, word- and sentence-recording stems and the
// page picture, all relative to the Sounds or Pictures folder.
struct FileRow {
    // The topic whose record receives these file names. All the paths use backslash separators and
    // are relative to the Sounds or Pictures folder, not to the content folder.
    int id;
    const char16_t* folder;
    const char16_t* soundPrefix;
    // The full file name of the welcome recording, with its extension, unlike the two stems that
    // follow.
    const char16_t* welcomeSound;
    // The start of a word recording's file name, from which the rest of the name is built.
    // Alphabet's stem has no trailing digit, unlike every other topic's.
    const char16_t* wordSoundStem;
    // A null value gives a null sentenceSoundStem. Among the rows shown, only Alphabet has none,
    // and its page row also has SentenceStyle::None and an empty sequence.
    const char16_t* sentenceSoundStem;  // None: no Sentences mode
    // A null value leaves backgroundPicture empty. Among the rows shown, Numbers and Alphabet have
    // no picture.
    const char16_t* backgroundPicture;  // None: the page shows its colour only
};

// clang-format off
constexpr FileRow fileRows[TopicCount] = {
    {0, u"Bathroom", u"Bath", u"Bathroom\\Bath001.wav", u"Bathroom\\Bath1", u"Bathroom\\Bath20", u"Bathroom\\Background.bmp"},
    {1, u"Living", u"Living", u"Living\\Living001.wav", u"Living\\Living1", u"Living\\Living20", u"Living\\Background.jpg"},
    {2, u"Kitchen", u"Kitchen", u"Kitchen\\Kitchen001.wav", u"Kitchen\\Kitchen1", u"Kitchen\\Kitchen20", u"Kitchen\\Background.jpg"},
    {3, u"Bedroom", u"Bedroom", u"Bedroom\\Bedroom001.wav", u"Bedroom\\Bedroom1", u"Bedroom\\Bedroom20", u"Bedroom\\Background.jpg"},
    {4, u"DiningRoom", u"DiningRoom", u"DiningRoom\\DiningRoom001.wav", u"DiningRoom\\DiningRoom1", u"DiningRoom\\DiningRoom20", u"DiningRoom\\Background.bmp"},
    {5, u"Family", u"Family", u"Family\\Family001.wav", u"Family\\Family1", u"Family\\Family20", u"Family\\Background.bmp"},
    {6, u"Pets", u"Pets", u"Pets\\Pets001.wav", u"Pets\\Pets1", u"Pets\\Pets20", u"Pets\\Background.bmp"},
    {7, u"House", u"House", u"House\\House001.wav", u"House\\House1", u"House\\House20", u"House\\Background.jpg"},
    {8, u"Jobs1", u"Jobs1", u"Jobs1\\Jobs1001.wav", u"Jobs1\\Jobs11", u"Jobs1\\Jobs120", u"Jobs1\\Background.bmp"},
    {9, u"Jobs2", u"Jobs2", u"Jobs2\\Jobs2001.wav", u"Jobs2\\Jobs21", u"Jobs2\\Jobs220", u"Jobs2\\Background.bmp"},
    {10, u"Jobs3", u"Jobs3", u"Jobs3\\Jobs3001.wav", u"Jobs3\\Jobs31", u"Jobs3\\Jobs320", u"Jobs3\\Background.bmp"},
    {11, u"School", u"School", u"School\\School001.wav", u"School\\School1", u"School\\School20", u"School\\Background.bmp"},
    {12, u"Subjects", u"Subjects", u"Subjects\\Subjects001.wav", u"Subjects\\Subjects1", u"Subjects\\Subjects20", u"Subjects\\Background.bmp"},
    {13, u"Numbers", u"Numbers", u"Numbers\\Numbers001.wav", u"Numbers\\Numbers1", u"Numbers\\Numbers20", None},
    {14, u"Shape", u"Shape", u"Shape\\Shape001.wav", u"Shape\\Shape1", u"Shape\\Shape20", u"Shape\\Background.bmp"},
    {15, u"Time", u"Time", u"Time\\Time001.wav", u"Time\\Time1", u"Time\\Time20", u"Time\\Background.bmp"},
    {16, u"Seasons", u"Seasons", u"Seasons\\Seasons001.wav", u"Seasons\\Seasons1", u"Seasons\\Seasons20", u"Seasons\\Background.bmp"},
    {17, u"Body", u"Body", u"Body\\Body001.wav", u"Body\\Body1", u"Body\\Body20", u"Body\\Background.bmp"},
    {18, u"Europe", u"Europe", u"Europe\\Europe001.wav", u"Europe\\Europe1", u"Europe\\Europe20", u"Europe\\Background.bmp"},
    {19, u"World", u"World", u"World\\World001.wav", u"World\\World1", u"World\\World20", u"World\\Background.bmp"},
    {20, u"Music", u"Music", u"Music\\Music001.wav", u"Music\\Music1", u"Music\\Music20", u"Music\\Background.bmp"},
    {21, u"Leisure", u"Leisure", u"Leisure\\Leisure001.wav", u"Leisure\\Leisure1", u"Leisure\\Leisure20", u"Leisure\\Background.bmp"},
    {22, u"Sport", u"Sport", u"Sport\\Sport001.wav", u"Sport\\Sport1", u"Sport\\Sport20", u"Sport\\Background.bmp"},
    {23, u"Shops", u"Shops", u"Shops\\Shops001.wav", u"Shops\\Shops1", u"Shops\\Shops20", u"Shops\\Background.bmp"},
    {24, u"Town", u"Town", u"Town\\Town001.wav", u"Town\\Town1", u"Town\\Town20", u"Town\\Background.bmp"},
    {25, u"Clothes", u"Clothes", u"Clothes\\Clothes001.wav", u"Clothes\\Clothes1", u"Clothes\\Clothes2", u"Clothes\\Background.bmp"},
    {26, u"Transport", u"Transport", u"Transport\\Transport001.wav", u"Transport\\Transport1", u"Transport\\Transport20", u"Transport\\Background.bmp"},
    {27, u"Zoo", u"Zoo", u"Zoo\\Zoo001.wav", u"Zoo\\Zoo1", u"Zoo\\Zoo20", u"Zoo\\Background.bmp"},
    {28, u"FruitAndVeg", u"FruitAndVeg", u"FruitAndVeg\\FruitAndVeg001.wav", u"FruitAndVeg\\FruitAndVeg1", u"FruitAndVeg\\FruitAndVeg20", u"FruitAndVeg\\Background.bmp"},
    {29, u"FoodAndDrink", u"FoodAndDrink", u"FoodAndDrink\\FoodAndDrink001.wav", u"FoodAndDrink\\FoodAndDrink1", u"FoodAndDrink\\FoodAndDrink20", u"FoodAndDrink\\Background.jpg"},
    {30, u"Road", u"Road", u"Road\\Road001.wav", u"Road\\Road1", u"Road\\Road20", u"Road\\Background.bmp"},
    {31, u"Farm", u"Farm", u"Farm\\Farm001.wav", u"Farm\\Farm1", u"Farm\\Farm20", u"Farm\\Background.bmp"},
    {32, u"DepStore", u"DepStore", u"DepStore\\DepStore001.wav", u"DepStore\\DepStore1", u"DepStore\\DepStore20", u"DepStore\\Background.bmp"},
    {33, u"Station", u"Station", u"Station\\Station001.wav", u"Station\\Station1", u"Station\\Station20", u"Station\\Background.bmp"},
    {34, u"Going", u"Going", u"Going\\Going001.wav", u"Going\\Going1", u"Going\\Going20", u"Going\\Background.bmp"},
    {35, u"Alphabet", u"Alphabet", u"Alphabet\\Alphabet001.wav", u"Alphabet\\Alphabet", None, None},
};
// clang-format on

// Inset topics: the picture of sentence s is stem + s + extension.
struct PicturePattern {
    // With the rule above, Pets and sentence 3 give "Pets\pets3.gif". Topics with a frame style
    // keep both fields null.
    const char16_t* stem = nullptr;
    const char16_t* extension = nullptr;
};
// Both fields are null, so text() turns the pair into null QStrings for the picture stem and
// extension of every Frames, Special and None topic.
constexpr PicturePattern NoPattern{};

// Short names for the styles, so that each page row fits on one line.
constexpr auto NoSentences = SentenceStyle::None;
constexpr auto Frames = SentenceStyle::Frames;
constexpr auto Inset = SentenceStyle::Inset;
constexpr auto Special = SentenceStyle::Special;  // Family: persons, tags and frames of its own

// The page's hotspots, how Sentences mode marks a sentence, the sentences it steps through, and
// the delays from showing a sentence to its recording and from the recording to the choice.
struct PageRow {
    // The topic whose record receives this page row. Like the other tables, it is placed by
    // records.at(id).
    int id;
    // R(a, b) includes both ends; Alphabet's R(0, 25) gives its 26 letters. hasHotspot runs a
    // binary search over the expanded list, so each list must stay in ascending order without
    // overlaps. Gaps are hotspots that the page does not have, such as 36 to 40 in LivingRoom.
    ItemRanges hotspots;
    SentenceStyle sentenceStyle;
    PicturePattern sentencePicture;
    // The sentence numbers that Sentences mode steps through, in this order. R(0, 7) gives eight
    // sentences. House skips sentence 2 and School skips sentence 5, so each of those has seven.
    ItemRanges sentenceSequence;
    // Delay from showing a sentence to playing its recording. It is 500 ms on most pages, 20 ms on
    // House, and 0 on Alphabet, which has no sentences.
    int soundDelayMs;
    // Delay from the recording to the choice, from 1500 to 3500 ms across the topics.
    int dialogDelayMs;
};

// The page rows are returned as a vector built on each call. buildCatalogue calls this only once,
// when the catalogue is first built.
std::vector<PageRow> pageRows() {
    // clang-format off
    return {
        {0, {R(0, 44)}, Frames, NoPattern, {R(0, 7)}, 500, 1500},
        {1, {R(0, 35), R(41, 57)}, Frames, NoPattern, {R(0, 7)}, 500, 1500},
        {2, {R(0, 37), R(40, 51), R(53, 64)}, Frames, NoPattern, {R(0, 7)}, 500, 1500},
        {3, {R(0, 31), R(41, 65)}, Frames, NoPattern, {R(0, 7)}, 500, 1500},
        {4, {R(0, 33), R(40, 59)}, Frames, NoPattern, {R(0, 7)}, 500, 1500},
        {5, {R(0, 14)}, Special, NoPattern, {R(0, 7)}, 500, 2000},
        {6, {R(0, 20)}, Inset, {u"Pets\\pets", u".gif"}, {R(0, 7)}, 500, 2500},
        {7, {R(0, 4), R(6, 10), R(12, 36), R(39, 70)}, Frames, NoPattern, {0, 1, 3, 4, 5, 6, 7}, 20, 3000},
        {8, {R(0, 9), R(11, 19)}, Inset, {u"Jobs1\\Jobs1", u".bmp"}, {R(0, 7)}, 500, 2000},
        {9, {R(0, 14), R(16, 18)}, Inset, {u"Jobs2\\Jobs2", u".bmp"}, {R(0, 7)}, 500, 2000},
        {10, {R(0, 6), R(8, 18)}, Inset, {u"Jobs3\\Jobs3", u".bmp"}, {R(0, 7)}, 500, 2000},
        {11, {R(0, 10), R(13, 19), R(21, 35), R(39, 49), R(52, 76)}, Frames, NoPattern, {0, 1, 2, 3, 4, 6, 7}, 500, 1500},
        {12, {R(0, 18)}, Inset, {u"Subjects\\Subjects2", u".bmp"}, {R(0, 7)}, 500, 3500},
        {13, {R(0, 53)}, Inset, {u"Numbers\\Number", u".gif"}, {R(0, 7)}, 500, 1500},
        {14, {R(0, 23)}, Inset, {u"Shape\\Shapes", u".gif"}, {R(0, 7)}, 500, 2500},
        {15, {R(0, 19)}, Inset, {u"Time\\weather", u".gif"}, {R(0, 7)}, 500, 1500},
        {16, {R(0, 32)}, Inset, {u"Seasons\\Seasons", u".gif"}, {R(0, 7)}, 500, 3500},
        {17, {R(0, 32), R(40, 60)}, Inset, {u"Body\\Body", u".gif"}, {R(0, 7)}, 500, 1800},
        {18, {R(0, 71)}, Inset, {u"Europe\\Europe", u".gif"}, {R(0, 7)}, 500, 2000},
        {19, {R(0, 69)}, Inset, {u"World\\World", u".gif"}, {R(0, 7)}, 500, 2000},
        {20, {R(0, 23), R(30, 38)}, Inset, {u"Music\\Music", u".gif"}, {R(0, 7)}, 500, 1500},
        {21, {R(0, 24)}, Inset, {u"Leisure\\Leisure", u".bmp"}, {R(0, 7)}, 500, 1500},
        {22, {R(0, 29)}, Inset, {u"Sport\\Sports", u".gif"}, {R(0, 7)}, 500, 2000},
        {23, {R(0, 3), R(5, 10), 12, 13, 15, R(18, 22)}, Frames, NoPattern, {R(0, 7)}, 500, 2500},
        {24, {R(0, 99), R(101, 103)}, Frames, NoPattern, {R(0, 7)}, 500, 2000},
        {25, {R(0, 40)}, Inset, {u"Clothes\\Clothes2", u".bmp"}, {R(0, 7)}, 500, 1500},
        {26, {R(0, 11), 13, R(15, 22)}, Inset, {u"Transport\\transport", u".gif"}, {R(0, 7)}, 500, 1500},
        {27, {R(0, 25)}, Inset, {u"Zoo\\Zoo", u".gif"}, {R(0, 7)}, 500, 1500},
        {28, {R(0, 30), 40, 42, 43}, Inset, {u"FruitAndVeg\\fruit", u".gif"}, {R(0, 7)}, 500, 1500},
        {29, {R(0, 50)}, Inset, {u"FoodAndDrink\\FoodAndDrink", u".gif"}, {R(0, 7)}, 500, 2000},
        {30, {R(0, 39)}, Frames, NoPattern, {R(0, 7)}, 500, 1500},
        {31, {R(0, 33), R(40, 63)}, Inset, {u"Farm\\Farm", u".gif"}, {R(0, 7)}, 500, 1500},
        {32, {R(0, 23), R(30, 32)}, Frames, NoPattern, {R(0, 7)}, 500, 1500},
        {33, {R(0, 23), R(30, 37)}, Inset, {u"Station\\Station", u".gif"}, {R(0, 7)}, 500, 1500},
        {34, {R(0, 16)}, Frames, NoPattern, {R(0, 7)}, 500, 1500},
        {35, {R(0, 25)}, NoSentences, NoPattern, {}, 0, 0},
    };
    // clang-format on
}

// The topics whose clicks depart from the page template.
std::vector<std::pair<int, ClickRules>> clickRuleRows() {
    // Only the topics listed here get ClickRules; every other record keeps a default-constructed
    // ClickRules. Family's stride of 15 is the same one used in the answer tables, where an item
    // is hotspot + 15 x the person. Body's hotspot 32 is the one shown together with item 17 when
    // the Quiz reveals the answer. AndAbove marks a range with no upper end.
    return {
        {topic_id::Family, {.personStride = 15, .deadItems = {11, 12, 26, 28, AndAbove(43)}}},
        {topic_id::Time, {.quizGroups = {R(0, 9), R(10, 19)}}},
        {topic_id::Body, {.writeModeOnlyHotspot = 32}},
        {topic_id::Europe, {.ignoredHotspots = {59, 60, 61, 64, 65, AndAbove(70)}}},
        {topic_id::World, {.ignoredHotspots = {R(35, 39), R(56, 58), 60, R(63, 69)}}},
        {topic_id::Shops, {.signsCountAsShops = true}},
        {topic_id::Town, {.aliases = {{90, 24}, {98, 24}, {101, 24}, {102, 24}, {103, 24}}}},
        {topic_id::FoodAndDrink, {.wordsModeOnlyItems = R(0, 35)}},
        {topic_id::Farm, {.ignoredHotspots = {R(30, 39)}}},
        {topic_id::Alphabet, {.wordRecordingOffset = 65}},
    };
}

// A null pointer gives a null QString. This is how PolishHint, None and NoPattern end up as empty
// fields instead of being read as text. A non-null pointer is read up to its terminating zero.
QString text(const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); }

// Fills each record with five passes, one per table. Each pass writes its own set of fields, so
// the passes could run in any order. A row that names an id outside the array throws
// std::out_of_range from at().
std::array<TopicRecord, TopicCount> buildCatalogue() {
    std::array<TopicRecord, TopicCount> records;
    for (const PlacementRow& row : placementRows) {
        TopicRecord& r = records.at(row.id);
        r.id = row.id;
        r.formName = text(row.form);
        r.indexColumn = row.indexColumn;
        r.indexRow = row.indexRow;
        r.indexCaption = text(row.indexCaption);
        r.windowCaption = text(row.windowCaption);
    }
    // This pass fills the four tooltip texts of each record and sets its polishHint flag.
    for (const TitleRow& row : titleRows) {
        TopicRecord& r = records.at(row.id);
        r.titleEnglish = text(row.english);
        r.titleGerman = text(row.german);
        r.titleSpanish = text(row.spanish);
        r.titlePolish = text(row.polish);
        // The test is against a null pointer. Because None is also null, any null Polish entry in
        // this table sets polishHint.
        r.polishHint = row.polish == PolishHint;
    }
    for (const FileRow& row : fileRows) {
        TopicRecord& r = records.at(row.id);
        r.contentFolder = text(row.folder);
        r.soundPrefix = text(row.soundPrefix);
        r.welcomeSound = text(row.welcomeSound);
        r.wordSoundStem = text(row.wordSoundStem);
        r.sentenceSoundStem = text(row.sentenceSoundStem);
        r.backgroundPicture = text(row.backgroundPicture);
    }
    // pageRows() returns a temporary vector. The range-for loop keeps it alive until the loop
    // ends.
    for (const PageRow& row : pageRows()) {
        TopicRecord& r = records.at(row.id);
        // The ranges are expanded into a flat list of ItemNumbers here, once. The lookups that
        // follow, such as hasHotspot, never expand them again.
        r.hotspotItems = expandItems(row.hotspots);
        r.sentenceStyle = row.sentenceStyle;
        r.sentencePictureStem = text(row.sentencePicture.stem);
        r.sentencePictureExt = text(row.sentencePicture.extension);
        r.sentenceSequence = expandItems(row.sentenceSequence);
        r.soundDelayMs = row.soundDelayMs;
        r.dialogDelayMs = row.dialogDelayMs;
    }
    // Each rule set is moved out of the temporary vector, which is thrown away right after the
    // loop. An id that appears twice would keep its last rule set.
    for (auto& [id, rules] : clickRuleRows()) records.at(id).clickRules = std::move(rules);
    return records;
}

}  // namespace

// A function-local static: the catalogue is built on the first call, and that initialization is
// thread-safe under C++11. The references it returns stay valid until the program ends.
const std::array<TopicRecord, TopicCount>& topics() {
    static const std::array<TopicRecord, TopicCount> records = buildCatalogue();
    return records;
}

const TopicRecord& topic(int topicId) {
    // In debug builds a bad id stops the program here. In release builds the assert is compiled
    // out and the check below takes over.
    Q_ASSERT(topicId >= 0 && topicId < TopicCount);
    if (topicId < 0 || topicId >= TopicCount) {
        // A default record, so a bad id gives empty texts, no hotspots and default click rules,
        // and does not index outside the array.
        static const TopicRecord none;
        return none;
    }
    return topics()[static_cast<std::size_t>(topicId)];
}

// True only if the hotspot is in the topic's expanded list. For example, Town's lists R(0, 99) and
// R(101, 103) give false for hotspot 100. An invalid topic id gives the empty list of the fallback
// record, and so false.
bool hasHotspot(int topicId, int hotspot) {
    const std::vector<int>& items = topic(topicId).hotspotItems;
    return std::binary_search(items.begin(), items.end(), hotspot);
}

}  // namespace content
