// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Alphabet page's song: "Alphabet_Song.wav" plays while the page frames the letters A to Z
// one after another, each for the time of this table.
namespace content::alphabet {

constexpr int LetterCount = 26;

// How long letter n (0 = A) stays framed, in ms: G, P and S 1220; L, M, N and O 300; V to Z 1150;
// every other letter 680.
int songLetterMs(int letter);
// When letter n is framed, in ms from the start of the song.
int songLetterOnsetMs(int letter);
// From the start of the song to the moment Z's frame goes.
int songLengthMs();

}  // namespace content::alphabet
