/*
 * Turns eight-digit day stamps and clock times into calendar dates, counts the days between two
 * dates, and removes a folder tree. The functions keep no state. Parsing throws on bad input,
 * while the delete only logs a failure, so callers handle the two differently.
 */
#include "records/Utils.h"

#include <filesystem>
#include <stdexcept>

#include "base/Log.h"

namespace dt {

std::chrono::year_month_day Utils::Convert2Date(std::string_view dateString) {
    auto fail = [&] { return std::invalid_argument("not a yyyyMMdd day stamp: " + std::string(dateString)); };
    if (dateString.size() != 8) throw fail();
    int digits[8];
    for (std::size_t i = 0; i < 8; ++i) {
        if (dateString[i] < '0' || dateString[i] > '9') throw fail();
        digits[i] = dateString[i] - '0';
    }
    const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    const auto month = static_cast<unsigned>(digits[4] * 10 + digits[5]);
    const auto day = static_cast<unsigned>(digits[6] * 10 + digits[7]);
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                           std::chrono::day{day}};
    // Digits alone do not make a date: "20240229" passes, while "20230229" and "20241301" parse as
    // numbers and are refused here.
    if (!date.ok()) throw fail();
    return date;
}

std::chrono::year_month_day Utils::DateOf(const LocalTime& time) {
    return {std::chrono::year{time.year}, std::chrono::month{static_cast<unsigned>(time.month)},
            std::chrono::day{static_cast<unsigned>(time.day)}};
}

int Utils::DateDiff(std::chrono::year_month_day dateStart, std::chrono::year_month_day dateEnd) {
    // Going through sys_days counts real calendar days across month ends: 2024-02-28 to 2024-03-01
    // gives 2.
    return static_cast<int>((std::chrono::sys_days{dateEnd} - std::chrono::sys_days{dateStart}).count());
}

void Utils::DeleteDir(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder(file);
    // symlink_status looks at the link itself, so a dangling link still counts as existing and is
    // removed.
    if (!fs::exists(fs::symlink_status(folder, ec))) return;
    // Folders without write permission would keep their entries; open them up first.
    if (fs::is_directory(fs::symlink_status(folder, ec))) {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto it = fs::recursive_directory_iterator(folder, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            // Opening a sub-folder up has to come before the iterator's next increment, which is
            // the step that descends into it.
            if (it->is_directory(ec) && !it->is_symlink(ec))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
    }
    // Errors of the permission pass are dropped; what counts is whether remove_all succeeds.
    ec.clear();
    fs::remove_all(folder, ec);
    if (ec) LogWarning("cannot delete {}: {}", file, ec.message());
}

}  // namespace dt
