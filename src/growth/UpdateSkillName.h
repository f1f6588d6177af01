#pragma once
// The rename panel of the selected custom skill.

#include "engine/Screen.h"

namespace dt {

class GameData;
class SkillPanelData;

class UpdateSkillName : public Screen {
public:
    UpdateSkillName(GameData& game, SkillPanelData& skills);

protected:
    void Created() override;
    void Shown() override;

private:
    void OnClickUpdateName();

    GameData& game_;
    SkillPanelData& skills_;
};

}  // namespace dt
