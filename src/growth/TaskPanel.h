#pragma once
// The task screen: the day's kill tasks with their progress and hand-in buttons. Its first showing
// brings the task manager into being, which the victory screen and Z姐 then use.

#include <memory>

#include "engine/Screen.h"
#include "growth/TaskManager.h"

namespace dt {

class GameData;
class HiddenTaskPanel;

class TaskPanel : public Screen {
public:
    TaskPanel(GameData& game, HiddenTaskPanel& hidden);

    // Null until the screen has been shown once.
    TaskManager* Tasks() const { return tasks_.get(); }

protected:
    void Created() override;
    void Shown() override;

private:
    void DrawRow(int row);
    void OnClickDoneTask(int row);

    GameData& game_;
    HiddenTaskPanel& hidden_;
    std::unique_ptr<TaskManager> tasks_;
};

}  // namespace dt
