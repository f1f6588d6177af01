#pragma once
// What the start scene collects when the player registers: the chosen name, the referrer's
// account id, the new account id and the device identifier. The program keeps one for its run;
// the first run builds the new player from it.

#include <cstdint>
#include <string>

#include "base/Clock.h"

namespace dt {

struct FirstGameData {
    std::string playerName;
    std::string playerID;  // the referrer's account id as typed, possibly empty
    std::int64_t myID = 0;
    std::string deviceID;

    static constexpr const char* kDefaultName = "梦之客";

    // The name, or the default name when it is empty.
    void SetPlayerName(const std::string& name);
    // A new account id from the clock's local time, and the platform's device identifier.
    void InitMyID(const Clock& clock, std::string device);

    // The local time as the digits "yyMMddHHmmssfff", read as one number.
    static std::int64_t AccountId(const LocalTime& time);
};

}  // namespace dt
