// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alphabet page: the letters are cards on a plain page, and the fifth mode button reads
// "Chanson": in the place of Write it sings the alphabet, framing each letter while it is sung.
// Any other mode button (Menu too) cuts the song off and takes the frames away; "Chanson" itself
// does nothing while the song runs. After Z the song is over and the page is in no mode.
#include "app/Timer.h"
#include "topic/PageBehaviour.h"
#include "topic/TopicMode.h"

namespace special {

class AlphabetSong final : public TopicMode {
public:
    explicit AlphabetSong(TopicPage& page);

    void start() override;
    void stop() override;

    // The letter framed now, -1 when the song is not running.
    int letter() const { return letter_; }
    Timer SongTimer;

private:
    void nextLetter();

    TopicPage& page_;
    int letter_ = -1;
};

class AlphabetPage final : public PageBehaviour {
public:
    explicit AlphabetPage(TopicPage& page);
    std::unique_ptr<TopicMode> ownMode(TopicPage& page, ModeId mode) override;
};

}  // namespace special
