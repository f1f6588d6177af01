/*
 * Checks the date helpers and folder removal of Utils, and the account number and default name
 * that FirstGameData gives a new player. Times are passed in or come from a ManualClock, so
 * results do not depend on the day of the run.
 */
#include "records/Utils.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TestFolder.h"
#include "records/FirstGameData.h"

namespace dt {
namespace {

using namespace std::chrono;

TEST(Utils, DayStampsAndDayCounts) {
    EXPECT_EQ(Utils::Convert2Date("20260302"), year_month_day(year{2026}, month{3}, day{2}));
    // Covers separators, one digit too few, one too many, a day that February lacks, and letters.
    for (const char* bad : {"2026-03-02", "2026030", "202603021", "20260230", "2026ab02", ""})
        EXPECT_THROW(Utils::Convert2Date(bad), std::invalid_argument) << bad;

    // Only two minutes apart but across midnight: calendar days are counted, not spans of 24
    // hours, so the difference is 1, or -1 when reversed.
    const LocalTime lateEvening{2026, 1, 20, 23, 59, 0, 0};
    const LocalTime earlyMorning{2026, 1, 21, 0, 1, 0, 0};
    EXPECT_EQ(Utils::DateDiff(Utils::DateOf(lateEvening), Utils::DateOf(earlyMorning)), 1);
    EXPECT_EQ(Utils::DateDiff(Utils::DateOf(earlyMorning), Utils::DateOf(lateEvening)), -1);
    EXPECT_EQ(Utils::DateDiff(Utils::Convert2Date("20260121"), Utils::DateOf(earlyMorning)), 0);
    EXPECT_EQ(Utils::DateDiff(Utils::Convert2Date("20260101"), Utils::Convert2Date("20260131")), 30);
}

TEST(Utils, DeleteDirRemovesTheTreeAndIgnoresMissingFolders) {
    testing::TestFolder folder;
    const auto tree = folder.path() / "Item";
    std::filesystem::create_directories(tree / "PropItem");
    std::ofstream(tree / "PropItem/Item1.json") << "x";
    // Without write permission on its folder a file cannot normally be unlinked, so DeleteDir has
    // to cope with read-only folders.
    std::filesystem::permissions(tree / "PropItem",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    Utils::DeleteDir(tree.string());
    EXPECT_FALSE(std::filesystem::exists(tree));
    Utils::DeleteDir(tree.string());
}

TEST(FirstGameData, AccountIdAndDefaultName) {
    // The digits are year, month, day, hour, minute, second and milliseconds: 26 03 02 09 05 03
    // 007.
    EXPECT_EQ(FirstGameData::AccountId({2026, 3, 2, 9, 5, 3, 7}), 260302090503007);
    ManualClock clock(1'000'000'000'000);
    FirstGameData first;
    first.InitMyID(clock, "device-1");
    const std::int64_t id = first.myID;
    // One millisecond later the id must be exactly one higher, since milliseconds are its last
    // digits.
    clock.Advance(1);
    first.InitMyID(clock, "device-1");
    EXPECT_EQ(first.myID, id + 1);
    first.SetPlayerName("");
    EXPECT_EQ(first.playerName, "梦之客");
    first.SetPlayerName("阿青");
    EXPECT_EQ(first.playerName, "阿青");
}

}  // namespace
}  // namespace dt
