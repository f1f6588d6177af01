/*
 * Draws short messages on a layer of its own and writes the player record into text widgets
 * borrowed from the home screen. ShowTxt restarts the toast's tween and its hide routine together,
 * so one message never inherits the timing of another. UpdateTopData needs SetGame and BindTopBar
 * first: without a game it toasts a message instead, and without the bound widgets it returns
 * silently.
 */
#include "shell/ItemUseManager.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "records/Content.h"
#include "shell/LocalizationManager.h"
#include "state/GameData.h"

namespace dt {

ItemUseManager* ItemUseManager::ium = nullptr;

ItemUseManager::ItemUseManager() : Screen("shell/ItemUseManager") {
    // The first instance keeps the pointer; a later one leaves it alone, and the destructor clears
    // it only if it still names the dying object.
    if (ium == nullptr) ium = this;
}

ItemUseManager::~ItemUseManager() {
    if (ium == this) ium = nullptr;
    // The layer hangs on the canvas, outside this screen, so it is destroyed by hand.
    if (layer_.Valid()) layer_.Destroy();
}

void ItemUseManager::Created() {
    // The toast's layer lies on the canvas beside the screens, not in one: a screen takes the
    // keys when it shows, and the toast must not.
    const Widget canvas = Root().Parent().Parent();
    layer_ = FindTemplate("toastLayer").Instantiate(canvas);
    showTxt_ = Text(layer_.Find("showTxt").Item());
    restY_ = showTxt_.Y();
}

void ItemUseManager::ShowTxt(std::string_view txt) {
    Show();
    showTxt_.Set(txt);
    showTxt_.SetAsLastSibling();
    LogInfo("toast: {}", txt);
    showTxt_.Show();
    // The earlier toast's flight and hide step end here, so that this one is seen its whole second.
    flight_.Kill();
    StopRoutines();
    flight_ = FlyTo(showTxt_, restY_);
    StartRoutine(SetTxtActive());
}

// Opacity and height are set again first, since a killed flight can leave the widget half faded
// and half way up. With a rest height of 300 it rises to 250 in half a second, waits one second,
// then heads for 200.
TweenHandle ItemUseManager::FlyTo(Widget graphic, float restY) {
    graphic.SetOpacity(0);
    graphic.SetPosition(graphic.X(), restY);
    return Play(Sequence()
                    .Append(MoveY(graphic, restY - kRise, 0.5f))
                    .Join(Fade(graphic, 1, 0.5f))
                    .AppendInterval(1)
                    .Append(MoveY(graphic, restY - 2 * kRise, 0.5f))
                    .Join(Fade(graphic, 0, 0.5f)));
}

Routine ItemUseManager::SetTxtActive() {
    // Counted from the start of the flight: half a second of rising and half a second at full
    // opacity.
    co_await Seconds{1};
    showTxt_.Hide();
}

void ItemUseManager::BindTopBar(const Screen& home) {
    glod_ = home.Find<Text>("glod");
    silver_ = home.Find<Text>("silver");
    level_ = home.Find<Text>("level");
    exp_ = home.Find<Text>("exp");
    ver_ = home.Find<Text>("ver");
    vipTxt_ = home.Find<Text>("vipTxt");
    name_ = home.Find<Text>("playerName");
}

void ItemUseManager::UpdateTopData() {
    if (game_ == nullptr) {
        ShowTxt(Tr("m.m.i.t3"));
        return;
    }
    if (!glod_.Valid()) return;
    const PlayerDataEntity& player = game_->player;
    glod_.Set(std::to_string(player.glod.Get()));
    silver_.Set(std::to_string(player.silver.Get()));
    level_.Set(fmt::format("{}{}", Tr("m.m.i.t1"), player.level.Get()));
    // The casts keep the fraction: 1 of 8 gives 12.50, where whole-number division would give 0.
    const double percent =
        static_cast<double>(player.currexp.Get()) / static_cast<double>(player.nextExp.Get()) * 100;
    exp_.Set(fmt::format("{}{:.2f}%", Tr("m.m.i.t2"), percent));
    ver_.Set(Content::SHOW_VERSION);
    vipTxt_.Set(fmt::format("{} / {}", player.vipexp.Get(), player.nextVexp.Get()));
    name_.Set(player.objName.Str());
}

void ItemUseManager::SetFirstRunPanels(Screen* startPanel, Screen* dialogPanel1, Screen* helpPanel) {
    startPanel_ = startPanel;
    dialogPanel1_ = dialogPanel1;
    helpPanel_ = helpPanel;
}

void ItemUseManager::ShowFirstRunPanel() {
    if (game_ != nullptr && game_->isFirst && startPanel_ != nullptr) startPanel_->Show();
}

void ItemUseManager::OnCloseBagPanel() {
    // The flag lives in this object and is set even if no hint panel was given, so a panel set
    // later does not open here.
    if (game_ == nullptr || !game_->isFirst || isCloseBP_) return;
    if (dialogPanel1_ != nullptr) dialogPanel1_->Show();
    isCloseBP_ = true;
}

void ItemUseManager::OnCloseHelpPanel() {
    if (helpPanel_ != nullptr) helpPanel_->Hide();
    if (dialogPanel1_ != nullptr) dialogPanel1_->Show();
}

}  // namespace dt
