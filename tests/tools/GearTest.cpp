// The autoplay player's gear, read back from the save by the game's own store: what a new game
// wears and upgrades, and that pieces are chosen by the stats their card lists, not by their
// equipment level, which companions it carries and ranks up, how it refines, dresses the second
// loadout, trades in the exchanges and builds the custom skill; and a hero who keeps the first
// outfit.

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "records/Catalogue.h"
#include "records/ConvertEntity.h"
#include "records/FileUtils.h"
#include "records/Json.h"
#include "tools/Autoplay.h"

namespace {

using dt::test::Autoplay;
using dt::test::CoreApp;
using dt::test::Finished;
using dt::test::Tallied;

// Each test plays in a folder of its own.
class AutoplayGear : public ::testing::Test {
protected:
    const CoreApp core{};
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("save"));
};

// A catalogue item as the game makes it, by its id.
std::shared_ptr<dt::ItemEntity> CatalogueItem(int id) {
    static const dt::Catalogue catalogue(dt::Catalogue::FolderReader(DT_ASSETS_DIR));
    const auto text = catalogue.Read("Items/Item" + std::to_string(id));
    if (!text) return nullptr;
    return std::make_shared<dt::ItemEntity>(
        dt::ConvertEntity::Convert2ItemEntity(dt::FromJson<dt::Item>(*text)));
}

// A new piece like a worn one, at +0 and locked, so that no bulk sale takes it.
std::shared_ptr<dt::ItemEntity> LockedCopy(const std::shared_ptr<dt::ItemEntity>& piece) {
    auto made = std::make_shared<dt::ItemEntity>(*piece);
    made->itemCode = dt::FileUtils::CreateEquipCode();
    made->itemPowerLevel = 0;
    made->itemResolve = 1;
    return made;
}

// The worn pieces, the weapon and the clothes written back at the upgrade level.
dt::EquipingEntity WornAtPlus(dt::FileUtils& store, int plus) {
    dt::EquipingEntity worn = store.ReadEquiping();
    for (const auto& piece : {worn.armsItem, worn.clotItem})
        if (piece) piece->itemPowerLevel = plus;
    EXPECT_TRUE(store.WriteEquipingData(worn));
    return worn;
}

// The pieces of a save, worn in the first loadout or in the bag.
std::vector<std::shared_ptr<dt::ItemEntity>> Pieces(dt::FileUtils& store) {
    std::vector<std::shared_ptr<dt::ItemEntity>> pieces;
    const dt::EquipingEntity worn = store.ReadEquiping();
    for (const auto slot : dt::kEquipSlots)
        if (worn.*slot) pieces.push_back(worn.*slot);
    if (const std::optional<dt::BagEntity> bag = store.ReadBag("Equip"); bag && bag->bagDic)
        for (const auto& [code, piece] : *bag->bagDic)
            pieces.push_back(piece);
    return pieces;
}

TEST_F(AutoplayGear, ANewGameWearsAndUpgradesItsPiecesAndSellsTheCheapOnesByItself) {
    const Finished run = Autoplay(folder, 3);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_GT(Tallied(run.out, QStringLiteral("worn")), 0) << run.out.toStdString();
    EXPECT_GT(Tallied(run.out, QStringLiteral("upgrades")), 0) << run.out.toStdString();

    const dt::FileUtils store(folder.toStdString());
    const dt::EquipingEntity worn = store.ReadEquiping();
    int levels = 0;
    for (const auto& piece : {worn.headItem, worn.clotItem, worn.armsItem, worn.ringItem})
        if (piece) levels += piece->itemPowerLevel;
    EXPECT_GT(levels, 0) << "the upgrades are on the worn pieces";
    const dt::PlayerDataEntity player = store.ReadPlayerData();
    EXPECT_TRUE(player.autoW && player.autoG) << "white and green pieces sell after each fight";
}

// A hero who tends the gear claims stage 12 within about an hour and a half of game time and loses
// a fight now and then; one who keeps the first outfit loses fight after fight from the fifth stage
// on and is still far from stage 12 after two hours.
TEST_F(AutoplayGear, AHeroWhoKeepsTheFirstOutfitIsStoppedBeforeStageTwelve) {
    const Finished run =
        Autoplay(folder, 12, {QStringLiteral("--no-gear"), QStringLiteral("--hours"), QStringLiteral("2")});
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("autoplay stopped"))) << run.err.toStdString();
    const QRegularExpression line(QStringLiteral("^stage +(\\d+) .* losses +(\\d+) "),
                                  QRegularExpression::MultilineOption);
    int last = 0, losses = 0;
    for (auto match = line.globalMatch(run.out); match.hasNext();) {
        const auto found = match.next();
        last = found.captured(1).toInt();
        losses += found.captured(2).toInt();
    }
    EXPECT_GE(last, 4) << "the first outfit wins the first stages: " << run.err.toStdString();
    EXPECT_LT(last, 11) << run.out.toStdString();
    EXPECT_GE(losses, 20) << run.out.toStdString();

    // Worn: the four pieces of the first outfit as the new game made them, and nothing else.
    const dt::EquipingEntity worn = dt::FileUtils(folder.toStdString()).ReadEquiping();
    std::map<int, int> pieces;
    for (const auto slot : dt::kEquipSlots)
        if (const auto& piece = worn.*slot) pieces[piece->itemID] = piece->itemPowerLevel;
    EXPECT_EQ(pieces, (std::map<int, int>{{100, 12}, {200, 12}, {300, 12}, {400, 12}}));
}

TEST_F(AutoplayGear, WearsThePieceWithTheBetterStatsWhateverItsEquipmentLevel) {
    ASSERT_EQ(Autoplay(folder, 2).exitCode, 0);

    // Beside the worn pieces, two in the bag: a weapon of the hero's own level that hardly
    // strikes, and clothes of the lowest level with ten times the worn clothes' health.
    dt::FileUtils store(folder.toStdString());
    const dt::EquipingEntity before = store.ReadEquiping();
    ASSERT_TRUE(before.armsItem && before.clotItem);
    ASSERT_TRUE(store.ReadBag("Equip"));
    const auto blunt = LockedCopy(before.armsItem);
    blunt->itemEquipLevel = store.ReadPlayerData().level.Get();
    blunt->itemEquipAk = 1;
    const auto sturdy = LockedCopy(before.clotItem);
    sturdy->itemEquipLevel = 1;
    sturdy->itemEquipHP = before.clotItem->itemEquipHP * 10;
    ASSERT_TRUE(store.WriteItem(blunt) && store.WriteItem(sturdy));

    const Finished run = Autoplay(folder, 3);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const dt::EquipingEntity after = dt::FileUtils(folder.toStdString()).ReadEquiping();
    ASSERT_TRUE(after.armsItem && after.clotItem);
    EXPECT_NE(after.armsItem->itemCode.Get(), blunt->itemCode.Get()) << "the higher level does not win";
    EXPECT_EQ(after.clotItem->itemCode.Get(), sturdy->itemCode.Get()) << "the better stats do";
}

// Upgrades are cheap next to a piece's base: a new piece is weighed as it would be at the worn
// one's upgrade level, so one that lists less now but would list more then is worn, and one that
// would still list less is not.
TEST_F(AutoplayGear, WeighsABagPieceAtTheUpgradeLevelOfTheWornOne) {
    ASSERT_EQ(Autoplay(folder, 2).exitCode, 0);

    dt::FileUtils store(folder.toStdString());
    const dt::EquipingEntity worn = WornAtPlus(store, 14);
    ASSERT_TRUE(worn.armsItem && worn.clotItem);
    ASSERT_TRUE(store.ReadBag("Equip"));
    // At +14 a piece lists about 2.5 times its base: 0.6 of the worn attack would be some 1.5
    // times it, 0.3 of the worn health some 0.8.
    const auto promising = LockedCopy(worn.armsItem);
    promising->itemEquipAk = std::floor(worn.armsItem->itemEquipAk.Get() * 0.6F);
    const auto weak = LockedCopy(worn.clotItem);
    weak->itemEquipHP = std::floor(worn.clotItem->itemEquipHP.Get() * 0.3F);
    ASSERT_TRUE(store.WriteItem(promising) && store.WriteItem(weak));

    const Finished run = Autoplay(folder, 3);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const dt::EquipingEntity after = dt::FileUtils(folder.toStdString()).ReadEquiping();
    ASSERT_TRUE(after.armsItem && after.clotItem);
    EXPECT_EQ(after.armsItem->itemCode.Get(), promising->itemCode.Get());
    EXPECT_EQ(after.clotItem->itemCode.Get(), worn.clotItem->itemCode.Get());
}

TEST_F(AutoplayGear, CarriesTheCompanionsOfTheHighestLevels) {
    ASSERT_EQ(Autoplay(folder, 1).exitCode, 0);

    // Four companions of four kinds (catalogue id, level); three places to carry them in.
    dt::FileUtils store(folder.toStdString());
    ASSERT_TRUE(store.ReadBag("Attack"));
    std::map<int, std::int64_t> codes;
    for (const auto& [id, level] : {std::pair{810, 3}, {812, 1}, {820, 5}, {821, 2}}) {
        const auto companion = CatalogueItem(id);
        ASSERT_TRUE(companion);
        companion->itemLevel = level;
        companion->itemCount = 1;
        companion->itemCode = dt::FileUtils::CreateEquipCode();
        codes[id] = companion->itemCode;
        ASSERT_TRUE(store.WriteItem(companion));
    }

    const Finished run = Autoplay(folder, 2);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const dt::PlayerDataEntity player = dt::FileUtils(folder.toStdString()).ReadPlayerData();
    std::set<std::string> carried = {player.a1.Str(), player.a2.Str(), player.a3.Str()};
    EXPECT_EQ(carried, (std::set<std::string>{std::to_string(codes[820]), std::to_string(codes[810]),
                                              std::to_string(codes[821])}));
}

TEST_F(AutoplayGear, GrowsAndGodForgesAWornRedPieceAboveLevelHundredWhenTheCostsAreHeld) {
    ASSERT_EQ(Autoplay(folder, 1).exitCode, 0);

    // The worn weapon made a red piece of level 110; gold, silver, kills, stones and red souls
    // enough for a few growth steps and one god-forge.
    dt::FileUtils store(folder.toStdString());
    dt::EquipingEntity worn = store.ReadEquiping();
    ASSERT_TRUE(worn.armsItem);
    worn.armsItem->itemEquipLevel = 110;
    worn.armsItem->itemLevel = 4;
    ASSERT_TRUE(store.WriteEquipingData(worn));
    dt::PlayerDataEntity player = store.ReadPlayerData();
    player.glod = 1000;
    player.silver = 100000000;
    player.enemyCount = 10000000;
    player.resolve = dt::Content::RED_POWER_NUMBER;
    ASSERT_TRUE(store.WritePlayerData(player));
    ASSERT_TRUE(store.ReadBag("Prop"));
    const auto stones = CatalogueItem(1);
    ASSERT_TRUE(stones);
    stones->itemCount = 5000;
    ASSERT_TRUE(store.WriteItem(stones));

    const Finished run = Autoplay(folder, 2);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const dt::EquipingEntity after = dt::FileUtils(folder.toStdString()).ReadEquiping();
    ASSERT_TRUE(after.armsItem);
    EXPECT_EQ(after.armsItem->itemCode.Get(), worn.armsItem->itemCode.Get());
    EXPECT_GT(after.armsItem->itemUseTime.Get(), 0) << "grown";
    EXPECT_EQ(after.armsItem->itemRedPower.Get(), 1) << "god-forged";
    EXPECT_EQ(Tallied(run.out, QStringLiteral("grown")), after.armsItem->itemUseTime.Get())
        << run.out.toStdString();
    EXPECT_EQ(Tallied(run.out, QStringLiteral("god-forged")), 1);
}

// A hero of level 100 with stones and gold to spare: the worn weapon goes on past +14, where a
// step fails half the time or more; a red piece worse than the worn one is sold for its red soul;
// the custom skill, its first star full, is reset once and built again.
TEST_F(AutoplayGear, InTheLateGameUpgradesPastFourteenSellsRedPiecesAndResetsTheCustomSkill) {
    ASSERT_EQ(Autoplay(folder, 1).exitCode, 0);

    dt::FileUtils store(folder.toStdString());
    const dt::EquipingEntity worn = WornAtPlus(store, 14);
    ASSERT_TRUE(worn.armsItem && worn.clotItem);
    dt::PlayerDataEntity player = store.ReadPlayerData();
    player.level = 100;
    // Enough for the steps and the reset, too little for the red-soul exchange's gold price.
    player.glod = 1000;
    player.resolve = 0;
    ASSERT_TRUE(store.WritePlayerData(player));
    ASSERT_TRUE(store.ReadBag("Prop"));
    const auto stones = CatalogueItem(1);
    ASSERT_TRUE(stones);
    stones->itemCount = 5000;
    ASSERT_TRUE(store.WriteItem(stones));
    ASSERT_TRUE(store.ReadBag("Equip"));
    const auto red = LockedCopy(worn.clotItem);
    red->itemResolve = 0;
    red->itemLevel = 4;
    red->itemEquipHP = 1;
    ASSERT_TRUE(store.WriteItem(red));

    const Finished run = Autoplay(folder, 1);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    dt::FileUtils after(folder.toStdString());
    const dt::EquipingEntity now = after.ReadEquiping();
    ASSERT_TRUE(now.armsItem);
    EXPECT_GT(now.armsItem->itemPowerLevel.Get(), 14) << run.out.toStdString();

    EXPECT_EQ(Tallied(run.out, QStringLiteral("red pieces sold")), 1) << run.out.toStdString();
    EXPECT_EQ(after.ReadPlayerData().resolve.Get(), 1);
    const std::vector<std::shared_ptr<dt::ItemEntity>> pieces = Pieces(after);
    EXPECT_TRUE(std::none_of(pieces.begin(), pieces.end(), [&](const auto& piece) {
        return piece->itemCode.Get() == red->itemCode.Get();
    }));

    EXPECT_EQ(Tallied(run.out, QStringLiteral("skill resets")), 1) << run.out.toStdString();
    const dt::SkillEntity custom = after.ReadDIYSkillByNO("1");
    ASSERT_TRUE(custom.skillUseCount && !custom.skillUseCount->empty());
    EXPECT_EQ((*custom.skillUseCount)[0].skillCount.Get(), 20) << "built again from what came back";
}

TEST_F(AutoplayGear, TakesTheRebirthOnceEveryNeedIsMet) {
    ASSERT_EQ(Autoplay(folder, 1).exitCode, 0);

    // Level 100, the silver, the ladder's floor and the second tier's last map; the pill is
    // not held, but the gold that the shop asks for it is.
    dt::FileUtils store(folder.toStdString());
    dt::PlayerDataEntity player = store.ReadPlayerData();
    player.level = 100;
    player.silver = dt::Content::RESET_PLAYER_SER;
    player.glod = 100;
    ASSERT_TRUE(store.WritePlayerData(player));
    dt::ADXEntity ladder = store.ReadADXEntity();
    ladder.maxLevel = dt::Content::RESET_PLAYER_SKY;
    ASSERT_TRUE(store.WriteADXData(ladder));
    dt::MapsEntity maps = store.ReadMapsEntity();
    ASSERT_TRUE(maps.Find(68));
    maps.Find(68)->isDone = 1;
    ASSERT_TRUE(store.WriteMaps(maps));

    // Stage 1 is claimed: the run tends the gear as the day starts, and ends.
    const Finished run = Autoplay(folder, 1);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const dt::PlayerDataEntity after = dt::FileUtils(folder.toStdString()).ReadPlayerData();
    EXPECT_EQ(after.isRest.Get(), 1) << run.err.toStdString();
    EXPECT_EQ(after.silver.Get() < dt::Content::RESET_PLAYER_SER, true) << "the rebirth is paid";
    EXPECT_EQ(Tallied(run.out, QStringLiteral("rebirths")), 1) << run.out.toStdString();
    EXPECT_EQ(Tallied(run.out, QStringLiteral("bought")), 1);
}

// Silver beyond what is kept buys potions, three quarters of it attack and a quarter HP, which are
// used at once: before the rebirth the rebirth's silver is kept too, so eight and a half potions'
// worth beyond each reserve buys six of attack and two of HP.
TEST_F(AutoplayGear, SpendsTheSilverBeyondWhatItKeepsOnPotions) {
    constexpr std::int64_t kPotion = 10'000'000;
    constexpr std::int64_t kKept = 2'000'000'000;
    struct Case {
        int rebirths;
        std::int64_t kept;
    };
    const auto total = [](const dt::MaskedText& gained) {
        return std::stoll(gained.Str().empty() ? "0" : gained.Str());
    };
    for (const Case c : {Case{0, kKept + dt::Content::RESET_PLAYER_SER}, Case{1, kKept}}) {
        SCOPED_TRACE(c.rebirths);
        QTemporaryDir own;
        const QString save = own.filePath(QStringLiteral("save"));
        ASSERT_EQ(Autoplay(save, 1).exitCode, 0);
        dt::FileUtils store(save.toStdString());
        dt::PlayerDataEntity player = store.ReadPlayerData();
        player.silver = c.kept + 8 * kPotion + kPotion / 2;
        player.isRest = c.rebirths;
        player.restLevel = c.rebirths;
        ASSERT_TRUE(store.WritePlayerData(player));

        const Finished run = Autoplay(save, 1);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(Tallied(run.out, QStringLiteral("potions bought")), 8) << run.out.toStdString();
        const dt::PlayerDataEntity after = dt::FileUtils(save.toStdString()).ReadPlayerData();
        // Chests and bonuses may bring potions of their own.
        EXPECT_GE(total(after.def1) - total(player.def1), 6 * 20) << "six attack potions, all used";
        EXPECT_GE(total(after.def3) - total(player.def3), 2 * 100) << "two HP potions, all used";
        EXPECT_GE(after.ak.Get(), player.ak.Get() + 6 * 20);
        EXPECT_GE(after.silver.Get(), c.kept);
    }
}

TEST_F(AutoplayGear, RefinesRanksUpAndDressesTheSecondLoadoutOnceTheHeroCanAffordIt) {
    ASSERT_EQ(Autoplay(folder, 1).exitCode, 0);

    // A hero of level 30 with silver and gold to spare, the refining's materials, worn clothes
    // of an affix other than the weapon's, a weaker spare weapon in the bag (locked, so that no
    // sale takes it) and two companions of the third band, which no early fight drops: the
    // stronger ranks up on the weaker.
    dt::FileUtils store(folder.toStdString());
    dt::PlayerDataEntity player = store.ReadPlayerData();
    player.level = 30;
    player.glod = 100000;
    player.silver = 1000000000;
    ASSERT_TRUE(store.WritePlayerData(player));
    dt::EquipingEntity worn = store.ReadEquiping();
    ASSERT_TRUE(worn.armsItem);
    worn.clotItem = CatalogueItem(100);
    ASSERT_TRUE(worn.clotItem);
    worn.clotItem->itemCode = dt::FileUtils::CreateEquipCode();
    worn.armsItem->itemEquipTypes = 1;
    worn.clotItem->itemEquipTypes = 2;
    ASSERT_TRUE(store.WriteEquipingData(worn));
    ASSERT_TRUE(store.ReadBag("Equip"));
    const auto spare = LockedCopy(worn.armsItem);
    spare->itemEquipAk = std::floor(worn.armsItem->itemEquipAk.Get() / 4);
    ASSERT_TRUE(store.WriteItem(spare));
    // A yellow piece too high to wear, which no sale of this bag takes: the one to lock.
    const auto kept = CatalogueItem(119);
    ASSERT_TRUE(kept);
    kept->itemCode = dt::FileUtils::CreateEquipCode();
    kept->itemLevel = 3;
    ASSERT_TRUE(store.WriteItem(kept));
    ASSERT_TRUE(store.ReadBag("Prop"));
    for (const auto& [id, count] : {std::pair{1, 1000000}, {17, 2}, {18, 1}}) {
        const auto prop = CatalogueItem(id);
        ASSERT_TRUE(prop);
        prop->itemCount = count;
        ASSERT_TRUE(store.WriteItem(prop));
    }
    ASSERT_TRUE(store.ReadBag("Attack"));
    std::map<int, std::int64_t> codes;
    for (const auto& [id, level] : {std::pair{830, 90}, {831, 1}}) {
        const auto companion = CatalogueItem(id);
        ASSERT_TRUE(companion);
        companion->itemLevel = level;
        companion->itemCount = 1;
        companion->itemCode = codes[id] = dt::FileUtils::CreateEquipCode();
        ASSERT_TRUE(store.WriteItem(companion));
    }

    // The run to the stage already claimed tends the gear as the day starts, then plays the
    // modes that level 30 opens and ends: what they drop comes after the gear's turn.
    const Finished run = Autoplay(folder, 1);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    dt::FileUtils after(folder.toStdString());
    // The helmet has no affix; the weapon is refined towards the clothes' affix once, the only
    // refining that the materials allow.
    EXPECT_EQ(Tallied(run.out, QStringLiteral("refined")), 1) << run.out.toStdString();
    const dt::EquipingEntity first = after.ReadEquiping();
    ASSERT_TRUE(first.clotItem && first.armsItem);
    EXPECT_EQ(first.armsItem->itemEquipTypesCount.Get(), 1);
    EXPECT_EQ(first.clotItem->itemEquipTypesCount.Get(), 0) << "the affix wanted is not refined";

    // The companion of the higher level ate the other, and is carried.
    const std::optional<dt::BagEntity> companions = after.ReadBag("Attack");
    ASSERT_TRUE(companions && companions->bagDic);
    EXPECT_FALSE(companions->bagDic->Contains(codes[831]));
    ASSERT_TRUE(companions->bagDic->Contains(codes[830]));
    EXPECT_EQ((*companions->bagDic->Find(codes[830]))->itemPowerLevel.Get(), 1);
    const dt::PlayerDataEntity end = after.ReadPlayerData();
    EXPECT_EQ(Tallied(run.out, QStringLiteral("companions ranked up")), 1) << run.out.toStdString();
    EXPECT_TRUE(
        (std::set<std::string>{end.a1.Str(), end.a2.Str(), end.a3.Str()}).count(std::to_string(codes[830])));

    // The second loadout wore the spare weapon, upgraded in the bag first, and took it off
    // again; the first loadout is worn again. A bag piece was locked and unlocked on the way: only
    // the spare weapon, locked here, stays locked.
    EXPECT_EQ(Tallied(run.out, QStringLiteral("loadout switches")), 2) << run.out.toStdString();
    EXPECT_EQ(Tallied(run.out, QStringLiteral("taken off")), 1);
    EXPECT_EQ(Tallied(run.out, QStringLiteral("locked")), 1);
    EXPECT_EQ(Tallied(run.out, QStringLiteral("unlocked")), 1);
    const auto pieces = Pieces(after);
    EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(),
                            [](const auto& piece) { return piece->itemResolve == 1; }),
              1);
    EXPECT_GT(Tallied(run.out, QStringLiteral("upgrades in the bag")), 0);
    EXPECT_EQ(end.equipingNum.Get(), 0);
    EXPECT_FALSE(after.ReadEquiping1().armsItem);
    EXPECT_EQ(first.armsItem->itemCode.Get(), worn.armsItem->itemCode.Get());
}

TEST_F(AutoplayGear, SpendsTheTaskPointsAndTakesARedPieceNearTheHerosLevel) {
    ASSERT_EQ(Autoplay(folder, 1).exitCode, 0);

    // A hero of level 95 with task points for two skill stars and a gold chest, and gold enough
    // to pay a red piece of its level in gold; the pieces of level 95 are the dearest it may wear.
    dt::FileUtils store(folder.toStdString());
    dt::PlayerDataEntity player = store.ReadPlayerData();
    player.level = 95;
    player.taskMark = 51;
    player.glod = 10000;
    ASSERT_TRUE(store.WritePlayerData(player));

    const Finished run = Autoplay(folder, 1);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    dt::FileUtils after(folder.toStdString());
    EXPECT_LT(after.ReadPlayerData().taskMark.Get(), 10) << "nothing worth the points left";
    EXPECT_GE(Tallied(run.out, QStringLiteral("task-point exchanges")), 3) << run.out.toStdString();
    EXPECT_EQ(Tallied(run.out, QStringLiteral("red-soul exchanges")), 1);
    // The red piece is in the bag or worn, in red.
    const std::vector<std::shared_ptr<dt::ItemEntity>> pieces = Pieces(after);
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [](const auto& piece) {
        return piece->itemEquipLevel == 95 && piece->itemLevel == 4;
    }));
}

TEST_F(AutoplayGear, CraftsARecipeFromTheEndOfTheListThatTheGridShowsOnlyOnceDragged) {
    ASSERT_EQ(Autoplay(folder, 1).exitCode, 0);

    // A hero of level 110 with the silver, gold and materials of one piece of that level; its
    // recipe lies near the end of the list, far below what the crafting grid shows at first.
    dt::FileUtils store(folder.toStdString());
    dt::PlayerDataEntity player = store.ReadPlayerData();
    player.level = 110;
    player.silver = 60000000;
    player.glod = 100;
    ASSERT_TRUE(store.WritePlayerData(player));
    ASSERT_TRUE(store.ReadBag("Prop"));
    for (const int id : {14, 17, 18}) {
        const auto material = CatalogueItem(id);
        ASSERT_TRUE(material);
        material->itemCount = 10;
        ASSERT_TRUE(store.WriteItem(material));
    }

    const Finished run = Autoplay(folder, 1);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    dt::FileUtils after(folder.toStdString());
    const std::vector<std::shared_ptr<dt::ItemEntity>> pieces = Pieces(after);
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [](const auto& piece) {
        return piece->itemEquipLevel == 110;
    })) << run.out.toStdString();
}

TEST_F(AutoplayGear, BuildsTheCustomSkillStarByStarAndDecomposesTheFragmentsNoStarWants) {
    ASSERT_EQ(Autoplay(folder, 1).exitCode, 0);

    // A new game's custom skill has its first star full. One skill star, fragments for the
    // first three stars' families and of one that no star takes; the run to the stage already
    // claimed only tends the hero as the day starts, and fights nothing that drops more.
    dt::FileUtils store(folder.toStdString());
    ASSERT_TRUE(store.ReadBag("Ring"));
    for (const auto& [id, count] : {std::pair{999, 1}, {901, 3}, {905, 2}, {907, 1}, {912, 3}}) {
        const auto fragment = CatalogueItem(id);
        ASSERT_TRUE(fragment);
        fragment->itemCount = count;
        ASSERT_TRUE(store.WriteItem(fragment));
    }

    const Finished run = Autoplay(folder, 1);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Tallied(run.out, QStringLiteral("stars lit")), 1) << run.out.toStdString();
    EXPECT_EQ(Tallied(run.out, QStringLiteral("fragments used")), 2);
    dt::FileUtils after(folder.toStdString());
    const dt::SkillEntity custom = after.ReadDIYSkillByNO("1");
    ASSERT_TRUE(custom.skillUseCount && custom.skillactions);
    ASSERT_EQ(custom.skillUseCount->size(), 3U);
    std::vector<int> pieces, lit;
    for (std::size_t star = 0; star < 3; ++star) {
        pieces.push_back((*custom.skillUseCount)[star].skillCount);
        lit.push_back((*custom.skillactions)[star].isAct ? 1 : 0);
    }
    EXPECT_EQ(pieces, (std::vector<int>{20, 2, 0}));
    EXPECT_EQ(lit, (std::vector<int>{1, 1, 0}));

    // The full star's and the other family's fragments are gone; the unlit star's kept.
    const std::optional<dt::BagEntity> bag = after.ReadBag("Ring");
    ASSERT_TRUE(bag && bag->bagDic);
    std::map<int, std::int64_t> held;
    for (const auto& [key, item] : *bag->bagDic)
        held[item->itemID] += item->itemCount;
    EXPECT_EQ(held, (std::map<int, std::int64_t>{{907, 1}}));
    EXPECT_GE(Tallied(run.out, QStringLiteral("fragments decomposed")), 6) << run.err.toStdString();
}

}  // namespace
