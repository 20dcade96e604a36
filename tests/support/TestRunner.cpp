// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestRunner.h"

#include <QMetaMethod>

#include <cstdio>
#include <map>
#include <string>

namespace testmain {

// The vector is a function-local static, so it is built on its first use. A Register object in any
// file can therefore push into it, whatever order the files' statics are initialised in.
std::vector<Entry>& registry() {
    static std::vector<Entry> tests;
    return tests;
}

// Only the class's own methods are walked, starting at methodOffset. It keeps private slots with
// no parameters, as QtTest runs them, and leaves out the init and cleanup hooks and the _data row
// builders.
std::vector<QByteArray> testFunctions(const QMetaObject& meta) {
    static const QByteArrayList housekeeping = {"initTestCase", "initTestCase_data", "cleanupTestCase", "init",
                                                "cleanup"};
    std::vector<QByteArray> functions;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private) continue;
        if (method.parameterCount() != 0) continue;
        const QByteArray name = method.name();
        if (housekeeping.contains(name) || name.endsWith("_data")) continue;
        functions.push_back(name);
    }
    return functions;
}

namespace {

// The function list is built afresh on each call.
bool hasFunction(const Entry& test, const std::string& function) {
    for (const QByteArray& f : testFunctions(*test.meta))
        if (function == f.toStdString()) return true;
    return false;
}

}  // namespace

int runRegistered(int argc, char** argv) {
    // What each argument chooses: a class, a class's function, or a function of whichever class
    // has it. The rest (QtTest's options and their values) goes to every class run.
    std::vector<std::string> passOn;
    std::map<std::string, std::vector<std::string>> chosen;
    bool listFunctions = false;
    bool unknownName = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // -functions is handled here and never passed to QtTest.
        if (arg == "-functions") {
            listFunctions = true;
            continue;
        }
        // name is the part before ::, or the whole argument when there is no ::.
        const size_t colons = arg.find("::");
        const std::string name = arg.substr(0, colons);
        bool matched = false;
        for (const Entry& e : registry()) {
            const std::string className = e.meta->className();
            if (colons != std::string::npos) {
                // For Class::function only the named class takes the argument, and it gets the
                // part after :: with any :tag suffix.
                if (name != className) continue;
                chosen[className].push_back(arg.substr(colons + 2));
                matched = true;
            } else if (arg == className) {
                // A bare class name makes an empty list, and an empty list means the class runs
                // all its functions.
                chosen[className];
                matched = true;
            } else if (arg[0] != '-' && hasFunction(e, arg.substr(0, arg.find(':')))) {
                chosen[className].push_back(arg);
                matched = true;
            }
        }
        if (matched) continue;
        // An option, or an option's value, goes to QtTest; a name no class has fails the run.
        if (arg[0] == '-' || (i > 1 && argv[i - 1][0] == '-')) {
            passOn.push_back(arg);
        } else {
            std::fprintf(stderr, "No test class or test function is called %s\n", arg.c_str());
            unknownName = true;
        }
    }
    // Every argument is checked before this return, so each unknown name gets its own message.
    if (unknownName) return 1;

    if (listFunctions) {
        for (const Entry& test : registry()) {
            // With nothing chosen, every class is listed. Otherwise only the chosen classes are
            // listed, each with all its functions.
            if (!chosen.empty() && !chosen.count(test.meta->className())) continue;
            for (const QByteArray& f : testFunctions(*test.meta))
                std::printf("%s::%s\n", test.meta->className(), f.constData());
        }
        return 0;
    }

    int failures = 0;
    for (const Entry& test : registry()) {
        // The order is argv[0], then this class's chosen functions (none means all), then the
        // options every class shares.
        std::vector<std::string> args{argv[0]};
        if (!chosen.empty()) {
            const auto it = chosen.find(test.meta->className());
            if (it == chosen.end()) continue;
            args.insert(args.end(), it->second.begin(), it->second.end());
        }
        args.insert(args.end(), passOn.begin(), passOn.end());
        std::vector<char*> pointers;
        // The pointers point into args, which lives until the call below returns.
        for (std::string& a : args) pointers.push_back(a.data());
        // qExec returns the class's failure count, so the sum counts failures across every class
        // run.
        failures += test.run(int(pointers.size()), pointers.data());
    }
    return failures;
}

}  // namespace testmain
