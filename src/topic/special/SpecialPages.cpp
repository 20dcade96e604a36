// SPDX-License-Identifier: GPL-3.0-or-later
#include "topic/special/SpecialPages.h"

#include "content/Catalogue.h"
#include "topic/PageBehaviour.h"
#include "topic/TopicPage.h"
#include "topic/special/AlphabetPage.h"
#include "topic/special/FamilyPage.h"
#include "topic/special/FoodAndDrinkPage.h"
#include "topic/special/SeasonsPage.h"
#include "topic/special/ShopsPage.h"

namespace special {

namespace id = content::topic_id;

// The topic id picks the behaviour; any other topic gets nullptr, so the caller must check before
// using it. ShopsPage takes no page here because it builds its signs later, in hotspotsMade.
std::unique_ptr<PageBehaviour> behaviourFor(TopicPage& page) {
    switch (page.topicId()) {
        case id::Alphabet:
            return std::make_unique<AlphabetPage>(page);
        case id::Family:
            return std::make_unique<FamilyPage>(page);
        case id::FoodAndDrink:
            return std::make_unique<FoodAndDrinkPage>(page);
        case id::Seasons:
            return std::make_unique<SeasonsPage>(page);
        case id::Shops:
            return std::make_unique<ShopsPage>();
        default:
            return nullptr;
    }
}

}  // namespace special
