#pragma once
// The level hint: a panel that says what the player's level has just opened, and lights the red
// dot of the menu button that leads there. At other levels it keeps the text it had.

#include <string>

#include "engine/Screen.h"

namespace dt {

class GameData;
class RedPointSystem;

class DlalogSystem2 : public Screen {
public:
    DlalogSystem2(GameData& game, RedPointSystem& redPoints);

protected:
    void Created() override;
    void Shown() override;

private:
    GameData& game_;
    RedPointSystem& redPoints_;
    Text showText_;
};

}  // namespace dt
