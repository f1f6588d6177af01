#pragma once
// The start-up notice: the game server's notice text for four seconds, or until tapped. Closing
// it adds the day's experience bonus (the player's `def4`) to the run's bonus rate and shows the
// VIP level. It opens when the game scene starts and again when the server's notice arrives;
// each showing takes the text of that moment and its own four seconds, and the bonus counts
// once, at its latest value.

#include <functional>
#include <string>

#include "engine/Screen.h"
#include "state/Services.h"

namespace dt {

class GameData;

class InitNotice : public Screen {
public:
    static constexpr const char* kWaitingNotice = dt::kWaitingNotice;

    // `notice` gives the server's notice text of the moment.
    InitNotice(GameData& game, std::function<std::string()> notice);

    // Shows the notice, or takes the new text and starts its four seconds again when it is up.
    void Open();
    // Closes the notice and counts the day's bonus.
    void OnClick();

protected:
    void Created() override;
    void Shown() override;
    void Update(float dt) override;
    void Back() override { OnClick(); }

private:
    void Restart();

    GameData& game_;
    std::function<std::string()> notice_;
    Text noticeTxt_, v_;
    float totalTime_ = 4;
    float intervalTime_ = 1;
    bool isEnd_ = false;
    // The bonus already in `tmpExp` from an earlier closing.
    float counted_ = 0;
};

}  // namespace dt
