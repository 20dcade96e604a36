// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the QtTest classes of one executable under one QApplication (offscreen in CTest). Which
// classes and functions run is chosen as support/TestRunner.h says.
#include <QApplication>

#include "support/TestRunner.h"

namespace testmain {

int run(int argc, char** argv);

}  // namespace testmain
