/*
 * Runs the map picker on one list of landmark icons. Created builds the icons once and ties each
 * to its stage number; each showing, and each change of tier, looks up their stage records again
 * for the tier in play. A tap is judged by the record found last, then opens the stage's screen by
 * its number. SetScreens must come before the taps and buttons can open anything.
 */
#include "stages/MapsManager.h"

#include <algorithm>

#include "base/Text.h"
#include "stages/ClickPanel.h"
#include "stages/StageRules.h"

namespace dt {

namespace {
constexpr float kLockedOpacity = 0.3F;
}

MapsManager::MapsManager(GameData& game, std::vector<Landmark> landmarks, std::vector<StageText> names)
    : Screen("stages/MapsManager"), game_(game), landmarks_(std::move(landmarks)), names_(std::move(names)) {}

// The screens are only pointed to, so they must outlive the map. Position decides the stage:
// stages[0] opens for stage 1.
void MapsManager::SetScreens(std::vector<ClickPanel*> stages, Screen& mainPanel, Screen& autoPanel) {
    stages_ = std::move(stages);
    mainPanel_ = &mainPanel;
    autoPanel_ = &autoPanel;
}

void MapsManager::Created() {
    const Widget road = Find("road");
    const Template mark = FindTemplate("landmark");
    for (const Landmark& landmark : landmarks_) {
        Widget icon = mark.Instantiate(road);
        // Taking off half the width centres the icon across its landmark: x 400 with a width of 60
        // gives 370.
        icon.SetPosition(landmark.x - icon.Width() / 2, landmark.y - 20);
        Text(icon.Find("orderTxt").Item()).Set(std::to_string(landmark.stage));
        if (landmark.stage >= 1 && landmark.stage <= static_cast<int>(names_.size()))
            Text(icon.Find("stageName").Item())
                .Set(names_[static_cast<std::size_t>(landmark.stage - 1)].name);
        const int stage = landmark.stage;
        // The handler keeps the stage number rather than a pointer into icons_, whose elements can
        // move as the list grows.
        Button(icon.Item()).OnClick([this, stage] { OnClickImage000(stage); });
        icon.SetTag("stage" + std::to_string(stage));
        icons_.push_back({icon, stage});
    }
    enemyLevelSlider_ = Find<Slider>("enemyLevelSlider");
    enemyLevelSlider_.SetRange(1, kTiers);
    levelTxt_ = Find<Text>("levelTxt");
    // The start value is set before the handler, so that it saves nothing.
    enemyLevelSlider_.SetValue(static_cast<float>(game_.enemyLevel.Get()));
    levelTxt_.Set(game_.GetEnemyLevelText());
    enemyLevelSlider_.OnChanged([this](float value) { EnemyLevelChange(value); });
    Find<Button>("closeBtn").OnClick([this] { Hide(); });
    Find<Button>("mainBtn").OnClick([this] { OpenMainPanel(); });
    Find<Button>("autoBtn").OnClick([this] { OnAutoEnemy(); });
}

void MapsManager::OpenMainPanel() {
    if (mainPanel_) mainPanel_->Show();
}

void MapsManager::OnAutoEnemy() {
    if (autoPanel_) autoPanel_->Show();
}

void MapsManager::Shown() {
    for (ClickImage000& icon : icons_)
        InitMap(icon);
}

void MapsManager::InitMap(ClickImage000& icon) {
    // Stage 3 in tier 2 reads record 3 + 34 * 2 - 34 = 37. A stage without a record is dimmed like
    // a locked one.
    icon.en = game_.maps.Find(StageRecordId(icon.orderno, game_.enemyLevel));
    icon.img.SetOpacity(icon.en != nullptr && icon.en->isActi != 0 ? 1.0F : kLockedOpacity);
}

void MapsManager::OnClickImage000(int stage) {
    if (game_.isAttacked) {
        game_.toast("战斗中 , 无法进入地图");
        return;
    }
    const auto icon =
        std::find_if(icons_.begin(), icons_.end(), [&](const auto& i) { return i.orderno == stage; });
    // The exception for record 1 below covers stage 1 in tier 1 only; in tier 2 stage 1 is record
    // 35 and can be locked.
    const MapEntity* en = icon != icons_.end() ? icon->en : nullptr;
    // Stage record 1 is always open.
    if (en != nullptr && en->isActi == 0 && en->id != 1) {
        game_.toast("地图未解锁 , 无法进入该地图");
        return;
    }
    if (stage >= 1 && stage <= static_cast<int>(stages_.size()))
        stages_[static_cast<std::size_t>(stage - 1)]->Show();
}

void MapsManager::EnemyLevelChange(float value) {
    const int tier = SaturateInt(value);
    // Slider values that come to the tier in play stop here. This spares a save, and it ends the
    // nested call when a failed save puts the slider back.
    if (tier == game_.enemyLevel) return;
    // A tier that could not be saved puts the slider back, which changes nothing more.
    if (!ChooseTier(game_, tier)) enemyLevelSlider_.SetValue(static_cast<float>(game_.enemyLevel.Get()));
    // Read from the game rather than from `tier`, so the text is right after a failed save too.
    levelTxt_.Set(game_.GetEnemyLevelText());
    // Every landmark reads its stage record of the new tier, as on a new showing; the map stays
    // shown, so that a drag of the slider goes on.
    Shown();
}

}  // namespace dt
