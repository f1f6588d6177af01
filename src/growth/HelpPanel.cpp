/*
 * Places one button at random and, on a tap, either puts a fragment in the bag or starts a
 * rewarded video, depending on the gift fixed at construction.
 */
#include "growth/HelpPanel.h"

#include <array>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Video.h"
#include "growth/VoidManager.h"
#include "records/Content.h"
#include "state/GameData.h"

namespace dt {
namespace {

constexpr std::array<int, 5> kSmallFragments = {901, 904, 907, 911, 914};

}  // namespace

HelpPanel::HelpPanel(GameData& game, Gift gift, RewardVideo& video, Lookup lookup)
    : Screen("growth/HelpPanel"), game_(game), gift_(gift), video_(video), lookup_(std::move(lookup)) {}

void HelpPanel::Created() {
    Root().SetTag(gift_ == Gift::Fragment ? "fragment" : "video");
    Find<Button>("btn").OnClick([this] { OnClick(); });
}

void HelpPanel::Shown() {
    // A place in the stage area, centre-origin with y up, drawn as the button's centre.
    const int x = game_.random.Range(Content::MAP_MIN_X, Content::MAP_MAX_X);
    const int y = game_.random.Range(Content::MAP_MIN_Y, Content::MAP_MAX_Y);
    Button btn = Find<Button>("btn");
    // Turns the offset from the canvas centre into a top-left corner: x = 100, y = 50 puts the
    // button's centre 100 right of and 50 above the middle, and half its size is then taken off.
    btn.SetPosition(Engine::kCanvasWidth / 2.0F + static_cast<float>(x) - btn.Width() / 2,
                    Engine::kCanvasHeight / 2.0F - static_cast<float>(y) - btn.Height() / 2);
}

void HelpPanel::OnClick() {
    // Hidden first, so the button goes away even when the tap is then refused with a toast.
    Hide();
    if (gift_ == Gift::Fragment) {
        const int id =
            kSmallFragments[static_cast<std::size_t>(game_.random.Range(0, kSmallFragments.size()))];
        GameData::Operation operation(game_);
        auto item = game_.itemManager.AddItemByID(id, 1);
        // Saved only if the item was made and the bag took it; a null item ends the chain before
        // the bag is called.
        if (item && game_.itemManager.AddItemToBag(item)) game_.SaveItem(item);
        return;
    }
    const CountManager& counts = game_.cmEntity;
    if (counts.clickDoneCount >= counts.clickCount) return game_.toast(lookup_("m.m.t1"));
    // Recorded before showVideo, so the kind of reward is in place when the video runs. The click
    // count is checked and shown here, not raised.
    game_.clickType = static_cast<int>(RewardKind::Gold);
    if (!video_.isReady()) return game_.toast(lookup_("m.m.t3"));
    video_.showVideo();
    game_.toast(lookup_("m.m.t2") +
                fmt::format("{}/{}", counts.clickDoneCount.Get(), counts.clickCount.Get()));
}

}  // namespace dt
