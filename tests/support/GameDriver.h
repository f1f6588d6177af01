#pragma once
// The driver of the tests: what a player could not do fails the running test, and so does any
// QML warning that the test has not taken.

#include "support/Driver.h"

namespace dt::test {

class GameDriver : public Driver {
public:
    // The game itself, from its first scene, in a fresh folder.
    GameDriver();
    explicit GameDriver(Options options) : Driver(std::move(options)) {}
    explicit GameDriver(const Setup& setup) : Driver(setup) {}
    ~GameDriver() override;

protected:
    void Fail(const std::string& why) override;
};

}  // namespace dt::test
