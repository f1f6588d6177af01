#pragma once
// Day stamps and the recursive folder delete of the cloud restore.

#include <chrono>
#include <string>
#include <string_view>

#include "base/Clock.h"

namespace dt {

struct Utils {
    // Parses "yyyyMMdd" exactly; throws std::invalid_argument otherwise.
    static std::chrono::year_month_day Convert2Date(std::string_view dateString);
    // The calendar date of a local time.
    static std::chrono::year_month_day DateOf(const LocalTime& time);
    // Whole days from the first date to the second: positive when the second is later.
    static int DateDiff(std::chrono::year_month_day dateStart, std::chrono::year_month_day dateEnd);
    // Deletes the folder and everything in it, following no link; a folder that does not exist
    // is left alone. Best effort: a failure is logged and stops it, nothing is thrown.
    static void DeleteDir(const std::string& file);
};

}  // namespace dt
