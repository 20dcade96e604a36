// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs several QtTest classes in one executable, under one QApplication (offscreen in CTest).
//
// Arguments naming a class pick what runs: `test_exercise QuizTest` runs that class only, and
// `test_exercise QuizTest::threeWrongAnswersRevealTheObject` one of its functions (with a data
// tag as QtTest takes it: `Class::function:tag`). Other arguments go to QtTest as they are.
#include <QApplication>
#include <QTest>
#include <functional>
#include <vector>

namespace testmain {

struct Entry {
    const char* className;
    std::function<int(int argc, char** argv)> run;
};
std::vector<Entry>& registry();

template <typename T>
struct Register {
    Register() {
        registry().push_back({T::staticMetaObject.className(), [](int argc, char** argv) {
                                  T test;
                                  return QTest::qExec(&test, argc, argv);
                              }});
    }
};

int run(int argc, char** argv);

}  // namespace testmain

#define PARLAVISTA_TEST(Class) static testmain::Register<Class> register_##Class;
