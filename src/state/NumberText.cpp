/*
 * Prints a float through snprintf's %G, after giving both zeros one text.
 */
#include "state/NumberText.h"

#include <cstdio>

namespace dt {

std::string GeneralText(float value) {
    if (value == 0.0F) return "0";  // also -0
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

}  // namespace dt
