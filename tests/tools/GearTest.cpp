// The autoplay player's gear, read back from the save by the game's own store: what a new game
// wears and upgrades, and that pieces are chosen by the stats their card lists, not by their
// equipment level, and which companions it carries.

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>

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
    const CoreApp core;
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

TEST_F(AutoplayGear, WearsThePieceWithTheBetterStatsWhateverItsEquipmentLevel) {
    ASSERT_EQ(Autoplay(folder, 2).exitCode, 0);

    // Beside the worn pieces, two in the bag: a weapon of the hero's own level that hardly
    // strikes, and clothes of the lowest level with ten times the worn clothes' health.
    dt::FileUtils store(folder.toStdString());
    const dt::EquipingEntity before = store.ReadEquiping();
    ASSERT_TRUE(before.armsItem && before.clotItem);
    ASSERT_TRUE(store.ReadBag("Equip"));
    const auto copy = [&](const std::shared_ptr<dt::ItemEntity>& piece) {
        auto made = std::make_shared<dt::ItemEntity>(*piece);
        made->itemCode = dt::FileUtils::CreateEquipCode();
        made->itemPowerLevel = 0;
        made->itemResolve = 1;  // locked, so that no bulk sale takes it
        return made;
    };
    const auto blunt = copy(before.armsItem);
    blunt->itemEquipLevel = store.ReadPlayerData().level.Get();
    blunt->itemEquipAk = 1;
    const auto sturdy = copy(before.clotItem);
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

TEST_F(AutoplayGear, TakesTheRebirthOnceEveryNeedIsMet) {
    ASSERT_EQ(Autoplay(folder, 1).exitCode, 0);

    // Level 100, the silver, the ladder's floor, the second tier's last map and the pill.
    dt::FileUtils store(folder.toStdString());
    dt::PlayerDataEntity player = store.ReadPlayerData();
    player.level = 100;
    player.silver = dt::Content::RESET_PLAYER_SER;
    ASSERT_TRUE(store.WritePlayerData(player));
    dt::ADXEntity ladder = store.ReadADXEntity();
    ladder.maxLevel = dt::Content::RESET_PLAYER_SKY;
    ASSERT_TRUE(store.WriteADXData(ladder));
    dt::MapsEntity maps = store.ReadMapsEntity();
    ASSERT_TRUE(maps.Find(68));
    maps.Find(68)->isDone = 1;
    ASSERT_TRUE(store.WriteMaps(maps));
    ASSERT_TRUE(store.ReadBag("Prop"));
    const auto pill = CatalogueItem(32);
    ASSERT_TRUE(pill);
    ASSERT_TRUE(store.WriteItem(pill));

    // Stage 1 is claimed: the run tends the gear as the day starts, and ends.
    const Finished run = Autoplay(folder, 1);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const dt::PlayerDataEntity after = dt::FileUtils(folder.toStdString()).ReadPlayerData();
    EXPECT_EQ(after.isRest.Get(), 1);
    EXPECT_EQ(after.silver.Get() < dt::Content::RESET_PLAYER_SER, true) << "the rebirth is paid";
    EXPECT_EQ(Tallied(run.out, QStringLiteral("rebirths")), 1) << run.out.toStdString();
}

}  // namespace
