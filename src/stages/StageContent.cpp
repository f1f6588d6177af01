/*
 * Turns the packaged JSON texts into plain lists for the stage screens. Entries keep their order
 * in the file, and a missing key or wrong type throws.
 */
#include "stages/StageContent.h"

#include <nlohmann/json.hpp>

namespace dt {

std::vector<StageText> ParseStageTexts(const std::string& json) {
    std::vector<StageText> stages;
    for (const auto& entry : nlohmann::json::parse(json)) {
        StageText stage;
        stage.name = entry.at("mapName").get<std::string>();
        const auto& lines = entry.at("MesText");
        // Stops at the shorter list: with 3 lines, tiers 4 and 5 stay empty; a sixth line is
        // ignored.
        for (std::size_t tier = 0; tier < stage.lines.size() && tier < lines.size(); ++tier)
            stage.lines[tier] = lines[tier].get<std::string>();
        stages.push_back(std::move(stage));
    }
    return stages;
}

std::vector<std::string> ParseChapters(const std::string& json) {
    return nlohmann::json::parse(json).get<std::vector<std::string>>();
}

std::vector<Landmark> ParseLandmarks(const std::string& json) {
    std::vector<Landmark> marks;
    // Kept in a variable because at() returns a reference into it, which the loop walks.
    const auto file = nlohmann::json::parse(json);
    for (const auto& entry : file.at("landmarks"))
        marks.push_back(
            {entry.at("stage").get<int>(), entry.at("x").get<float>(), entry.at("y").get<float>()});
    return marks;
}

}  // namespace dt
