/*
 * Shows the character's computed stats and worn gear, and routes the actions on one worn piece to
 * EquipRules. A tap on a slot resolves its tag to a slot number and stores the piece worn there as
 * the opened one. The detail, refining and growth panels then ask for that piece afresh at each
 * action instead of keeping their own pointer. When a rule call succeeds, the panels redraw from
 * the game record, ending with the character screen; a refused call redraws nothing.
 */
#include "items/PlayerPanel.h"

#include <fmt/format.h>

#include <array>

#include "items/EquipRules.h"
#include "items/ItemCells.h"
#include "records/Content.h"
#include "state/NumberText.h"

namespace dt {
namespace {

// The worn slots by slot number: the tag that names each, and its icon on page 0 (page 1 adds
// "1").
struct WornSlot {
    // A view into a string literal, so the click handlers can keep a copy of it after Created
    // returns.
    std::string_view tag;
    const char* icon;
};
constexpr std::array<WornSlot, kEquipSlotCount> kWornSlots = {{{"head", "handImage"},
                                                               {"clot", "clotImage"},
                                                               {"arms", "armsImage"},
                                                               {"neck", "neckImage"},
                                                               {"ring", "ringImage"},
                                                               {"shoes", "shoesImage"},
                                                               {"field1", "field1Image"},
                                                               {"field2", "field2Image"},
                                                               {"field3", "field3Image"}}};

// The showcase controls beside the two named sets, and the set piece each previews.
struct ShowEquip {
    const char* control;
    int itemID;
};
constexpr std::array<ShowEquip, 2> kShowEquips = {{{"showEquip110", 220}, {"showEquip120", 221}}};

// The inner braces take the precision from the second argument: Fixed(33.3333, 2) gives "33.33".
std::string Fixed(double value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

// Formats the need first and the stock in brackets, so Held(2, 5) reads "2 (拥有 5)". It compares
// nothing; whether the stock suffices is left to EquipRules.
std::string Held(std::int64_t need, std::int64_t held) {
    return std::to_string(need) + " (拥有 " + std::to_string(held) + ")";
}

// A prop without a stack in the bag counts as 0, so the cost lines can be drawn for materials the
// player has none of.
std::int64_t PropsHeld(GameData& game, int id) {
    const auto entry = GameData::FindItemByBag(game.propBagEntity, id);
    return entry ? entry->itemCount.Get() : 0;
}

}  // namespace

// ---- The worn piece opened last ----

void EquipListManager::SetCurrShowItem(const ItemEntity& piece) {
    // Only the slot number is taken from the argument; the pointer kept is the one in the
    // equipment record, which CurrShowItem later compares by identity. A slot number out of range
    // leaves the earlier choice standing.
    const int slot = piece.itemEquipType;
    if (slot >= 0 && slot < kEquipSlotCount) currShowItem_ = EquipSlot(game_.equipEntity, slot);
}

std::shared_ptr<ItemEntity> EquipListManager::CurrShowItem() const {
    if (!currShowItem_) return nullptr;
    // The slot is read again at each call and must still hold the very same object. Another piece
    // in that slot, even one with the same item ID, makes the result null, so callers must test it
    // before use.
    const int slot = currShowItem_->itemEquipType;
    if (slot < 0 || slot >= kEquipSlotCount || EquipSlot(game_.equipEntity, slot) != currShowItem_)
        return nullptr;
    return currShowItem_;
}

// ---- The character screen ----

PlayerPanelScript::PlayerPanelScript(GameData& game)
    : Screen("items/PlayerPanel"),
      game_(game),
      elm_(game),
      detail_(*this, game),
      power_(
          this, game, true, [this] { return CurrShowItem(); },
          [this] {
              // Handed to the upgrade panel as its redraw callback. The character screen recounts
              // sets and affixes first, then the detail is redrawn.
              Refresh();
              detail_.Refresh();
          }),
      refine_(*this, game, WornWorkPanel::Kind::Refine),
      growth_(*this, game, WornWorkPanel::Kind::Growth),
      rebirth_(*this, game),
      preview_(game, this) {}

void PlayerPanelScript::Created() {
    // Wires 18 buttons, nine per page: slot 3 has "neckImage" and "neckImage1". Both pass the same
    // tag, because the lookup goes to the active loadout and needs no page number.
    for (const char* page : {"", "1"})
        for (const WornSlot& slot : kWornSlots)
            Find<Button>(std::string(slot.icon) + page).OnClick([this, tag = slot.tag] {
                ShowEquipDesc(tag);
            });
    Find<Button>("switchBtn").OnClick([this] { Switch(); });
    Find<Button>("resBtn").OnClick([this] { OnClickResPanel(); });
    for (const ShowEquip& show : kShowEquips)
        Find<Button>(show.control).OnClick([this, id = show.itemID] { preview_.ShowPreview(id); });
}

void PlayerPanelScript::Shown() {
    Refresh();
}

// The index in kWornSlots is the slot number, so "neck" looks up slot 3. Reordering the table
// would therefore make taps open the wrong pieces.
std::shared_ptr<ItemEntity> PlayerPanelScript::GetItemByTag(std::string_view itemTag) const {
    for (std::size_t slot = 0; slot < kWornSlots.size(); ++slot)
        if (kWornSlots[slot].tag == itemTag) return EquipSlot(game_.equipEntity, static_cast<int>(slot));
    return nullptr;
}

void PlayerPanelScript::ShowEquipDesc(std::string_view itemTag) {
    const auto piece = GetItemByTag(itemTag);
    if (!piece) return;
    // The choice must be stored before the detail is shown, since the detail reads it back through
    // CurrShowItem and hides itself on null. The explicit Refresh redraws it for the new piece
    // even if it was already open.
    elm_.SetCurrShowItem(*piece);
    detail_.Show();
    detail_.Refresh();
}

void PlayerPanelScript::OnClickResPanel() {
    rebirth_.Show();
}

void PlayerPanelScript::OnClickResClosePanel() {
    rebirth_.Hide();
}

void PlayerPanelScript::Switch() {
    detail_.Hide();  // its piece belongs to the loadout being left
    // The loadout changes before the redraw because Refresh picks the visible page and the icons
    // by equipingNum.
    EquipRules(game_).SwitchLoadout();
    Refresh();
}

void PlayerPanelScript::Refresh() {
    // The recounts come first: the set counts c110 and c120 and the affix text below are read from
    // the game right after them.
    game_.ComCount();
    game_.TypesCount();
    const auto& p = game_.player;
    Find<Text>("txt110").Set("光明套" + std::to_string(game_.c110.Get()) + "件");
    Find<Text>("txt120").Set("踏雾者套" + std::to_string(game_.c120.Get()) + "件");
    Find<Text>("typesTxt").Set(game_.GetCurrTypesCount());
    Find<Text>("title").Set(p.title.Str());
    Find<Text>("nameTxt").Set(p.objName.Str());
    // Progress to the next level in percent, 0 when nextExp is 0 so nothing is divided by zero.
    // Converting before the division keeps the fraction: 50 of 200 gives 25.00%.
    const double share =
        p.nextExp != 0 ? static_cast<double>(p.currexp.Get()) / static_cast<double>(p.nextExp.Get()) * 100
                       : 0;
    Find<Text>("currExp").Set(std::to_string(p.currexp.Get()) + " / " + std::to_string(p.nextExp.Get()) +
                              "  " + Fixed(share, 2) + "%");
    // From the first rebirth on, the rebirth level follows in brackets: level 120 with restLevel 3
    // reads "120(3)".
    Find<Text>("level").Set(p.isRest < 1 ? std::to_string(p.level.Get())
                                         : std::to_string(p.level.Get()) + "(" +
                                               std::to_string(p.restLevel.Get()) + ")");
    // Shorthands for the two bonus lookups by stat key. In the hp, bk and ak sums, C is added as a
    // flat amount while A is a share of the base value; in the percentages further down both are
    // added as fractions.
    const auto C = [this](const char* key) { return game_.AddAttackAttr(key); };
    const auto A = [this](const char* key) { return game_.GetAttrByTypes(key); };
    // Both shares, def23 and A("hp"), are taken from the base p.hp and not from the running sum,
    // so bonuses do not compound. With base 1000, flat additions of 50, def23 at 0.1 and A at 0.05
    // the result is 1000 + 50 + 100 + 50 = 1200. The bk and ak sums have the same shape.
    const float hp = p.hp + game_.tmphp + C("hp") + p.def13 + p.def23 * p.hp + p.hp * A("hp");
    const float hpn = p.initHPN + C("hpn") + p.def20;
    const float bk = p.bk + game_.tmpbk + C("bk") + p.def12 + p.def25 * p.bk + p.bk * A("bk");
    // The share is of the base p.hp, not of the boosted hp above: retHp 20, p.hp 1000 and retHps
    // 0.02 give 40.
    const float reshp = p.retHp + p.hp * p.retHps;
    const float ak = p.ak + game_.tmpak + C("ak") + p.def11 + p.def24 * p.ak + p.ak * A("ak");
    Find<Text>("hp").Set(Fixed(hp, 0));
    Find<Text>("hpn").Set(Fixed(hpn, 0));
    Find<Text>("bk").Set(Fixed(bk, 0));
    Find<Text>("reshp").Set(Fixed(reshp, 0));
    Find<Text>("ak").Set(Fixed(ak, 0));
    // From here on the stats are fractions, shown times 100: 0.25 reads 25%. The terms differ from
    // stat to stat (akrun takes the player's value alone), so the lines cannot be folded into one
    // formula without changing the figures.
    Find<Text>("exp").Set(GeneralText((p.exp + game_.tmpExp + p.def18 + C("exp") + A("exp")) * 100) + "%");
    Find<Text>("miss").Set(Fixed((p.miss + C("miss") + p.def15 + A("miss")) * 100, 1) + "%");
    Find<Text>("glod").Set(Fixed((p.glodprc + game_.tmpsr + p.def19 + A("sr")) * 100, 1) + "%");
    Find<Text>("bob").Set(Fixed((p.bob + C("bob") + p.def14 + A("bob")) * 100, 1) + "%");
    Find<Text>("akrun").Set(Fixed(p.akrun * 100, 1) + "%");
    Find<Text>("zoz").Set(Fixed((p.zoz + C("zoz") + p.def16) * 100, 1) + "%");
    Find<Text>("nobk").Set(Fixed((p.nobk + p.def27 + A("nobk")) * 100, 1) + "%");
    // Exactly one page is active at a time, and ImageRef below draws the icons of that page by the
    // same equipingNum test.
    const bool second = p.equipingNum != 0;
    Find("equip0").SetActive(!second);
    Find("equip1").SetActive(second);
    Find<Text>("loadoutTxt").Set(second ? "当前: 装备二" : "当前: 装备一");
    ImageRef();
}

void PlayerPanelScript::ImageRef() {
    // Every icon of the page is drawn from the record, the empty ones too.
    const std::string suffix = game_.player.equipingNum != 0 ? "1" : "";
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        const auto& piece = EquipSlot(game_.equipEntity, slot);
        Image icon = Find<Image>(kWornSlots[static_cast<std::size_t>(slot)].icon + suffix);
        // The tag is rewritten in both cases so a slot that was filled again loses "empty". An
        // empty slot keeps its last image source and differs only by the tag.
        icon.SetTag(piece ? "" : "empty");
        if (piece) icon.SetSource(ItemIconPath(*piece));
    }
}

// ---- The worn piece's detail ----

EquipManager::EquipManager(PlayerPanelScript& owner, GameData& game)
    : Screen("items/EquipDetailPanel", &owner), owner_(owner), game_(game) {}

void EquipManager::Created() {
    titleTxt_ = Find<Text>("TitleTxt");
    redTxt_ = Find<Text>("RedTxt");
    typesTxt_ = Find<Text>("TypesTxt");
    showAttrTxt_ = Find<Text>("showAttrTxt");
    levelTxt_ = Find<Text>("levelTxt");
    image_ = Find<Image>("image");
    czBtn_ = Find<Button>("czBtn");
    Find<Button>("unloadBtn").OnClick([this] { UnLoadEquip(); });
    Find<Button>("upBtn").OnClick([this] { PowerPanel(); });
    Find<Button>("typesBtn").OnClick([this] { OnEquipTypesPanel(); });
    czBtn_.OnClick([this] { OnEquipCZPanel(); });
    Find<Button>("redBtn").OnClick([this] { OnClickRed(); });
}

void EquipManager::Refresh() {
    // The text and image handles are set in Created, yet the refining panel and the upgrade
    // callback may ask for a redraw at other times; before loading there is nothing to draw on.
    if (!IsLoaded()) return;
    const auto piece = owner_.CurrShowItem();
    if (!piece) return Hide();
    titleTxt_.Set(QualityName(GameData::GetItemEntityDesc(*piece), piece->itemLevel));
    redTxt_.Set("红魂: " + std::to_string(game_.player.resolve.Get()) + "/" +
                std::to_string(Content::RED_POWER_NUMBER));
    typesTxt_.Set(GameData::ShowTypes(*piece));
    levelTxt_.Set("装备等级: " + std::to_string(piece->itemEquipLevel.Get()));
    showAttrTxt_.Set(game_.ShowItemAttr(*piece));
    image_.SetSource(ItemIconPath(*piece));
    // Growth is offered above equipment level 100: a piece at 100 hides the button, one at 101
    // shows it.
    czBtn_.SetActive(piece->itemEquipLevel > 100);
}

void EquipManager::UnLoadEquip() {
    const auto piece = owner_.CurrShowItem();
    // A refused take-off leaves the detail open on the same piece. After a successful one the slot
    // no longer holds it, so the detail closes before the screen is redrawn.
    if (!piece || !EquipRules(game_).UnloadEquip(piece->itemEquipType)) return;
    Hide();
    owner_.Refresh();
}

// A piece in a slot that takes no upgrades gets a message here, whereas the growth button below
// ignores such a slot silently.
void EquipManager::PowerPanel() {
    const auto piece = owner_.CurrShowItem();
    if (!piece) return;
    if (!IsUpgradeSlot(piece->itemEquipType)) return game_.toast("该装备无法升级");
    owner_.Upgrade().Show();
}

void EquipManager::OnEquipTypesPanel() {
    if (owner_.CurrShowItem()) owner_.Refining().Show();
}

void EquipManager::OnEquipCZPanel() {
    const auto piece = owner_.CurrShowItem();
    if (piece && IsUpgradeSlot(piece->itemEquipType)) owner_.Growth().Show();
}

void EquipManager::OnClickRed() {
    const auto piece = owner_.CurrShowItem();
    if (!piece || !EquipRules(game_).GodForge(*piece)) return;
    Refresh();
    owner_.Refresh();
}

// ---- Refining and growth ----

WornWorkPanel::WornWorkPanel(PlayerPanelScript& owner, GameData& game, Kind kind)
    : Screen(kind == Kind::Refine ? "items/EquipTypes" : "items/EquipCZ", &owner),
      owner_(owner),
      game_(game),
      kind_(kind) {}

// Refining and growth share this code over two layouts, so both layouts must contain these five
// control names.
void WornWorkPanel::Created() {
    titleTxt_ = Find<Text>("TitleTxt");
    currTypes_ = Find<Text>("currTypes");
    typesCount_ = Find<Text>("typesCount");
    costTxt_ = Find<Text>("costTxt");
    Find<Button>("actBtn").OnClick([this] { OnTypes(); });
}

void WornWorkPanel::Shown() {
    Refresh();
}

void WornWorkPanel::Refresh() {
    const auto piece = owner_.CurrShowItem();
    if (!piece) return Hide();
    const auto& p = game_.player;
    titleTxt_.Set(QualityName(GameData::GetItemEntityDesc(*piece), piece->itemLevel));
    // Gold, silver and stones are listed for both kinds of work; the branches add what is
    // particular to each.
    std::string cost = "金币: " + Held(EquipRules::kRefineGold, p.glod) +
                       "\n银币: " + Held(EquipRules::kRefineSilver, p.silver) +
                       "\n打造石: " + Held(EquipRules::kRefineStones, PropsHeld(game_, EquipRules::kStoneId));
    if (kind_ == Kind::Refine) {
        currTypes_.Set(GameData::ShowTypes(*piece));
        // Shows the piece's affix count against VIP level plus 3: at VIP 2 a piece with four
        // affixes reads "4 / 5".
        typesCount_.Set(std::to_string(piece->itemEquipTypesCount.Get()) + " / " +
                        std::to_string(p.vipLevel.Get() + 3));
        // The amounts 2 and 1 are written into this text, unlike the three costs above, so a
        // changed price in EquipRules has to be repeated here.
        cost += "\n龙鳞: " + Held(2, PropsHeld(game_, EquipRules::kScaleId)) +
                "\n龙晶: " + Held(1, PropsHeld(game_, EquipRules::kCrystalId));
    } else {
        // For worn pieces itemUseTime serves as the growth count. The next text puts the kills
        // required for that count first and the player's kills second.
        const int grown = piece->itemUseTime;
        currTypes_.Set("成长:" + std::to_string(grown));
        typesCount_.Set(std::to_string(EquipRules::GrowthKills(grown)) + " / " +
                        std::to_string(p.enemyCount.Get()));
    }
    costTxt_.Set(cost);
}

void WornWorkPanel::OnTypes() {
    const auto piece = owner_.CurrShowItem();
    if (!piece) return;
    EquipRules rules(game_);
    // The kind picks the rule, and a refusal ends here with the panels untouched. On success this
    // panel, the detail behind it and the character screen are redrawn in turn, as the work may
    // change what each of them shows.
    if (!(kind_ == Kind::Refine ? rules.Refine(*piece) : rules.Grow(*piece))) return;
    Refresh();
    owner_.Detail().Refresh();
    owner_.Refresh();
}

// ---- Rebirth ----

RebirthPanel::RebirthPanel(PlayerPanelScript& owner, GameData& game)
    : Screen("items/RebirthPanel", &owner), owner_(owner), game_(game) {}

void RebirthPanel::Created() {
    needTxt_ = Find<Text>("needTxt");
    Find<Button>("resetBtn").OnClick([this] {
        // Shown is called directly to rewrite the conditions of the still open panel, now with the
        // values left after the rebirth.
        if (!EquipRules(game_).ResetPlayer()) return;
        Shown();
        owner_.Refresh();
    });
}

// Going back takes the same path as the owner's close handler, so the panel is hidden in one
// place.
void RebirthPanel::Back() {
    owner_.OnClickResClosePanel();
}

// Builds text only; ResetPlayer decides whether the rebirth is granted. The map line rests on map
// 68 alone, and a missing record reads as not unlocked.
void RebirthPanel::Shown() {
    const auto& p = game_.player;
    const MapEntity* map = game_.maps.Find(68);
    needTxt_.Set("等级: 100 (当前 " + std::to_string(p.level.Get()) +
                 ")\n银币: " + Held(Content::RESET_PLAYER_SER, p.silver) +
                 "\n天梯层数: " + Held(Content::RESET_PLAYER_SKY, game_.adxEntity.maxLevel) +
                 "\n普通难度地图: " + (map != nullptr && map->isDone != 0 ? "已全部解锁" : "未全部解锁") +
                 "\n转生丹: " + Held(1, PropsHeld(game_, EquipRules::kRebirthPillId)) +
                 (p.isRest >= 1 ? "\n\n已经进行了转生" : ""));
}

}  // namespace dt
