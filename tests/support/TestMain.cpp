// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestMain.h"

#include <QFileInfo>

#include <map>
#include <string>

#include "app/Fonts.h"

namespace testmain {

std::vector<Entry>& registry() {
    static std::vector<Entry> tests;
    return tests;
}

int run(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setOrganizationName(QStringLiteral("ParlavistaTest"));
    // Each test executable remembers its settings in a file of its own, so executables that CTest
    // runs side by side never see each other's remembered language.
    QCoreApplication::setApplicationName(QStringLiteral("ParlavistaTest-") +
                                         QFileInfo(QString::fromLocal8Bit(argv[0])).baseName());
    fonts::installSubstitutes();

    // Class names among the arguments choose the classes; "Class::function" also the function.
    std::vector<std::string> passOn;
    std::map<std::string, std::vector<std::string>> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::string name = arg.substr(0, arg.find("::"));
        bool isClass = false;
        for (const Entry& e : registry()) isClass = isClass || name == e.className;
        if (!isClass) {
            passOn.push_back(arg);
            continue;
        }
        auto& functions = chosen[name];
        if (name.size() < arg.size()) functions.push_back(arg.substr(name.size() + 2));
    }

    int failures = 0;
    for (const Entry& test : registry()) {
        std::vector<std::string> args{argv[0]};
        if (!chosen.empty()) {
            const auto it = chosen.find(test.className);
            if (it == chosen.end()) continue;
            args.insert(args.end(), it->second.begin(), it->second.end());
        }
        args.insert(args.end(), passOn.begin(), passOn.end());
        std::vector<char*> pointers;
        for (std::string& a : args) pointers.push_back(a.data());
        failures += test.run(int(pointers.size()), pointers.data());
    }
    return failures;
}

}  // namespace testmain
