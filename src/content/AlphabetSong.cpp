// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/AlphabetSong.h"

namespace content::alphabet {

int songLetterMs(int letter) {
    switch (letter) {
        case 6:
        case 15:
        case 18:  // G, P, S
            return 1220;
        case 11:
        case 12:
        case 13:
        case 14:  // L, M, N, O
            return 300;
        case 21:
        case 22:
        case 23:
        case 24:
        case 25:  // V to Z
            return 1150;
        default:
            return 680;
    }
}

int songLetterOnsetMs(int letter) {
    int onset = 0;
    for (int n = 0; n < letter; ++n) onset += songLetterMs(n);
    return onset;
}

int songLengthMs() { return songLetterOnsetMs(LetterCount); }

}  // namespace content::alphabet
