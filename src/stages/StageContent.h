#pragma once
// The packaged texts and places of the stages: each stage's name and its line per tier, the
// chapter texts of the quests, and the landmarks of the map.

#include <array>
#include <string>
#include <vector>

namespace dt {

struct StageText {
    std::string name;
    std::array<std::string, 5> lines;  // by tier
};
// From stages.json; throws nlohmann's errors on a malformed file.
std::vector<StageText> ParseStageTexts(const std::string& json);
// From chapters.json: chapter 1 first.
std::vector<std::string> ParseChapters(const std::string& json);

// A stage's place on the map, in canvas units from the top-left corner, y down.
struct Landmark {
    int stage;
    float x, y;
};
std::vector<Landmark> ParseLandmarks(const std::string& json);

}  // namespace dt
