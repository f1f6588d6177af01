/*
 * Fills the registration record, falling back to a default for an empty name and packing the
 * clock's local time into the account id.
 */
#include "records/FirstGameData.h"

#include <utility>

namespace dt {

void FirstGameData::SetPlayerName(const std::string& name) {
    playerName = name.empty() ? kDefaultName : name;
}

void FirstGameData::InitMyID(const Clock& clock, std::string device) {
    myID = AccountId(clock.Local());
    deviceID = std::move(device);
}

std::int64_t FirstGameData::AccountId(const LocalTime& t) {
    std::int64_t id = t.year % 100;
    for (const int part : {t.month, t.day, t.hour, t.minute, t.second})
        id = id * 100 + part;
    // Parts 24, 3, 5, 7, 8, 9 and 45 give 240305070809045.
    return id * 1000 + t.millisecond;
}

}  // namespace dt
