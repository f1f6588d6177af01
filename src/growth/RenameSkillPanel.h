#pragma once
// The rename panel of the selected custom skill.

#include "engine/Screen.h"

namespace dt {

class GameData;
class SkillPanel;

class RenameSkillPanel : public Screen {
public:
    RenameSkillPanel(GameData& game, SkillPanel& skills);

protected:
    void Created() override;
    void Shown() override;

private:
    void OnClickUpdateName();

    GameData& game_;
    SkillPanel& skills_;
};

}  // namespace dt
