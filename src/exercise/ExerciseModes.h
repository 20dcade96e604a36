// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise modes of every topic page: Quiz, Write and Test.
// The program gives this factory to the topic pages where it is put together.
#include "topic/ExerciseModeFactory.h"

namespace exercise {

class ExerciseModes final : public ExerciseModeFactory {
public:
    std::unique_ptr<TopicMode> make(TopicPage& page, ModeId mode) const override;
};

}  // namespace exercise
