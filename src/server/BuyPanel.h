#pragma once
// The bought-items screen: the player's recharge total and VIP level, and the button that
// collects from the game server what was bought outside the game.

#include "engine/Screen.h"

namespace dt {

class GameData;
class NewWork;

class BuyPanel : public Screen {
public:
    BuyPanel(GameData& game, NewWork& server);

    void GetBuyItems();
    void PostBuyItems();

protected:
    void Created() override;
    // The texts are filled on each showing only.
    void Shown() override;

private:
    GameData& game_;
    NewWork& server_;
    Text buyCountTxt_, vipLevelTxt_;
};

}  // namespace dt
