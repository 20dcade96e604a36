// SPDX-License-Identifier: GPL-3.0-or-later
#include "topic/special/AlphabetPage.h"

#include "app/Controls.h"
#include "app/Program.h"
#include "content/AlphabetSong.h"
#include "topic/TopicPage.h"

namespace special {

// The timer is made with no interval; start and nextLetter set each letter's own time from
// songLetterMs.
AlphabetSong::AlphabetSong(TopicPage& page) : SongTimer(0, [this] { nextLetter(); }), page_(page) {}

void AlphabetSong::start() {
    PlaySound(QStringLiteral("Alphabet_Song.wav"));
    letter_ = 0;
    page_.showHighlight(letter_);
    SongTimer.setInterval(content::alphabet::songLetterMs(letter_));
    SongTimer.start();
}

void AlphabetSong::nextLetter() {
    page_.hideHighlight(letter_);
    ++letter_;
    if (letter_ < content::alphabet::LetterCount) {
        page_.showHighlight(letter_);
        // The new interval sets the time until the next letter while the song goes on.
        SongTimer.setInterval(content::alphabet::songLetterMs(letter_));
        return;
    }
    // After Z: the song is over.
    SongTimer.stop();
    letter_ = -1;
    page_.shape3()->hide();
    page_.PageMode = ModeId::None;
}

void AlphabetSong::stop() {
    // blank.wav only plays when the song is cut off. After Z the timer is already stopped, so it
    // does not play.
    if (SongTimer.enabled()) {
        // Cut off, not finished: the silent recording stops the song.
        PlaySound(QStringLiteral("blank.wav"));
        SongTimer.stop();
    }
    // The letter_ test skips hiding the frames after a finished song, whose last frame nextLetter
    // already hid.
    if (letter_ >= 0) page_.hideHighlights();
    letter_ = -1;
}

AlphabetPage::AlphabetPage(TopicPage& page) { page.button(ModeId::Write)->setText(QStringLiteral("Chanson")); }

std::unique_ptr<TopicMode> AlphabetPage::ownMode(TopicPage& page, ModeId mode) {
    // Only Write is replaced; every other mode gets nullptr here.
    if (mode == ModeId::Write) return std::make_unique<AlphabetSong>(page);
    return nullptr;
}

}  // namespace special
