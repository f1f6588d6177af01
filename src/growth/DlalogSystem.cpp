/*
 * Queues lines according to the state of the day's chained task, then plays them back by typing.
 * OnShown fills the queue, a tap starts a line through SetTextUI, and TypeStep, called from there
 * and from Tick, lengthens the shown text. index_ moves on only when a line is complete, so it
 * also tells when the queue has been played out.
 */
#include "growth/DlalogSystem.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "growth/TaskManager.h"
#include "state/GameData.h"

namespace dt {
namespace {

std::string OfferLine(const Task& task) {
    return fmt::format("Z姐:少侠 , 今天的第 {} 个连环任务是:{}\r\n完成有丰厚奖励哦!", task.taskID,
                       task.taskInfo.value_or(""));
}

}  // namespace

DlalogSystem::DlalogSystem(GameData& game, TaskManager& tasks) : game_(game), tasks_(tasks) {}

void DlalogSystem::OnShown() {
    shown_ = kGreeting;
    npcSpeaks_ = true;
    const CountManager& counts = game_.cmEntity;
    if (counts.ztaskDoneCount >= counts.ztaskCount) {
        textList_.emplace_back(kEndTask);
        return;
    }
    // Fewer than the allowance are done, so the next task's number cannot wrap round.
    const int indexTask = counts.ztaskDoneCount + 1;
    if (!tasks_.zTask) tasks_.zTask = tasks_.CreateOneTask(indexTask);
    // A copy, so the number and state used below hold whatever paying does to the held task.
    const Task task = *tasks_.zTask;
    if (!task.isDone) {
        textList_.push_back(OfferLine(task));
        return;
    }
    textList_.push_back(fmt::format("Z姐:恭喜你完成今天的第 {} 个任务!\r\n 任务奖励请查收!", task.taskID));
    tasks_.PayChainReward(task, indexTask);
    textList_.emplace_back("谢谢 Z姐 !");
}

void DlalogSystem::GetTextFormFile(std::string_view text) {
    textList_ = Split(text, '\n');
    index_ = 0;
}

void DlalogSystem::OnClickShowNext() {
    // index_ passes the last line once it is fully typed, so the tap after that closes; an empty
    // queue closes at the first tap.
    if (index_ == textList_.size()) {
        index_ = 0;
        textList_.clear();
        closed();
        return;
    }
    if (!textFinished_) {
        // The line is completed by the next TypeStep, not here; a second tap before that step
        // takes the request back.
        cacelTyping_ = !cacelTyping_;
        return;
    }
    if (!cacelTyping_) SetTextUI();
}

void DlalogSystem::SetTextUI() {
    const std::string& line = textList_[index_];
    textFinished_ = false;
    shown_.clear();
    npcSpeaks_ = line.find('Z') != std::string::npos;
    ends_ = CharacterEnds(line);
    typed_ = 0;
    timing_ = 0;
    TypeStep();
}

void DlalogSystem::TypeStep() {
    // The last character falls to the completing branch: four characters take three partial steps
    // and a final one. An empty line completes at once, as adding to typed_ avoids subtracting
    // from a size of 0.
    if (!cacelTyping_ && typed_ + 1 < ends_.size()) {
        shown_ = textList_[index_].substr(0, ends_[typed_]);
        ++typed_;
        return;
    }
    shown_ = textList_[index_];
    textFinished_ = true;
    cacelTyping_ = false;
    ++index_;
}

void DlalogSystem::Tick(float dt) {
    if (textFinished_) return;
    timing_ += dt;
    if (timing_ < kTextSpeed) return;
    timing_ = 0;
    TypeStep();
}

}  // namespace dt
