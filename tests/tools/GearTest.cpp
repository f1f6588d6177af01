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

// The numbers of the summary's gear tally: worn, upgrades, sold, props used.
std::vector<int> GearTally(const Finished& run) {
    const QRegularExpression tally(
        QStringLiteral("gear: (\\d+) worn, (\\d+) upgrades, (\\d+) sold, (\\d+) props"));
    const auto found = tally.match(run.out);
    if (!found.hasMatch()) return {};
    return {found.captured(1).toInt(), found.captured(2).toInt(), found.captured(3).toInt(),
            found.captured(4).toInt()};
}

TEST(AutoplayGear, ANewGameWearsAndUpgradesItsPiecesAndSellsTheCheapOnesByItself) {
    const CoreApp core;
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("save"));
    const Finished run = Autoplay(folder, 3);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const std::vector<int> tally = GearTally(run);
    ASSERT_EQ(tally.size(), 4U) << run.out.toStdString();
    EXPECT_GT(tally[0], 0) << "pieces worn";
    EXPECT_GT(tally[1], 0) << "upgrade steps";

    const dt::FileUtils store(folder.toStdString());
    const dt::EquipingEntity worn = store.ReadEquiping();
    int levels = 0;
    for (const auto& piece : {worn.headItem, worn.clotItem, worn.armsItem, worn.ringItem})
        if (piece) levels += piece->itemPowerLevel;
    EXPECT_GT(levels, 0) << "the upgrades are on the worn pieces";
    const dt::PlayerDataEntity player = store.ReadPlayerData();
    EXPECT_TRUE(player.autoW && player.autoG) << "white and green pieces sell after each fight";
}

TEST(AutoplayGear, WearsThePieceWithTheBetterStatsWhateverItsEquipmentLevel) {
    const CoreApp core;
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("save"));
    ASSERT_EQ(Autoplay(folder, 2).exitCode, 0);

    // Beside the worn pieces, two in the bag: a weapon of the hero's own level that hardly
    // strikes, and clothes of the lowest level with ten times the worn clothes' health.
    dt::FileUtils store(folder.toStdString());
    const dt::EquipingEntity before = store.ReadEquiping();
    ASSERT_TRUE(before.armsItem && before.clotItem);
    ASSERT_TRUE(store.ReadBag("Equip"));
    dt::Random random(7);
    const auto copy = [&](const std::shared_ptr<dt::ItemEntity>& piece) {
        auto made = std::make_shared<dt::ItemEntity>(*piece);
        made->itemCode = dt::FileUtils::CreateEquipCode(random);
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

TEST(AutoplayGear, CarriesTheCompanionsOfTheHighestLevels) {
    const CoreApp core;
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("save"));
    ASSERT_EQ(Autoplay(folder, 1).exitCode, 0);

    // Four companions of four kinds (catalogue id, level); three places to carry them in.
    const dt::Catalogue catalogue(dt::Catalogue::FolderReader(DT_ASSETS_DIR));
    dt::FileUtils store(folder.toStdString());
    ASSERT_TRUE(store.ReadBag("Attack"));
    dt::Random random(11);
    std::map<int, std::int64_t> codes;
    for (const auto& [id, level] : {std::pair{810, 3}, {812, 1}, {820, 5}, {821, 2}}) {
        const auto text = catalogue.Read("Items/Item" + std::to_string(id));
        ASSERT_TRUE(text);
        auto companion = std::make_shared<dt::ItemEntity>(
            dt::ConvertEntity::Convert2ItemEntity(dt::FromJson<dt::Item>(*text)));
        companion->itemLevel = level;
        companion->itemCount = 1;
        companion->itemCode = dt::FileUtils::CreateEquipCode(random);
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

}  // namespace
