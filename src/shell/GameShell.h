#pragma once
// The shell's screens of the game scene: home with its menu and top bar, the toast, the
// start-up notice, the level hint, the first-run welcome and tutorial, wired to the game's calls.

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "shell/DlalogSystem2.h"
#include "shell/InitNotice.h"
#include "shell/ItemUseManager.h"
#include "shell/MenuBtnControl.h"
#include "shell/MessagePanelScript.h"
#include "shell/RectGuidance.h"
#include "shell/WelcomePanel.h"

namespace dt {

class GameData;

struct GameShell {
    ItemUseManager& ium;
    MenuBtnControl& menu;
    InitNotice& noticePanel;
    DlalogSystem2& hint;
    WelcomePanel& welcome;
    // The first-run tutorial's mask; the bag screen, which closing the welcome opens, starts it on
    // its first slot and equip button.
    RectGuidance& tutorial;
    MessagePanelScript& message;

    // Adds the screens to the scene; `notice` gives the server's notice text of the moment.
    static GameShell Add(Scene& scene, GameData& game, std::function<std::string()> notice);
    // Once the game has loaded its records: home with its top bar, a new player's welcome,
    // and the notice above it.
    void Start(GameData& game);
    // The start-up notice over home, opened once when the game scene starts.
    void InitLoadPanel();
};

}  // namespace dt
