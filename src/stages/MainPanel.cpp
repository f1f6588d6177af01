/*
 * Shows the current chapter quest and lets the player claim it. Each showing asks CurrentQuest for
 * the stage and fills the texts; ShowClaim then decides on the button from game_.currMap, and does
 * so again when the reward signal fires. A successful claim hides the screen and shows the map
 * afresh.
 */
#include "stages/MainPanel.h"

#include "stages/ChapterQuest.h"

namespace dt {

namespace {
constexpr const char* kAllDone = "一百七十层梦境都已走遍，所有主线任务均已完成。";

// Counts above a target still pass: 3 bosses done of 2 is met.
bool TargetsMet(const GameData& game, const MapEntity& stage) {
    return game.player.level >= stage.playerLevel && stage.bossDone >= stage.bossCount &&
           stage.clearMapDone >= stage.clearMapCount;
}
}  // namespace

MainPanel::MainPanel(GameData& game, std::vector<std::string> mains)
    : Screen("stages/MainPanel"), game_(game), mains_(std::move(mains)) {
    readyConnection_ = game_.mapRewardReady.Connect([this] {
        if (IsLoaded()) ShowClaim();
    });
}

// The handler holds `this`, so it must not outlive the screen.
MainPanel::~MainPanel() {
    game_.mapRewardReady.Disconnect(readyConnection_);
}

void MainPanel::Created() {
    Find<Button>("rewBtn").OnClick([this] { OnRewMain(); });
}

void MainPanel::Shown() {
    map_ = CurrentQuest(game_);
    if (map_ == nullptr) {
        Find<Text>("mainTxt").Set(kAllDone);
        Find<Text>("taskTxt").Set("");
        Find<Text>("rewTxt").Set("");
        Find("rewBtn").Hide();
        return;
    }
    // Mapid counts from 1: Mapid 3 reads mains_[2]. A chapter past the list gets an empty text.
    const auto chapter = static_cast<std::size_t>(map_->Mapid - 1);
    Find<Text>("mainTxt").Set(QuestHeading(*map_, chapter < mains_.size() ? mains_[chapter] : ""));
    Find<Text>("taskTxt").Set(QuestTargets(*map_, game_.player.level));
    Find<Text>("rewTxt").Set(Rews(*map_, game_.player.level));
    ShowClaim();
}

void MainPanel::ShowClaim() {
    const MapEntity* stage = game_.currMap;
    Find("rewBtn").SetActive(stage != nullptr && stage->isDone == 0 && TargetsMet(game_, *stage));
}

void MainPanel::OnRewMain() {
    if (!ClaimQuest(game_)) return;
    map_ = game_.currMap;
    Find("rewBtn").Hide();
    Hide();
    if (mapPanel_ != nullptr) {
        mapPanel_->Hide();
        mapPanel_->Show();
    }
}

}  // namespace dt
