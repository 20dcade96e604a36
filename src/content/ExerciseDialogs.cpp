// SPDX-License-Identifier: GPL-3.0-or-later
// Where the exercise dialogs stand on each topic's page, and what the test result asks. A dialog
// is centred horizontally on the screen and its Top is the page picture's top plus an offset. The
// review dialog stands higher for the items that lie in the lower part of the picture, so that
// it does not hide them.
#include "content/ExerciseDialogs.h"

#include "content/Catalogue.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace content {

namespace {

using namespace topic_id;
using enum ExerciseDialog;

// A place that departs from the dialog's usual one on a topic, for the items listed (none
// listed: whatever the item). The first row that matches wins.
struct PlaceRow {
    int topicId = 0;
    ExerciseDialog dialog = QuizQuestion;
    ItemRanges items;
    DialogPlace place;
};

// The Quiz mode moves Europe's quiz dialog, and the Write mode its Writer, 600 twips left. For
// the Writer's items 5, 14 and 26 the page places the dialog from the picture's top on the
// screen rather than below the page's own top.
constexpr int EuropeLeftShift = 600;

// clang-format off
const std::vector<PlaceRow> placeRows = {
    {Bathroom,     TestNextForm, {9, 32},              {5505}},
    {LivingRoom,   TestNextForm, {1, 10, 17},          {4485}},
    {Bedroom,      TestNextForm, {23, 26, 27},         {4455}},
    {DiningRoom,   TestNextForm, {R(24, 26), 29, 30},  {5205}},
    {House,        TestNextForm, {18, 20},             {5505}},
    {Numbers,      TestNextForm, {46, 47},             {5205}},
    {Shape,        TestNextForm, {20, 21},             {4485}},
    {Europe,       QuizQuestion, {},                   {8760, EuropeLeftShift}},
    {Europe,       QuizFinal,    {},                   {7905, EuropeLeftShift}},
    {Europe,       Writer,       {5, 14, 26},          {6810, EuropeLeftShift}},
    {Europe,       Writer,       {},                   {8910, EuropeLeftShift}},
    {Europe,       WriterForm,   {},                   {8805}},
    {Europe,       TestNextForm, {},                   {1800}},
    {Leisure,      TestNextForm, {21, 22},             {4605}},
    {Sport,        TestNextForm, {R(25, 27)},          {4605}},
    {Shops,        TestNextForm, {20},                 {5505}},
    {Town,         TestNextForm, {12},                 {4605}},
    {Clothes,      TestNextForm, {36, 37},             {4605}},
    {Transport,    TestNextForm, {17, R(19, 21)},      {4305}},
    {Zoo,          TestNextForm, {25},                 {5205}},
    {FruitAndVeg,  TestNextForm, {27, 28},             {4005}},
    {FoodAndDrink, TestNextForm, {R(31, 33)},          {5205}},
    {Road,         TestNextForm, {33},                 {4805}},
    {Farm,         TestNextForm, {11, 16, 27},         {5205}},
    {DepStore,     TestNextForm, {17, 18, 23},         {4605}},
    {Station,      TestNextForm, {20, 21},             {3905}},
    {Going,        TestNextForm, {13, 15},             {4605}},
    {Alphabet,     QuizQuestion, {},                   {8685}},
    {Alphabet,     TestNextForm, {},                   {8805}},
};
// clang-format on

// Where the dialog stands on a topic that gives it no place of its own.
DialogPlace usualPlace(ExerciseDialog dialog) { return {dialog == Writer ? 9000 : 7905}; }

}  // namespace

DialogPlace dialogPlace(int topicId, ExerciseDialog dialog, int item) {
    const auto row = std::find_if(placeRows.begin(), placeRows.end(), [&](const PlaceRow& r) {
        return r.topicId == topicId && r.dialog == dialog && (r.items.empty() || containsItem(r.items, item));
    });
    return row == placeRows.end() ? usualPlace(dialog) : row->place;
}

std::optional<int> revealedQuizDialogOffset(int topicId, int item) {
    // Europe: l'Italie and la Grèce lie low on the map; the dialog that shows them stands higher.
    if (topicId == Europe && (item == 5 || item == 14)) return 2910;
    return std::nullopt;
}

QString reviewOffer(int topicId) {
    return topicId == Jobs3 ? u"Tu veux voir les erreurs?"_s : u"Veux-tu voir les erreurs?"_s;
}

}  // namespace content
