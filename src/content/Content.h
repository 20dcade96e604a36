// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the content tables offer: the topic catalogue with its file-name and click rules,
// the words and sentences, and the texts of the special pages.
#include "content/Catalogue.h"
#include "content/SpecialTexts.h"
#include "content/Vocabulary.h"
