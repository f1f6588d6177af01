#pragma once
// The floating bonus buttons: a panel whose one button lands at a random place each time it is
// shown. The fragment gift gives one random small skill fragment; the gold video plays a
// rewarded video whose reward is the gold (never skipped, whatever the VIP level).

#include <functional>
#include <string>
#include <string_view>

#include "engine/Screen.h"

namespace dt {

class GameData;
class RewardVideo;

class HelpPanel : public Screen {
public:
    enum class Gift { Fragment, GoldVideo };
    // The text of a key of the localisation table.
    using Lookup = std::function<std::string(std::string_view key)>;

    HelpPanel(GameData& game, Gift gift, RewardVideo& video, Lookup lookup);

protected:
    void Created() override;
    void Shown() override;

private:
    void OnClick();

    GameData& game_;
    Gift gift_;
    RewardVideo& video_;
    Lookup lookup_;
};

}  // namespace dt
