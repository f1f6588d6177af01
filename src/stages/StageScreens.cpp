/*
 * Builds the map and challenge screens in one pass: it reads the packed texts, adds each screen to
 * the scene, then links those that open or redraw one another. The links are plain pointers, so
 * the screens must stay at their addresses while in use.
 */
#include "stages/StageScreens.h"

#include <stdexcept>

#include "engine/Platform.h"
#include "stages/StageRules.h"

namespace dt {

namespace {

// Throws with the path in the message, so a missing file stops the setup instead of giving empty
// screens.
std::string Packed(const char* path) {
    auto text = LoadResourceText(path);
    if (!text) throw std::runtime_error(std::string("missing packed file ") + path);
    return *text;
}

}  // namespace

StageScreens AddStageScreens(Scene& scene, GameData& game, BattleEntry& battle, LadderRanking* ranking) {
    const std::vector<StageText> texts = ParseStageTexts(Packed("data/stages.json"));
    auto& map =
        scene.Add<MapsManager>(game, ParseLandmarks(Packed("pictures/scenes/map-landmarks.json")), texts);
    std::vector<ClickPanel*> stages;
    for (int stage = 1; stage <= kStagesPerTier; ++stage) {
        // A stage beyond the end of the texts still gets its screen, with an empty name and lines.
        const StageText text = stage <= static_cast<int>(texts.size())
                                   ? texts[static_cast<std::size_t>(stage - 1)]
                                   : StageText{};
        stages.push_back(&scene.Add<ClickPanel>(game, battle, stage, text));
    }
    auto& quests = scene.Add<MainPanel>(game, ParseChapters(Packed("data/chapters.json")));
    auto& sweep = scene.Add<AutoPanelInit>(game, battle, texts);
    // Map and quests point to each other, so both must exist before either link is set.
    map.SetScreens(stages, quests, sweep);
    quests.SetMapPanel(map);
    auto& dungeons = scene.Add<DungeonPanel>(game, battle);
    auto& ladder = scene.Add<ADXPanelInit>(game, battle, ranking);
    auto& bosses = scene.Add<BossPanel>(game, battle, kBossScreen);
    auto& bonusBosses = scene.Add<BossPanel>(game, battle, kBonusBossScreen);
    bosses.SetOtherScreen(bonusBosses);
    bonusBosses.SetOtherScreen(bosses);
    // SetScreens took its own copy of the list, so this one can be moved out.
    return {map, std::move(stages), quests, sweep, dungeons, ladder, bosses, bonusBosses};
}

}  // namespace dt
