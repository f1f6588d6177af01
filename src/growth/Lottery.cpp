/*
 * Settles a draw first and animates it afterwards. Draw counts the attempt and grants the prizes
 * inside one operation, then leaves two queues for the animation: stops_, the cells to halt on,
 * and untold_, their messages in the same order. From there Tick drives the spin: RunRoutine
 * varies the step interval and sets winning_, while Step moves the halo and stops it on the front
 * target once winning_ is set. Finish cuts the animation short but still gives the messages and
 * marks the cells.
 */
#include "growth/Lottery.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Text.h"
#include "state/GameData.h"

namespace dt {
namespace {

constexpr float kTick = 0.05F;
// At this interval a lap of the twelve cells takes at least 0.24 s.
constexpr float kSkipStepTime = 0.02F;

}  // namespace

const std::array<const char*, LotteryWheel::kPoolSize> LotteryWheel::kPool = {
    "Item1",  "Item2",  "Item3",  "Item4",  "Item5",   "Item6",   "Item7",  "Item8",
    "Item9",  "Item10", "Item11", "Item12", "Item13",  "Item14",  "Item15", "Item16",
    "Item17", "Item18", "Item20", "Item21", "Item22",  "Item23",  "Item24", "Item25",
    "Item26", "Item27", "Item28", "Item29", "Item901", "Item904", "Item907"};

void RotaryCell::ShowEff(EffType type, bool show) {
    // Each test shuts out the other light's type, so `all` passes both.
    if (type != EffType::select) turnEff_ = show;
    if (type != EffType::turn) seletEff_ = show;
}

LotteryWheel::LotteryWheel(GameData& game) : game_(game) {
    InitLuckItems();
}

void LotteryWheel::InitLuckItems() {
    for (auto& prize : prizes_)
        prize = kPool[static_cast<std::size_t>(game_.random.Range(0, kPoolSize))];
}

LotteryWheel::~LotteryWheel() {
    // This may toast untold prizes and call an observer, so the game and whatever the observers
    // use must still exist.
    Finish();
}

std::string LotteryWheel::CounterText() const {
    return fmt::format("今日抽奖次数:{} / {}", game_.cmEntity.btaskDoneCount.Get(),
                       game_.cmEntity.btaskCount.Get());
}

int LotteryWheel::PrizeId(const std::string& prize) {
    // Skips the four letters of "Item": "Item901" gives 901, and a tail that is no number gives 0.
    // A name shorter than four characters makes substr throw.
    return static_cast<int>(ParseInt(std::string_view(prize).substr(4)).value_or(0));
}

void LotteryWheel::OnClickDrawFun(bool skip) {
    if (spinning_) return;
    CountManager& counts = game_.cmEntity;
    if (counts.btaskDoneCount >= counts.btaskCount) return game_.toast("今日已经没有抽奖次数 , 请明日再来!");
    const int target = game_.random.Range(0, kCells);
    LogInfo("开始抽奖，本次抽奖随机到的ID是：{}", target);
    Draw({target}, false, skip);
}

void LotteryWheel::OnClickDrawFunThree(bool skip) {
    if (spinning_) return;
    CountManager& counts = game_.cmEntity;
    const int left = counts.btaskCount - counts.btaskDoneCount;
    if (left < 3) return game_.toast(fmt::format("今日剩余次数只有 {} 次  , 不能进行3抽", left));
    std::deque<int> targets;
    for (int i = 0; i < 3; ++i)
        targets.push_back(game_.random.Range(0, kCells));
    Draw(targets, true, skip);
}

void LotteryWheel::Draw(const std::deque<int>& targets, bool triple, bool skip) {
    std::deque<std::string> told;
    {
        GameData::Operation operation(game_);
        game_.cmEntity.btaskDoneCount += static_cast<int>(targets.size());
        // A refused prize still adds its empty text, so untold_ keeps step with the targets.
        for (const int cell : targets)
            told.push_back(Grant(cell));
        game_.SaveCountManager();
        // A draw that could not be saved is not counted, pays nothing and does not spin.
        if (!operation.Holds()) return;
    }
    stops_ = targets;
    untold_ = std::move(told);
    // Set before Start, which picks the observer to tell by it.
    triple_ = triple;
    Start(skip);
}

void LotteryWheel::Start(bool skip) {
    // Step adds one before lighting, so the first step lands on cell 0.
    halo_ = -1;
    RePrepare();
    spinning_ = true;
    TellPlaying(true);
    StartTarget(skip);
}

void LotteryWheel::RePrepare() {
    for (RotaryCell& cell : cells_)
        cell.ShowEff(RotaryCell::EffType::all, false);
    drawEnd_ = false;
}

void LotteryWheel::StartTarget(bool skip) {
    winning_ = false;
    skip_ = skip;
    stepTime_ = kStepTime;
    stepTiming_ = 0;
    // Skipping runs no phases: the target counts as won at once, and the halo stops the first time
    // it reaches it.
    if (skip) {
        winning_ = true;
        stepTime_ = kSkipStepTime;
        phase_ = Phase::None;
        TellCurrent();
        return;
    }
    phase_ = Phase::SpeedUp;
    phaseTiming_ = 0;
    phaseCount_ = 0;
}

void LotteryWheel::Tick(float dt) {
    if (!spinning_) return;
    RunRoutine(dt);
    stepTiming_ += dt;
    if (stepTiming_ < stepTime_) return;
    stepTiming_ = 0;  // the overshoot is dropped
    Step();
}

void LotteryWheel::RunRoutine(float dt) {
    if (phase_ == Phase::None) return;
    phaseTiming_ += dt;
    const auto waited = [this](float seconds) {
        if (phaseTiming_ < seconds) return false;
        phaseTiming_ = 0;
        return true;
    };
    // 1.0 / 0.05 gives 20, so 19 speed-up steps take the interval from 1.0 s to 0.05 s, and 16
    // slow-down steps raise it to 0.37 s. With the 2 s hold and the 0.5 s settling, the prize is
    // told after about 4.25 s, later with long frames because overshoot is dropped. Rounding keeps
    // a float quotient just under 20 from being cut to 19.
    const int speedUpSteps = static_cast<int>(std::lround(kStepTime / kTick)) - 1;
    const int slowDownSteps = static_cast<int>(std::lround(kStepTime / kTick)) - 4;
    switch (phase_) {
        case Phase::SpeedUp:
            if (!waited(kTick)) return;
            stepTime_ -= kTick;
            if (++phaseCount_ >= speedUpSteps) phase_ = Phase::Hold;
            return;
        case Phase::Hold:
            if (!waited(2.0F)) return;
            phase_ = Phase::SlowDown;
            phaseCount_ = 0;
            return;
        case Phase::SlowDown:
            if (!waited(kTick)) return;
            stepTime_ += 0.02F;
            if (++phaseCount_ >= slowDownSteps) phase_ = Phase::Settle;
            return;
        case Phase::Settle:
            if (!waited(0.5F)) return;
            phase_ = Phase::None;
            winning_ = true;
            TellCurrent();
            return;
        case Phase::None:
            return;
    }
}

void LotteryWheel::Step() {
    if (halo_ >= 0) Cell(halo_).ShowEff(RotaryCell::EffType::turn, false);
    halo_ = (halo_ + 1) % kCells;
    Cell(halo_).ShowEff(RotaryCell::EffType::turn, true);
    // Tested after the move, so a target equal to the last stop costs a full lap of twelve steps.
    // Passing the target before winning_ is set does not stop the halo.
    if (!winning_ || stops_.empty() || halo_ != stops_.front()) return;
    Mark(halo_);
    stops_.pop_front();
    if (triple_) LogInfo("恭喜您三连抽中奖，中奖物品索引是：{}号", halo_);
    if (stops_.empty()) {
        // Cleared before the observer is told, so the observer already sees the spin as over.
        spinning_ = false;
        drawEnd_ = true;
        TellPlaying(false);
        return;
    }
    StartTarget(skip_);
}

void LotteryWheel::Mark(int cell) {
    Cell(cell).ShowEff(RotaryCell::EffType::select, true);
    Cell(cell).ShowEff(RotaryCell::EffType::turn, false);
}

void LotteryWheel::TellCurrent() {
    if (untold_.empty()) return;
    const std::string text = untold_.front();
    untold_.pop_front();
    if (!text.empty()) game_.toast(text);
}

std::string LotteryWheel::Grant(int cell) {
    const auto item = game_.itemManager.AddItemByName(Prize(cell), 1);
    // Made, bagged, saved, in that order; a failure at any point gives the empty text that
    // TellCurrent passes over in silence.
    if (!item || !game_.itemManager.AddItemToBag(item) || !game_.SaveItem(item)) return {};
    return "恭喜获得 " + item->itemName.Str() + " !";
}

void LotteryWheel::Finish() {
    if (!spinning_) return;
    while (!untold_.empty())
        TellCurrent();
    if (halo_ >= 0) Cell(halo_).ShowEff(RotaryCell::EffType::turn, false);
    // Targets not yet reached are marked as if the halo had stopped there, and it comes to rest on
    // the last.
    for (const int cell : stops_) {
        Mark(cell);
        halo_ = cell;
    }
    stops_.clear();
    phase_ = Phase::None;
    spinning_ = false;
    drawEnd_ = true;
    TellPlaying(false);
}

void LotteryWheel::SetPlayingAction(std::function<void(bool)> single, std::function<void(bool)> triple) {
    PlayingAction = std::move(single);
    PlayingThreeAction = std::move(triple);
}

void LotteryWheel::TellPlaying(bool playing) const {
    if (const auto& observer = triple_ ? PlayingThreeAction : PlayingAction) observer(playing);
}

}  // namespace dt
