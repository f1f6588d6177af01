#pragma once
// The lottery wheel's screen. The wheel is rolled when the game scene is built; a spin runs on in
// game time after the screen is left, so its prizes are always paid.

#include "engine/Screen.h"
#include "growth/Lottery.h"

namespace dt {

class GameData;

class RotaryTablePanel : public Screen {
public:
    explicit RotaryTablePanel(GameData& game);

    const LotteryWheel& Wheel() const { return wheel_; }
    // Puts out the halo of a cell a tenth of a second from its start.
    Routine HideEffAni(int cell);

protected:
    void Created() override;
    void Shown() override;
    void Update(float dt) override;

private:
    void Draw(bool three);
    Routine Spin();
    void Redraw();
    // The day's draws, used and allowed.
    void InitRawTxt();

    GameData& game_;
    LotteryWheel wheel_;
};

}  // namespace dt
