// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages with machinery of their own: each is a small PageBehaviour attached to the one page
// template. TopicPages asks here for the behaviour of every page it makes.
#include <memory>

class PageBehaviour;
class TopicPage;

namespace special {

// The behaviour of the page's topic, or nullptr for a page that is the template alone.
std::unique_ptr<PageBehaviour> behaviourFor(TopicPage& page);

}  // namespace special
