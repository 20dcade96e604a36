// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestMain.h"

// Hands argc and argv to testmain::run, which sets up the application and runs every registered
// test class.
int main(int argc, char** argv) { return testmain::run(argc, argv); }
