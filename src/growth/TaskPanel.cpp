/*
 * Draws the day's kill tasks into a fixed set of rows and passes hand-in clicks on to the task
 * manager, which this screen creates and owns. Created() ties the manager's signals to the hidden
 * task's panel and each row's button to its index. Shown() asks for the day's list first, which
 * builds it when empty, and only then draws; DrawRow() reads the list directly and relies on that
 * order.
 */
#include "growth/TaskPanel.h"

#include <fmt/format.h>

#include "growth/HiddenTaskPanel.h"
#include "state/GameData.h"

namespace dt {

TaskPanel::TaskPanel(GameData& game, HiddenTaskPanel& hidden)
    : Screen("growth/TaskPanel"), game_(game), hidden_(hidden) {}

void TaskPanel::Created() {
    tasks_ = std::make_unique<TaskManager>(game_);
    tasks_->hiddenDone.Connect([this](const std::string& text) { hidden_.Done(text); });
    tasks_->hiddenClosed.Connect([this] { hidden_.Hide(); });
    for (int row = 0; row < TaskManager::kMaxDayTasks; ++row)
        Find<Button>(fmt::format("btn{}", row)).OnClick([this, row] { OnClickDoneTask(row); });
}

void TaskPanel::Shown() {
    const auto& list = tasks_->GetDayTaskList();
    for (int row = 0; row < TaskManager::kMaxDayTasks; ++row)
        DrawRow(row);
    Find("emptyTxt").SetActive(list.empty());
    // A done hidden task whose hand-in could not be saved is not lost when its panel is left.
    tasks_->ShowHiddenDone();
}

// Rows past the end of the list get a null task: with 3 tasks, rows 3 to 9 show blank texts and
// neither button nor done mark.
void TaskPanel::DrawRow(int row) {
    const auto& list = tasks_->dayTask;
    const bool has = row < static_cast<int>(list.size());
    const Task* task = has ? &list[static_cast<std::size_t>(row)] : nullptr;
    Find<Text>(fmt::format("taskInfo{}", row)).Set(task ? TaskManager::InfoText(*task) : "");
    Find<Text>(fmt::format("taskRes{}", row)).Set(task ? TaskManager::RewardText(*task) : "");
    Find<Text>(fmt::format("taskProgress{}", row)).Set(task ? TaskManager::ProgressText(*task) : "");
    // The button shows only between finished and paid; once isGet is set, the done mark takes its
    // place.
    Find(fmt::format("btn{}", row)).SetActive(task && task->isDone && !task->isGet);
    Find(fmt::format("done{}", row)).SetActive(task && task->isGet);
}

void TaskPanel::OnClickDoneTask(int row) {
    tasks_->OnClickDoneTask(row);
    DrawRow(row);
}

}  // namespace dt
