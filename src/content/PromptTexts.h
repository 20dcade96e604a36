// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each prompt recording says (the praise, the wrong-answer and help recordings, a topic's
// own prompts).
#include <QString>

#include <optional>

namespace content {

// The wording of a prompt recording ("gen001.wav", "Seasons\Seasons006.wav" ...); std::nullopt
// for a name that is not a prompt.
std::optional<QString> promptText(const QString& name);

}  // namespace content
