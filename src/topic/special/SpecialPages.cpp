#include "topic/special/SpecialPages.h"

#include "content/Catalogue.h"
#include "topic/PageBehaviour.h"
#include "topic/TopicPage.h"

namespace special {

std::unique_ptr<PageBehaviour> behaviourFor(TopicPage& page) {
    switch (page.topicId()) {
    default: return nullptr;
    }
}

}  // namespace special
