#include "support/TestMain.h"

#include "app/Fonts.h"

namespace testmain {

std::vector<Factory>& registry() {
    static std::vector<Factory> tests;
    return tests;
}

int run(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setOrganizationName(QStringLiteral("ParlavistaTest"));
    QCoreApplication::setApplicationName(QStringLiteral("ParlavistaTest"));
    fonts::installSubstitutes();
    int failures = 0;
    for (const Factory& test : registry()) failures += test(argc, argv);
    return failures;
}

}  // namespace testmain
