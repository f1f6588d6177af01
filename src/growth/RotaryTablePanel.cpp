#include "growth/RotaryTablePanel.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "items/ItemCells.h"
#include "state/GameData.h"

namespace dt {

RotaryTablePanel::RotaryTablePanel(GameData& game)
    : Screen("growth/RotaryTablePanel"), game_(game), wheel_(game) {}

void RotaryTablePanel::Created() {
    Find<Button>("drawBtn").OnClick([this] { Draw(false); });
    Find<Button>("drawThreeBtn").OnClick([this] { Draw(true); });
}

void RotaryTablePanel::Shown() {
    for (int cell = 0; cell < LotteryWheel::kCells; ++cell) {
        const int id = LotteryWheel::PrizeId(wheel_.Prize(cell));
        Find<Image>(fmt::format("icon{}", cell)).SetSource(ItemIconPath(wheel_.Prize(cell)));
        const auto item = game_.GetItemByID(id);
        Find<Text>(fmt::format("name{}", cell)).Set(item ? item->itemName.Str() : "");
    }
    Redraw();
}

void RotaryTablePanel::Draw(bool three) {
    if (wheel_.IsOnClickPlaying()) return;
    const bool skip = Find<Toggle>("jumpTgl").IsOn();
    if (three)
        wheel_.OnClickDrawFunThree(skip);
    else
        wheel_.OnClickDrawFun(skip);
    if (wheel_.IsOnClickPlaying()) StartRoutine(Spin());
    Redraw();
}

Routine RotaryTablePanel::Spin() {
    while (wheel_.IsOnClickPlaying()) {
        co_await NextFrame{};
        wheel_.Tick(Engine::Current()->DeltaTime());
    }
}

Routine RotaryTablePanel::HideEffAni(int cell) {
    co_await Seconds{0.1F};
    wheel_.Cell(cell).ShowEff(RotaryCell::EffType::turn, false);
}

void RotaryTablePanel::Update(float /*dt*/) {
    Redraw();
}

void RotaryTablePanel::Redraw() {
    for (int cell = 0; cell < LotteryWheel::kCells; ++cell) {
        const RotaryCell& lights = wheel_.Cell(cell);
        const char* look = lights.SelectShown() ? "select" : (lights.TurnShown() ? "turn" : "");
        Find(fmt::format("cell{}", cell)).SetTag(look);
    }
    InitRawTxt();
}

void RotaryTablePanel::InitRawTxt() {
    Find<Text>("drawTxt").Set(wheel_.CounterText());
}

}  // namespace dt
