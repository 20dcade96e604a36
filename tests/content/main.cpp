// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the test classes of the content tables (support/TestRunner.h chooses which), without windows.
#include <QCoreApplication>

#include "support/TestRunner.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return testmain::runRegistered(argc, argv);
}
