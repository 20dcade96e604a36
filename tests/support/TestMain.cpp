// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestMain.h"

#include <QFileInfo>

#include "app/Fonts.h"

namespace testmain {

int run(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setOrganizationName(QStringLiteral("ParlavistaTest"));
    // Each test executable remembers its settings in a file of its own, so executables that CTest
    // runs side by side never see each other's remembered language.
    QCoreApplication::setApplicationName(QStringLiteral("ParlavistaTest-") +
                                         QFileInfo(QString::fromLocal8Bit(argv[0])).baseName());
    fonts::installSubstitutes();
    return runRegistered(argc, argv);
}

}  // namespace testmain
