#include "support/TestMain.h"

int main(int argc, char** argv) { return testmain::run(argc, argv); }
