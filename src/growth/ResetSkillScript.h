#pragma once
// The confirmation of a custom skill's reset.

#include "engine/Screen.h"

namespace dt {

class GameData;
class SkillPanelData;

class ResetSkillScript : public Screen {
public:
    ResetSkillScript(GameData& game, SkillPanelData& skills);

protected:
    void Created() override;

private:
    void OnClickResetSkill();
    GameData& game_;
    SkillPanelData& skills_;
};

}  // namespace dt
