#pragma once
// Runs several QtTest classes in one executable, under one QApplication (offscreen in CTest).
#include <QApplication>
#include <QTest>
#include <functional>
#include <vector>

namespace testmain {

using Factory = std::function<int(int argc, char** argv)>;
std::vector<Factory>& registry();

template <typename T>
struct Register {
    Register() {
        registry().push_back([](int argc, char** argv) {
            T test;
            return QTest::qExec(&test, argc, argv);
        });
    }
};

int run(int argc, char** argv);

}  // namespace testmain

#define PARLAVISTA_TEST(Class) static testmain::Register<Class> register_##Class;
