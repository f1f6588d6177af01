#pragma once
// The chapter quest screen: each showing makes the first stage not yet done the current quest and
// shows its chapter, its targets and its reward; the claim button stands once every target is
// met, and a claim pays the reward, opens the next stage and redraws the map.

#include <string>
#include <vector>

#include "engine/Screen.h"
#include "state/GameData.h"

namespace dt {

class MainPanel : public Screen {
public:
    MainPanel(GameData& game, std::vector<std::string> mains);
    ~MainPanel() override;
    MainPanel(const MainPanel&) = delete;
    MainPanel& operator=(const MainPanel&) = delete;

    void SetMapPanel(Screen& map) { mapPanel_ = &map; }
    void OnRewMain();

protected:
    void Created() override;
    void Shown() override;

private:
    void ShowClaim();

    GameData& game_;
    std::vector<std::string> mains_;
    Screen* mapPanel_ = nullptr;
    MapEntity* map_ = nullptr;
    int readyConnection_ = 0;
};

}  // namespace dt
