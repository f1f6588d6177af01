// Start-up on a first run and on a restart, the chapter stage, the VIP bonus, the player's
// adjustments, and a damaged save file reported without a write.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "GameFixture.h"
#include "records/ConvertEntity.h"

namespace dt {
namespace {

namespace fs = std::filesystem;

// Starts games on a real data folder and looks at what start-up reads, corrects and writes. Most
// tests change the record, save it, and call Restart(), because the values under test are worked
// out during start. PlayerJson() and Snapshot() turn the hero and the folder into plain values
// that can be compared before and after.
class StartTest : public testing::GameFixture {
protected:
    // Compares the whole player record as one text, so a field that fails to survive a restart
    // shows without being listed here.
    std::string PlayerJson(const GameData& game) {
        return ToJson(ConvertEntity::Convert2PlayerDataEntityCom(game.player));
    }
    // Every file of the data folder with its bytes and time.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> Snapshot() {
        // Ordered by path, so two snapshots are equal whatever order the directory walk returns.
        std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            // The write time is kept beside the bytes, because a file rewritten with the same
            // content would otherwise go unnoticed.
            files[entry.path().string()] = {bytes.str(), entry.last_write_time()};
        }
        return files;
    }
};

// The first start creates the hero and the second must load it unchanged. The JSON is taken before
// Restart() so that it does not depend on the earlier game.
TEST_F(StartTest, ARestartGivesTheSameHero) {
    GameData& first = Game();
    EXPECT_TRUE(first.isFirst);
    EXPECT_EQ(GameData::Instance, &first);
    const std::string hero = PlayerJson(first);
    EXPECT_FALSE(first.allItems.empty());
    EXPECT_EQ(first.levelItems.at(10), "101,201,301,401");
    GameData& again = Restart();
    EXPECT_FALSE(again.isFirst);
    EXPECT_EQ(PlayerJson(again), hero);
    EXPECT_EQ(again.player.verion.Str(), std::string(Content::VERSION));
}

// The current stage is picked at start from the saved flags. With stages 1 to 3 done and 4 active
// it is 4; with every stage done there is none left to open, and it is 170.
TEST_F(StartTest, KillsCountTowardTheChapterQuestsStage) {
    EXPECT_EQ(Game().currMap->id, 1);
    for (int id = 1; id <= 3; ++id)
        Game().maps.Find(id)->isDone = 1;
    Game().maps.Find(4)->isActi = 1;
    Game().SaveMaps();
    EXPECT_EQ(Restart().currMap->id, 4);
    for (auto& [id, stage] : Game().maps) {
        stage.isActi = 1;
        stage.isDone = 1;
    }
    Game().SaveMaps();
    EXPECT_EQ(Restart().currMap->id, 170);
}

// The rate is set during start, so each row is saved first and read after a restart.
TEST_F(StartTest, VipAndYouthBonusesOfExperience) {
    const struct {
        int vip, level;
        float rate;
        bool autoAttack;
    } rows[] = {{0, 79, 1, false},
                {8, 50, 2, false},
                {15, 90, 6.66F, true},
                // A level above the top one is read as the top one.
                {16, 80, 6.66F, true}};
    for (const auto& row : rows) {
        Game().player.vipLevel = row.vip;
        Game().player.level = row.level;
        Game().SavePlayerData();
        GameData& game = Restart();
        EXPECT_FLOAT_EQ(game.tmpExp, row.rate) << row.vip;
        EXPECT_EQ(game.isAutoAttacked, row.autoAttack) << row.vip;
    }
}

// Start-up repairs the record: enemy level 0 becomes 1, an empty title gets the default one, a
// null saveDate becomes empty text and the phone number is blanked. The file is read again to show
// that the repairs were written.
TEST_F(StartTest, ThePlayerIsAdjustedAndSaved) {
    GameData& game = Game();
    game.player.enemyLevel = 0;
    game.player.title = "";
    game.player.saveDate = std::nullopt;
    game.player.phone = "13800000000";
    game.player.autoG = true;
    game.SavePlayerData();
    GameData& again = Restart();
    EXPECT_EQ(again.enemyLevel, 1);
    EXPECT_TRUE(again.gisauto);
    const PlayerDataEntity saved = again.fu->ReadPlayerData();
    EXPECT_EQ(saved.enemyLevel, 1);
    EXPECT_EQ(saved.title.Str(), "新的勇士");
    EXPECT_EQ(saved.saveDate.Get(), std::optional<std::string>(""));
    EXPECT_EQ(saved.phone.Get(), std::optional<std::string>(""));
}

// Damages one file per round, from different folders. Start() must return the path of that file
// and leave the folder as it was, so the player's other records are not overwritten after a failed
// load.
TEST_F(StartTest, ADamagedRecordIsNamedAndNothingIsWritten) {
    for (const char* file : {"Player/CountManager.json", "Player/Player.json", "Maps/Maps.json",
                             "Skill/Skill/DoubleAttack3.json"}) {
        Game();
        const fs::path path = folder.path() / file;
        ASSERT_TRUE(fs::exists(path)) << file;
        // The stream is a temporary that closes at the end of this statement, so the damage is on
        // disk before the snapshot is taken.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a save";
        const auto before = Snapshot();

        // Built directly and not through the fixture, because the result of Start() is what is
        // checked.
        GameData damaged(GameSources{folder.str(), resources.Reader(), random, clock, &identity});
        const auto failure = damaged.Start();
        ASSERT_TRUE(failure.has_value()) << file;
        EXPECT_EQ(fs::path(failure->file), path) << file;
        EXPECT_EQ(Snapshot(), before) << file;

        // A sound copy is put back for the next round.
        fs::remove_all(folder.path());
        // An empty folder makes the next Restart() a first run, which writes a complete set of
        // files again.
        fs::create_directory(folder.path());
        Restart();
    }
}

// The reward needs the player level, the clear count and the boss count all at their targets. The
// first save misses two of them, at level 11 of 12 with 2 clears.
TEST_F(StartTest, SavingTheStagesOffersTheChapterRewardOnceEveryTargetIsMet) {
    GameData& game = Game();
    int offers = 0;
    game.mapRewardReady.Connect([&] { ++offers; });
    MapEntity& stage = *game.currMap;
    stage.playerLevel = 12;
    stage.clearMapDone = stage.clearMapCount.Get();
    stage.bossDone = stage.bossCount.Get();
    game.player.level = 11;
    stage.clearMapDone = 2;
    game.SaveMaps();
    EXPECT_EQ(offers, 0);
    // The stages are written even when no reward is offered.
    EXPECT_EQ(game.fu->ReadMapsEntity().Find(stage.id)->clearMapDone, 2);
    game.player.level = 12;
    stage.clearMapDone = stage.clearMapCount.Get();
    game.SaveMaps();
    EXPECT_EQ(offers, 1);
    // With no current stage there is nothing to offer, and saving must still work.
    game.currMap = nullptr;
    game.SaveMaps();
    EXPECT_EQ(offers, 1);
}

// equipingNum picks the file: 1 writes the second loadout and leaves the first byte for byte the
// same, while 2 names no loadout and saving answers false.
TEST_F(StartTest, TheWornSetIsSavedToTheActiveLoadout) {
    GameData& game = Game();
    const std::string first = ToJson(ConvertEntity::Convert2EquipingCom(game.fu->ReadEquiping()));
    game.player.equipingNum = 1;
    game.equipEntity.filed2Item = Item(704);
    EXPECT_TRUE(game.SaveEquipingData());
    EXPECT_EQ(game.fu->ReadEquiping1().filed2Item->itemID, 704);
    EXPECT_EQ(ToJson(ConvertEntity::Convert2EquipingCom(game.fu->ReadEquiping())), first);
    game.player.equipingNum = 2;
    EXPECT_FALSE(game.SaveEquipingData());
}

// The three pieces count twice: as a named set through their ids, giving 0.11 to both stats, and
// as three of affix 3, giving 0.1 experience.
TEST_F(StartTest, TheSetBonusesOfTheWornPiecesHoldFromTheStart) {
    GameData& game = Game();
    for (const auto& [slot, id] : {std::pair{1, 121}, {2, 221}, {4, 321}}) {
        auto piece = Item(id);
        piece->itemEquipTypes = 3;
        EquipSlot(game.equipEntity, slot) = piece;
    }
    ASSERT_TRUE(game.SaveEquipingData());
    // Cleared in the saved record, so the 0.11 below can only come from the recount at start.
    game.player.def23 = 0.0F;
    game.SavePlayerData();

    GameData& again = Restart();
    EXPECT_EQ(again.c120, 3);
    EXPECT_FLOAT_EQ(again.player.def23, 0.11F);
    EXPECT_FLOAT_EQ(again.player.def24, 0.11F);
    EXPECT_FLOAT_EQ(again.GetAttrByTypes("exp"), 0.1F);
    EXPECT_EQ(again.GetCurrTypesCount(), "透视3件\r\n");
}

// The second game has its own folder, and Instance stays with the first one both while the second
// lives and after it is destroyed at the end of the block.
TEST_F(StartTest, OneProcessCanHoldTwoGames) {
    testing::TestFolder other;
    GameData& first = Game();
    {
        GameData second(GameSources{other.str(), resources.Reader(), random, clock, &identity});
        ASSERT_FALSE(second.Start().has_value());
        second.player.glod = 999999;
        second.SavePlayerData();
        EXPECT_EQ(GameData::Instance, &first);
    }
    EXPECT_NE(first.player.glod, 999999);
    EXPECT_EQ(GameData::Instance, &first);
}

}  // namespace
}  // namespace dt
