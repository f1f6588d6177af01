#pragma once
// Home's own panel (家园): the hero's day at a glance, that is what today's allowances still hold
// and how many timed bonuses run, with a short bar to the hero, the bag and the shop, the way to
// the timed bonuses, and a video for gold.

#include <array>

#include "engine/Screen.h"
#include "shell/BtnControlScript.h"

namespace dt {

class GameData;
class MenuBtnControl;
class RewardVideo;

class MenuPanelScript : public Screen {
public:
    static constexpr const char* kNoVideosLeft = "今日广告次数还剩余0次 , 请明天再来!";

    MenuPanelScript(GameData& game, MenuBtnControl& menu, RewardVideo& video);

    // The video button: a rewarded video whose reward is the gold of the day's gold videos.
    void OnClickShowVidoe();

protected:
    void Created() override;
    void Shown() override;
    // The counts change on the screens opened from here, which close back onto this panel.
    void Update(float dt) override;

private:
    void Redraw();

    GameData& game_;
    MenuBtnControl& menu_;
    RewardVideo& video_;
    BtnControlScript bar_;
    std::array<Text, 6> dayTxt_;
    Text bonusTxt_;
    Button bonusBtn_;
};

}  // namespace dt
