#include "topic/special/SpecialPages.h"

#include "content/Catalogue.h"
#include "topic/PageBehaviour.h"
#include "topic/TopicPage.h"
#include "topic/special/FamilyPage.h"

namespace special {

std::unique_ptr<PageBehaviour> behaviourFor(TopicPage& page) {
    switch (page.topicId()) {
    case content::topic_id::Family: return std::make_unique<FamilyPage>(page);
    default: return nullptr;
    }
}

}  // namespace special
