#pragma once
// The game scene's shell object: the toast that every screen uses for a short message, the top
// bar of the home screen (gold, silver, level, experience, VIP experience, version), and the
// first-run panels of a new player. One exists in the game scene, reached through `ium`.

#include <string>
#include <string_view>

#include "engine/Screen.h"
#include "engine/Tween.h"

namespace dt {

class GameData;

class ItemUseManager : public Screen {
public:
    static ItemUseManager* ium;

    ItemUseManager();
    ~ItemUseManager() override;

    // The game whose player the top bar shows, once its records are loaded; until then the top
    // bar says that no player is loaded.
    void SetGame(GameData* game) { game_ = game; }

    // Shows the text as the toast: it fades in while it rises, holds, and is hidden after a
    // second. A newer toast replaces the text at once and gets its own full second.
    void ShowTxt(std::string_view txt);

    // The top bar's widgets, found in the home screen's layout once it is loaded.
    void BindTopBar(const Screen& home);
    // Redraws the top bar from the player record.
    void UpdateTopData();

    // The first-run panels: the welcome panel, and the hint that the first closing of the bag
    // screen opens once on a new player's first run.
    void SetFirstRunPanels(Screen* startPanel, Screen* dialogPanel1, Screen* helpPanel);
    void ShowFirstRunPanel();
    void OnCloseBagPanel();
    void OnCloseHelpPanel();

    // The toast's rest height and how far it rises: in canvas units, y down.
    static constexpr float kRise = 50;

protected:
    void Created() override;

private:
    // Fades the widget in while it rises, holds it, and fades it out while it rises further.
    static TweenHandle FlyTo(Widget graphic, float restY);
    Routine SetTxtActive();

    GameData* game_ = nullptr;
    Widget layer_;
    Text showTxt_;
    float restY_ = 0;
    TweenHandle flight_;
    Text glod_, silver_, level_, exp_, ver_, vipTxt_, name_;
    Screen* startPanel_ = nullptr;
    Screen* dialogPanel1_ = nullptr;
    Screen* helpPanel_ = nullptr;
    bool isCloseBP_ = false;
};

}  // namespace dt
