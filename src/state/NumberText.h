#pragma once
// The number texts that the game shows and sends: a float in its general form with at most
// seven significant digits ("5", "0.05", "1.234568E+07"), as item, title and request texts
// write them.

#include <string>

namespace dt {

std::string GeneralText(float value);

}  // namespace dt
