#pragma once
// Z姐's dialog, which hands out the day's chained tasks one at a time: showing it offers the
// held task (making the next one when none is held) or pays a done one; its lines are typed a
// character at a time, and each tap finishes the line, types the next or closes the dialog.

#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "records/Task.h"

namespace dt {

class GameData;
class TaskManager;

class DlalogSystem {
public:
    static constexpr float kTextSpeed = 0.1F;
    static constexpr const char* kGreeting = "Z姐:少侠 , 来领连环任务的吗?";
    static constexpr const char* kEndTask = "Z姐: 今天的任务做完了哦!\r\n明天再来哈!";

    DlalogSystem(GameData& game, TaskManager& tasks);

    // The dialog panel was shown: greets and queues this visit's lines.
    void OnShown();
    // A tap on the dialog.
    void OnClickShowNext();
    // Types on, in game time.
    void Tick(float dt);
    // Replaces the queued lines with those of a text, split at its line feeds, from the first.
    void GetTextFormFile(std::string_view text);

    const std::string& Text() const { return shown_; }
    // Which portrait shows: Z姐's while she speaks, the hero's otherwise.
    bool NpcSpeaks() const { return npcSpeaks_; }
    bool Typing() const { return !textFinished_; }
    const std::vector<std::string>& Lines() const { return textList_; }

    // The last tap ended the dialog; its panel hides.
    Signal<> closed;

private:
    void SetTextUI();
    void TypeStep();

    GameData& game_;
    TaskManager& tasks_;
    std::vector<std::string> textList_;
    std::size_t index_ = 0;
    std::string shown_;
    bool npcSpeaks_ = true;
    bool textFinished_ = true;
    bool cacelTyping_ = false;
    // Where each character of the line being typed ends, and how many are shown.
    std::vector<std::size_t> ends_;
    std::size_t typed_ = 0;
    float timing_ = 0;
};

}  // namespace dt
