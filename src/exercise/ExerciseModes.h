#pragma once
// The exercise modes of every topic page: Quiz and Test (Write comes with its own mode object).
// The program gives this factory to the topic pages where it is put together.
#include "topic/ExerciseModeFactory.h"

namespace exercise {

class ExerciseModes final : public ExerciseModeFactory {
public:
    std::unique_ptr<TopicMode> make(TopicPage& page, int mode) const override;
};

}  // namespace exercise
