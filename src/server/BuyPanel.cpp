/*
 * Fills two labels from the player record and turns a tap on the button into a request that
 * carries the player's fields; `NewWork::OnBuyItems` applies the answer.
 */
#include "server/BuyPanel.h"

#include <exception>
#include <string>

#include "base/Log.h"
#include "records/FileUtils.h"
#include "server/NewWork.h"
#include "state/GameData.h"

namespace dt {

BuyPanel::BuyPanel(GameData& game, NewWork& server)
    : Screen("server/BuyPanel"), game_(game), server_(server) {}

void BuyPanel::Created() {
    buyCountTxt_ = Find<Text>("buyCountTxt");
    vipLevelTxt_ = Find<Text>("vipLevelTxt");
    Find<Button>("buyBtn").OnClick([this] { GetBuyItems(); });
}

void BuyPanel::Shown() {
    buyCountTxt_.Set("已累计充值:" + std::to_string(game_.player.buyCount.Get()));
    vipLevelTxt_.Set("VIP" + std::to_string(game_.player.vipLevel.Get()));
}

void BuyPanel::GetBuyItems() {
    PostBuyItems();
}

void BuyPanel::PostBuyItems() {
    try {
        // The player data is collected inside the try as well, so a failure there is logged too
        // and no request goes out.
        server_.GetBuyItems(game_.GetPlayerEntity2Dic());
    } catch (const std::exception& error) {
        LogError("PostBuyItems: {}", error.what());
    }
}

}  // namespace dt
