/*
 * Pays out a fight on showing the result screen and leads the player back out of it. Showing the
 * victory screen calls PayVictory and fills the screen from the PayoutResult, while the defeat
 * screen pays a world boss alone. The ways out of both go through their OnClick, which hides the
 * result and the battle, shows the screen kept in the battle's handOff and then lets EndChain drop
 * the wave. The sweep repeat builds on that order: it closes first and then hands over a new wave.
 */
#include "battle/ResultScreens.h"

#include "battle/MainScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

namespace dt {

namespace {

// Keeps what follows the last slash, in lower case: "Icons/Sword_01" gives
// "pictures/icons/items/sword_01". A path without a slash is used whole.
std::string ItemPicture(const ItemEntity& item) {
    const std::string path = item.itemImagePath.Str();
    const auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The cast to unsigned char is needed because tolower is undefined for a negative char, which
    // a non-ASCII byte can be.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "pictures/icons/items/" + name;
}

// Reads the type of the fight just closed, so it has to run before a next fight sets another one.
// A type of 0 or below leaves the data alone.
void EndChain(GameData& game) {
    if (game.currEnemyType > 0) game.ClearAdEnemyDatas();
}

}  // namespace

// ---- Victory ----

AttackSuccessScript::AttackSuccessScript(MainScript& battle, BattleServices& services)
    : Screen("battle/AttackSuccessScript"), battle_(battle), services_(services) {}

void AttackSuccessScript::Created() {
    expTxt_ = Find<Text>("expTxt");
    glodTxt_ = Find<Text>("glodTxt");
    damTxt_ = Find<Text>("damTxt");
    drops_ = Find<Grid>("drops");
    drops_.SetEmptyText("这一战没有掉落");
    Find<Button>("closeBtn").OnClick([this] { OnClick(); });
    Find<Button>("doubleBtn").OnClick([this] { OnClickShowVidoe(); });
    Find<Button>("stopBtn").OnClick([this] { CloseAuto(); });
}

// Showing the screen is what pays, so it must be shown once per won fight. The countdown starts
// afresh each time because the screen object is reused.
void AttackSuccessScript::Shown() {
    countdown_ = Countdown{};
    GameData& game = battle_.Game();
    payout_ = PayVictory(game, services_);
    // A win that could not be saved was undone and told: the fight ends as if it were left, with
    // a stage's enemy standing where it stood and no repeat of a sweep.
    if (payout_.refused) return OnClick();
    battle_.handOff.currEnemyByMap = Widget{};
    expTxt_.Set(payout_.expText);
    glodTxt_.Set(payout_.silverText);
    // Set for a fallen world boss; hidden otherwise, or the text of an earlier fight would stay.
    damTxt_.SetActive(payout_.damageText.has_value());
    if (payout_.damageText) damTxt_.Set(*payout_.damageText);
    ClearSuccessPanelItems();
    for (const auto& item : payout_.drops)
        CreateNewItemToSuccessPanel(item);
    Find("stopBtn").SetActive(battle_.Game().isAutoAttacked);
    if (payout_.taskOffer) taskOffered(*payout_.taskOffer);
}

void AttackSuccessScript::ClearSuccessPanelItems() {
    drops_.Clear();
}

// The tap handler captures the shared pointer by value, so the item outlives payout_, which the
// next victory overwrites.
void AttackSuccessScript::CreateNewItemToSuccessPanel(const std::shared_ptr<ItemEntity>& item) {
    const Widget cell = drops_.Add(FindTemplate("dropCell"));
    Image(cell.Find("slotImage").Item()).SetSource(ItemPicture(*item));
    Text(cell.Find("slotNumber").Item()).Set(std::to_string(item->itemCount.Get()));
    Text(cell.Find("slotName").Item()).Set(QualityName(item->itemName.Str(), item->itemLevel));
    Button(cell.Item()).OnClick([this, item] {
        battle_.Game().OpenEquipDescPanel();
        showItem(*item);
    });
}

// Step stays true once the time is up, so a screen that may not repeat simply waits for the
// player. OnClick must precede AutoAttack: the other way round it would hide the battle just shown
// and run EndChain on the new wave.
void AttackSuccessScript::Update(float dt) {
    if (countdown_.Step(dt) && ShouldRepeatSweep(battle_.Game(), services_)) {
        OnClick();
        AutoAttack();
    }
}

void AttackSuccessScript::OnClick() {
    Hide();
    battle_.Hide();
    if (battle_.handOff.currMapPanel) battle_.handOff.currMapPanel->Show();
    EndChain(battle_.Game());
}

// The battle is shown last because showing it sets up the fight from what was handed over. The
// sweep screen becomes the one to return to, and is hidden because OnClick may just have shown it.
void AttackSuccessScript::AutoAttack() {
    GameData& game = battle_.Game();
    HandNextSweepWave(game);
    battle_.handOff.currMapPanel = battle_.handOff.thisPanel;
    if (battle_.handOff.thisPanel) battle_.handOff.thisPanel->Hide();
    battle_.Show();
}

void AttackSuccessScript::CloseAuto() {
    battle_.Game().isAutoAttacked = false;
    Find("stopBtn").Hide();
}

// A video that has merely started closes the screen too; a refusal keeps it open for another
// choice.
void AttackSuccessScript::OnClickShowVidoe() {
    if (dt::OnClickShowVidoe(battle_.Game(), services_) != DoubleReward::Refused) OnClick();
}

// ---- Next wave ----

AttackSuccessScript1::AttackSuccessScript1(MainScript& battle)
    : Screen("battle/AttackSuccessScript1"), battle_(battle) {}

// This screen hides itself as soon as it is shown and pays nothing. The index has to rise before
// the reopening is requested, or the same enemy would come again.
void AttackSuccessScript1::Shown() {
    battle_.Hide();
    Hide();
    // The wave moves on; the battle comes back 0.2 s later with the next enemy.
    battle_.Game().adEnemyIndex += 1;
    battle_.Game().YieldOpenPanel();
}

// ---- Defeat ----

AttackFailedScript::AttackFailedScript(MainScript& battle)
    : Screen("battle/AttackFailedScript"), battle_(battle) {}

void AttackFailedScript::Created() {
    damTxt_ = Find<Text>("damTxt");
    Find<Button>("closeBtn").OnClick([this] { OnClick(); });
    Find<Button>("equipUpBtn").OnClick([this] { OnEquipUp(); });
    Find<Button>("createEquipBtn").OnClick([this] { OnCreateEquip(); });
    Find<Button>("equipLvBtn").OnClick([this] { OnEquipLv(); });
}

// The damage is empty for the other kinds of fight and also for a world boss payout that did not
// hold; the line is hidden in both cases.
void AttackFailedScript::Shown() {
    GameData& game = battle_.Game();
    const auto damage =
        game.currEnemyType == static_cast<int>(BattleKind::WorldBoss) ? PayWorldBoss(game) : std::nullopt;
    damTxt_.SetActive(damage.has_value());
    if (damage) damTxt_.Set(*damage);
    game.isAttacked = false;
}

void AttackFailedScript::OnClick() {
    if (battle_.desEnemy.Valid()) {
        battle_.desEnemy.Hide();
        battle_.desEnemy = Widget{};
    }
    Hide();
    battle_.Hide();
    if (battle_.handOff.currMapPanel) battle_.handOff.currMapPanel->Show();
    EndChain(battle_.Game());
}

// OnClick goes first because it shows the screen the fight came from, which may be one of those
// hidden next. Entries of mapsPanel must not be null.
void AttackFailedScript::CloseTo(Screen* target) {
    OnClick();
    for (Screen* stage : mapsPanel)
        stage->Hide();
    if (worldPanel) worldPanel->Hide();
    if (target) target->Show();
}

void AttackFailedScript::OnEquipUp() {
    CloseTo(playPanel);
}
void AttackFailedScript::OnCreateEquip() {
    CloseTo(makePanel);
}
void AttackFailedScript::OnEquipLv() {
    CloseTo(shopPanel);
}

// The battle is added first since the result screens keep a reference to it, and SetResultScreens
// then closes the circle. The game and the services are held by reference and must outlive the
// scene.
BattleScreens AddBattleScreens(Scene& scene, GameData& game, BattleServices& services) {
    MainScript& battle = scene.Add<MainScript>(game);
    AttackSuccessScript& victory = scene.Add<AttackSuccessScript>(battle, services);
    AttackSuccessScript1& nextWave = scene.Add<AttackSuccessScript1>(battle);
    AttackFailedScript& defeat = scene.Add<AttackFailedScript>(battle);
    battle.SetResultScreens(victory, nextWave, defeat);
    return {battle, victory, nextWave, defeat};
}

}  // namespace dt
