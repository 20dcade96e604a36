// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Several QtTest classes in one executable, and the choice of what runs among them.
//
// Each test file registers its class with PARLAVISTA_TEST(Class). The arguments choose:
//   `test_x QuizTest`                     that class only;
//   `test_x QuizTest::threeWrongAnswers`  one of its functions (`Class::function:tag` for one row);
//   `test_x threeWrongAnswers`            a bare function name runs in whichever class has it;
//   `test_x -functions`                   lists every class's functions as `Class::function`.
// Other arguments go to QtTest as they are. The exit code counts the failures of every class run.
#include <QMetaObject>
#include <QTest>
#include <functional>
#include <vector>

namespace testmain {

struct Entry {
    const QMetaObject* meta;
    std::function<int(int argc, char** argv)> run;
};
std::vector<Entry>& registry();

template <typename T>
struct Register {
    Register() {
        registry().push_back({&T::staticMetaObject, [](int argc, char** argv) {
                                  T test;
                                  return QTest::qExec(&test, argc, argv);
                              }});
    }
};

// The test functions of a registered class, as QtTest runs them (no init/cleanup, no data rows).
std::vector<QByteArray> testFunctions(const QMetaObject& meta);

// Runs the registered classes the arguments choose (all of them when none is named).
int runRegistered(int argc, char** argv);

}  // namespace testmain

#define PARLAVISTA_TEST(Class) static testmain::Register<Class> register_##Class;
