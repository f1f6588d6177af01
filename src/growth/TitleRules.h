#pragma once
// The rules of the titles screen: what a title's row shows, and switching an earned title with an
// active effect on or off. At most one such title is on at a time; the player's `def22` marks it.

#include <string>

#include "records/Titles.h"

namespace dt {

class GameData;

struct TitleRow {
    std::string name;
    // The quality colour of the name: 0 plain white, 2 earned, 4 switched on.
    int colourLevel = 0;
    std::string state;
    std::string bonus;
    std::string progress;
};

TitleRow DescribeTitle(const GameData& game, const TitlesEntity& title);

// Switches the title on or off and saves the player and the titles; false when refused.
bool SwitchTitle(GameData& game, TitlesEntity* title);

}  // namespace dt
