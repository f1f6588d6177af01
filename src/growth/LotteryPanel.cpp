/*
 * Displays the wheel it owns and gives it time. A tap asks for a draw and, if that is accepted,
 * starts the Spin routine, which ticks the wheel once a frame until it stops. The wheel touches no
 * widget itself, so Redraw copies its state to the cells on each Update.
 */
#include "growth/LotteryPanel.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "items/ItemCells.h"
#include "state/GameData.h"

namespace dt {

LotteryPanel::LotteryPanel(GameData& game) : Screen("growth/LotteryPanel"), game_(game), wheel_(game) {}

void LotteryPanel::Created() {
    Find<Button>("drawBtn").OnClick([this] { Draw(false); });
    Find<Button>("drawThreeBtn").OnClick([this] { Draw(true); });
}

void LotteryPanel::Shown() {
    for (int cell = 0; cell < LotteryWheel::kCells; ++cell) {
        const int id = LotteryWheel::PrizeId(wheel_.Prize(cell));
        Find<Image>(fmt::format("icon{}", cell)).SetSource(ItemIconPath(wheel_.Prize(cell)));
        const auto item = game_.GetItemByID(id);
        // An id without a template leaves the name blank.
        Find<Text>(fmt::format("name{}", cell)).Set(item ? item->itemName.Str() : "");
    }
    Redraw();
}

void LotteryPanel::Draw(bool three) {
    // Keeps a tap during a spin from starting a second routine, which would tick the wheel twice a
    // frame.
    if (wheel_.Spinning()) return;
    const bool skip = Find<Toggle>("jumpTgl").IsOn();
    if (three)
        wheel_.OnClickDrawFunThree(skip);
    else
        wheel_.OnClickDrawFun(skip);
    // A refused draw leaves the wheel idle, so no routine is started for it.
    if (wheel_.Spinning()) StartRoutine(Spin());
    Redraw();
}

Routine LotteryPanel::Spin() {
    while (wheel_.Spinning()) {
        co_await NextFrame{};
        wheel_.Tick(Engine::Current()->DeltaTime());
    }
}

void LotteryPanel::Update(float /*dt*/) {
    Redraw();
}

void LotteryPanel::Redraw() {
    for (int cell = 0; cell < LotteryWheel::kCells; ++cell) {
        // A mark wins over the halo, so a cell already drawn stays marked while the halo passes it
        // on the way to a later target.
        const char* look =
            wheel_.IsMarked(cell) ? "select" : (wheel_.Spinning() && wheel_.Halo() == cell ? "turn" : "");
        Find(fmt::format("cell{}", cell)).SetTag(look);
    }
    Find<Text>("drawTxt").Set(wheel_.CounterText());
}

}  // namespace dt
