/*
 * Finds the first stage not yet done, words its targets and rewards, and pays them on a claim.
 * CurrentQuest leaves its answer in game.currMap, which ClaimQuest then pays and moves on to the
 * next stage. Rews and ClaimQuest both read the stage's actiRew through Pieces, so what is listed
 * and what is paid come from the same parsing.
 */
#include "stages/ChapterQuest.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Text.h"
#include "stages/StageRules.h"

namespace dt {

namespace {

// Used by both Rews and GetRewItem, so the red piece leaves the list at the same level at which it
// stops being paid.
constexpr int kRedPieceLevel = 90;

// The item ids a reward of kind 1..4 draws one of.
const std::array<std::vector<int>, 4> kRewardItems = {{
    {901, 904, 907, 911, 914},  // small fragments
    {25, 26, 27},               // small potions
    {902, 905, 908, 912, 915},  // middle fragments
    {22, 23, 24},               // middle potions
}};

struct Piece {
    std::string kind;
    std::string amount;
};

// Splits a list such as "0_500,5_10" into kind 0 with amount 500 and kind 5 with amount 10. A
// piece without an underscore gets an empty amount, which GetRewItem reads as 0.
std::vector<Piece> Pieces(const MapEntity& stage) {
    std::vector<Piece> pieces;
    const std::string list = stage.actiRew.Str();
    if (list.empty()) return pieces;
    for (const std::string& piece : Split(list, ',')) {
        const auto parts = Split(piece, '_');
        pieces.push_back({parts.empty() ? "" : parts[0], parts.size() > 1 ? parts[1] : ""});
    }
    return pieces;
}

void CreateItemByID(GameData& game, int kind, int count) {
    // The kind must be 1 to 4, as the caller has checked; kind 1 reads the first row.
    const std::vector<int>& ids = kRewardItems[static_cast<std::size_t>(kind - 1)];
    const int id = ids[static_cast<std::size_t>(game.random.Range(0, static_cast<int>(ids.size())))];
    const auto item = game.itemManager.AddItemByID(id, count);
    if (item && game.itemManager.AddItemToBag(item)) game.SaveItem(item);
}

void GetRewItem(GameData& game, const Piece& piece) {
    // The list is kept in the stage record, where a hand-edited file may hold any amount: it is
    // read as a count of 0 or more, and what it pays saturates.
    const int n = static_cast<int>(std::clamp<std::int64_t>(ParseInt(piece.amount).value_or(0), 0,
                                                            std::numeric_limits<std::int32_t>::max()));
    PlayerDataEntity& hero = game.player;
    if (piece.kind == "0") {
        hero.glod = AddSaturated(hero.glod, n);
        hero.name7 = AddSaturated(hero.name7, n);
        game.AddName7Count();
    } else if (piece.kind == "1" || piece.kind == "2" || piece.kind == "3" || piece.kind == "4") {
        if (n > 0) CreateItemByID(game, piece.kind[0] - '0', n);
    } else if (piece.kind == "5") {
        // The division comes first and drops the remainder: a nextExp of 1250 gives 12, and an
        // amount of 10 then pays 120. The product is made in double and saturated, since it could
        // overflow 64 bits.
        const std::int64_t hundredth = hero.nextExp / 100;
        game.AddPlayerExp(hero, SaturateLong(static_cast<double>(hundredth) * n));
    } else if (piece.kind == "6") {
        // The amount is not used for this kind: one item is given whatever it says.
        if (hero.level < kRedPieceLevel) game.GetItemByLevel();
    }
    game.SavePlayerData();
    game.topBarChanged();
}

}  // namespace

MapEntity* CurrentQuest(GameData& game) {
    for (int id = 1; id <= kStagesPerTier * kTiers; ++id) {
        MapEntity* stage = game.maps.Find(id);
        if (stage != nullptr && stage->isDone == 0) {
            game.currMap = stage;
            return stage;
        }
    }
    return nullptr;
}

int LayerOf(int stageId) {
    // Ids below 17 would divide to 0 and are named layer 1. Ids 17 to 33 also give 1, 34 gives 2
    // and 170 gives 10.
    return stageId < 17 ? 1 : stageId / 17;
}

std::string QuestHeading(const MapEntity& stage, const std::string& chapter) {
    return fmt::format("第 {} 层梦境\r\n{}", LayerOf(stage.id), chapter);
}

std::string QuestTargets(const MapEntity& stage, int heroLevel) {
    const int layer = LayerOf(stage.id);
    return fmt::format("1. 人物等级需要达到: <color=red>{} </color>级 , 当前人物等级: {}\r\n",
                       stage.playerLevel.Get(), heroLevel) +
           fmt::format("2. 击杀第{}层,第{}章地图怪物: <color=red>{} </color>只 , 当前已击杀: {} 只\r\n",
                       layer, stage.Mapid.Get(), stage.clearMapCount.Get(), stage.clearMapDone.Get()) +
           fmt::format("3. 击杀第{}层,第{}章隐藏Boss: <color=red>{} </color>只 , 当前已击杀: {} 只\r\n",
                       layer, stage.Mapid.Get(), stage.bossCount.Get(), stage.bossDone.Get());
}

std::string GetRewItemStr(const std::string& kind) {
    static const char* const kLabels[] = {"金币",       "随机小碎片", "随机小药水", "随机中碎片",
                                          "随机中药水", "经验百分比", "随机红装"};
    // Must precede the lookup: it limits the index to the seven labels, and a kind such as "12" or
    // an empty one gets no label.
    if (kind.size() != 1 || kind[0] < '0' || kind[0] > '6') return "";
    return kLabels[kind[0] - '0'];
}

std::string Rews(const MapEntity& stage, int heroLevel) {
    std::string text;
    int position = 0;
    for (const Piece& piece : Pieces(stage)) {
        // Counted before the skip, so the remaining lines keep their place in the list: with the
        // second of three pieces hidden, the numbers shown are 1 and 3.
        ++position;
        if (piece.kind == "6" && heroLevel >= kRedPieceLevel) continue;
        text += fmt::format("{}. {}-{}\r\n", position, GetRewItemStr(piece.kind), piece.amount);
    }
    return text;
}

bool ClaimQuest(GameData& game) {
    MapEntity* stage = game.currMap;
    // Tests only isDone; whether the three targets are met is for the caller to establish.
    if (stage == nullptr || stage->isDone != 0) return false;
    GameData::Operation operation(game);
    LogInfo("领取主线任务奖励");
    for (const Piece& piece : Pieces(*stage))
        GetRewItem(game, piece);
    stage->isDone = 1;
    // After the last stage there is no next record, so currMap stays on the finished one and a
    // further claim is refused above.
    if (MapEntity* next = game.maps.Find(stage->id + 1)) {
        next->isActi = 1;
        game.currMap = next;
    }
    game.SaveMaps();
    if (!operation.Holds()) return false;
    game.toast("奖励领取成功!");
    return true;
}

}  // namespace dt
