#pragma once
// The opening story, the second scene: a new player reads 27 lines typed out a character at a
// time, the player's name speaking some of them, while marker words switch the pictures and the
// other speaker's portrait; a tap finishes a line or shows the next, and after the last the game
// scene loads. A returning player only passes through to the game scene. Back skips the story.

#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "records/FirstGameData.h"

namespace dt {

class DlalogSystem1 : public Screen {
public:
    static constexpr const char* face01 = "pictures/characters/portrait-hero";
    static constexpr const char* face02 = "pictures/characters/portrait-xiaohua";
    static constexpr const char* face03 = "pictures/characters/portrait-stranger";
    static constexpr const char* face04 = "pictures/characters/portrait-zjie";

    DlalogSystem1(const FirstGameData& identity, Random& random);

    // A tap on the dialogue panel.
    void OnClickShowNext();

    // The 27 lines for a player of this name, from the text table.
    static std::vector<std::string> StoryLines(const std::string& name);

    float textSpeed = 0.1f;
    int Index() const { return index_; }
    bool TextFinished() const { return textFinished_; }

protected:
    void Created() override;
    void Shown() override;
    void Back() override;

private:
    Routine SetTextUI();
    void Finish();

    const FirstGameData& identity_;
    Random& random_;
    bool returning_ = false;
    Text showText_, processTxt_;
    Image leftImage_, rightImage_, player_;
    Widget dlalogPanel_, dpanel_, s2_, s3_, s4_, imageObj_;
    Bar objProcessBar_;
    int index_ = 0;
    bool textFinished_ = true;
    bool cacelTyping_ = false;
    std::string tname_;
    std::vector<std::string> textList_;
};

// Adds the story scene, build index 1, to the engine.
void AddStoryScene(Engine& engine, const FirstGameData& identity, Random& random);

}  // namespace dt
