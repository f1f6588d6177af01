/*
 * Reports refused actions and leftover QML warnings as non-fatal gtest failures, so the test body
 * runs on.
 */
#include "support/GameDriver.h"

#include <gtest/gtest.h>

namespace dt::test {

GameDriver::GameDriver() : Driver(Options{}) {}

GameDriver::~GameDriver() {
    Stop();
    for (const std::string& warning : TakeQmlWarnings())
        ADD_FAILURE() << "QML warning: " << warning;
}

void GameDriver::Fail(const std::string& why) {
    ADD_FAILURE() << why;
}

}  // namespace dt::test
