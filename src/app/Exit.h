// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program ends: sound stops; when a topic was opened since start-up or since the
// last printed record, the pupil is offered the work record first.

// `fromCloseRequest`: true when a request to close the index window started the exit, false for
// the index's "Sortir" button. The prompt's tooltip is the only difference.
void ExitProgram(bool fromCloseRequest);
