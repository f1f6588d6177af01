#pragma once
// The confirmation of a custom skill's reset.

#include "engine/Screen.h"

namespace dt {

class GameData;
class SkillPanel;

class ResetSkillPanel : public Screen {
public:
    ResetSkillPanel(GameData& game, SkillPanel& skills);

protected:
    void Created() override;

private:
    GameData& game_;
    SkillPanel& skills_;
};

}  // namespace dt
