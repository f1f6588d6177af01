#include "shell/GameShell.h"

#include "shell/TextPanel.h"
#include "state/GameData.h"

namespace dt {

GameShell GameShell::Add(Scene& scene, GameData& game, std::function<std::string()> notice) {
    auto& menu = scene.Add<MenuBtnControl>(game);
    auto& welcome = scene.Add<WelcomePanel>();
    auto& hint = scene.Add<DlalogSystem2>(game, menu.redPoints);
    auto& noticePanel = scene.Add<InitNotice>(game, std::move(notice));
    auto& tutorial = scene.Add<RectGuidance>();
    auto& message = scene.Add<MessagePanelScript>();
    // The toast is made last, so that it lies over every screen made before it.
    auto& ium = scene.Add<ItemUseManager>();
    menu.Register(MenuEntry::HelpPanel, scene.Add<TextPanel>("data/help"));
    menu.Register(MenuEntry::AboutPanel, scene.Add<TextPanel>("data/about"));
    menu.Register(MenuEntry::TKSPanel, scene.Add<TextPanel>("data/thanks"));

    ium.SetFirstRunPanels(&welcome, &hint, nullptr);
    // The welcome asks a new player to wear the gift first and leads into the bag, where the
    // tutorial walks through wearing a piece: nobody sets out unarmed.
    welcome.closed.Connect([&menu] { menu.Open(MenuEntry::BagPanel); });
    game.toast.Connect([&ium](const std::string& text) { ium.ShowTxt(text); });
    game.topBarChanged.Connect([&ium, &menu] {
        ium.UpdateTopData();
        menu.RefreshButtons();
    });
    game.noticePanel.Connect([&noticePanel] { noticePanel.Open(); });
    game.helpPanel.Connect([&hint] { hint.Show(); });
    game.messagePanel.Connect([&message](const std::string& text) { message.ShowMessage(text); });
    return GameShell{ium, menu, noticePanel, hint, welcome, tutorial, message};
}

void GameShell::Start(GameData& game) {
    ium.SetGame(&game);
    ium.Show();
    menu.Show();
    ium.BindTopBar(menu);
    ium.UpdateTopData();
    ium.ShowFirstRunPanel();
    InitLoadPanel();
}

void GameShell::InitLoadPanel() {
    noticePanel.Open();
}

}  // namespace dt
