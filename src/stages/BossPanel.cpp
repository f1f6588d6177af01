/*
 * Fills a boss screen from its row: the catalogue's bosses are filtered by the row's kinds, and
 * the slider edits the difficulty field the row points to. A tap goes through EnterBoss, and the
 * battle begins only if that answers true. Created wires the widgets, while Shown reads the
 * attempts again because a fight uses one up.
 */
#include "stages/BossPanel.h"

#include <fmt/format.h>

#include "base/Text.h"

namespace dt {

const BossScreenRow kBossScreen{
    "首领挑战", {BossKind::Challenge, BossKind::World}, 2, &GameData::bossLevel, "奖励首领"};
// Bonus stands twice only to fill the two-slot array; the kindCount of 1 keeps Lists from reading
// the second slot.
const BossScreenRow kBonusBossScreen{
    "奖励首领", {BossKind::Bonus, BossKind::Bonus}, 1, &GameData::boss3Level, "首领挑战"};

std::string BossPicture(const Boss& boss) {
    switch (boss.kind) {
        case BossKind::World:
            return "pictures/creatures/worldboss";
        case BossKind::Bonus:
            // Bonus pictures are numbered from 900: enemy 984 gives 84, padded to "boss084".
            return fmt::format("pictures/creatures/boss{:03d}", boss.enemyId - 900);
        case BossKind::Challenge:
            break;
    }
    return fmt::format("pictures/creatures/enemy{}", boss.enemyId);
}

namespace {

std::string GateText(BossKind kind) {
    static const char* const kTickets[] = {"Boss挑战券", "无需门票", "冲券"};
    // Indexed by the order of BossKind, so a new or moved kind must change this table along with
    // the rules in Challenges.cpp.
    return fmt::format("{}级开启 · {}", BossGate(kind), kTickets[static_cast<int>(kind)]);
}

}  // namespace

BossPanel::BossPanel(GameData& game, BattleEntry& battle, const BossScreenRow& row)
    : Screen("stages/BossPanel"), game_(game), battle_(battle), row_(row) {}

bool BossPanel::Lists(BossKind kind) const {
    for (int i = 0; i < row_.kindCount; ++i)
        if (row_.kinds[i] == kind) return true;
    return false;
}

void BossPanel::Created() {
    Find<Text>("screenTitle").Set(row_.title);
    const Grid grid = Find<Grid>("bosses");
    const Template cell = FindTemplate("boss");
    for (const Boss& boss : kBosses) {
        if (!Lists(boss.kind)) continue;
        Widget button = grid.Add(cell);
        const std::string name = BossEnemyName(boss);
        button.SetTag(name);
        Image(button.Find("bossImage").Item()).SetSource(BossPicture(boss));
        const auto enemy = game_.EnemyTemplate(name);
        Text(button.Find("nameTxt").Item()).Set(enemy ? enemy->objName.value_or(name) : name);
        Text(button.Find("gateTxt").Item()).Set(GateText(boss.kind));
        // Capturing the boss by reference is sound because kBosses lives as long as the program.
        Button(button.Item()).OnClick([this, &boss] { OnClickBoss(boss); });
    }
    Slider slider = Find<Slider>("enemyLevelSlider");
    slider.SetRange(1, kBossLevels);
    slider.SetValue(static_cast<float>((game_.*row_.difficulty).Get()));
    Find<Text>("levelTxt").Set(BossLevelName(game_.*row_.difficulty));
    slider.OnChanged([this](float value) { OnLevelChanged(value); });
    Button other = Find<Button>("otherBtn");
    other.SetLabel(row_.otherLabel);
    other.OnClick([this] {
        // Tested at the tap, so SetOtherScreen may be called after Created.
        if (other_ == nullptr) return;
        Hide();
        other_->Show();
    });
}

void BossPanel::Shown() {
    Find<Text>("countTxt").Set(BossAttemptsText(game_, row_.kinds[0]));
}

void BossPanel::OnLevelChanged(float value) {
    game_.*row_.difficulty = SaturateInt(value);
    Find<Text>("levelTxt").Set(BossLevelName(game_.*row_.difficulty));
}

void BossPanel::OnClickBoss(const Boss& boss) {
    if (EnterBoss(game_, boss)) battle_.Begin(*this);
}

}  // namespace dt
