/*
 * Keeps one timer per bonus kind beside the rates held in GameData. A click records the chosen
 * reward and either grants it at once or shows a video; the grant comes back through TimeLeft()
 * and AddTime(), and Tick() counts down, writes the labels and removes the rate at the end. The
 * kind's number indexes both the timers and kRows, so the table must keep the order of BonusKind.
 */
#include "growth/VoidManager.h"

#include <fmt/format.h>

#include "base/Countdown.h"
#include "base/Text.h"
#include "engine/Video.h"
#include "state/GameData.h"

namespace dt {
namespace {

// The member pointers let one click handler compare the right daily counters for whichever bonus
// was tapped.
struct BonusRow {
    const char* running;
    const char* prefix;
    MInt CountManager::*allowance;
    MInt CountManager::*used;
    RewardKind reward;
};

const BonusRow kRows[VoidManager::kBonusCount] = {
    {"经验加成生效中 , 无法重叠经验加成!", "经验加成时间:", &CountManager::buff1, &CountManager::buff1Done,
     RewardKind::ExpBonus},
    {"攻击加成生效中 , 无法重叠攻击加成!", "攻击加成时间:", &CountManager::buff2, &CountManager::buff2Done,
     RewardKind::AttackBonus},
    {"防御加成生效中 , 无法重叠防御加成!", "防御加成时间:", &CountManager::buff3, &CountManager::buff3Done,
     RewardKind::DefenceBonus},
    {"气血加成生效中 , 无法重叠气血加成!", "气血加成时间:", &CountManager::buff4, &CountManager::buff4Done,
     RewardKind::HpBonus},
    {"银币加成生效中 , 无法重叠银币加成!", "银币加成时间:", &CountManager::buff5, &CountManager::buff5Done,
     RewardKind::SilverBonus},
};

std::size_t Index(BonusKind kind) {
    return static_cast<std::size_t>(kind);
}

}  // namespace

VoidManager* VoidManager::vm = nullptr;

VoidManager::VoidManager(GameData& game, RewardVideo& video) : game_(game), video_(video) {
    // The first instance keeps the pointer; a later one does not replace it, and its destructor
    // leaves it alone.
    if (vm == nullptr) vm = this;
}

VoidManager::~VoidManager() {
    if (vm == this) vm = nullptr;
}

MFloat& VoidManager::Rate(BonusKind kind) const {
    switch (kind) {
        case BonusKind::Exp:
            return game_.tmpExp;
        case BonusKind::Attack:
            return game_.tmpak;
        case BonusKind::Defence:
            return game_.tmpbk;
        case BonusKind::Hp:
            return game_.tmphp;
        case BonusKind::Silver:
            break;
    }
    return game_.tmpsr;
}

// Asking is part of granting: for an idle timer this also notes the current rate, from which
// AddTime() works out what was added. That is why the timers are mutable.
float VoidManager::TimeLeft(BonusKind kind) const {
    Timer& timer = timers_[Index(kind)];
    // A granter asks this right before it adds the rate of an idle bonus.
    if (timer.total <= 0) timer.rateBeforeGrant = Rate(kind);
    return timer.total;
}

void VoidManager::AddTime(BonusKind kind, int seconds) {
    // The undo keeps a copy of the whole timer taken before any field changes, so time, label and
    // the amount to take back return together.
    Timer& timer = timers_[Index(kind)];
    // A reward that is refused takes its rate back with the records, and its time here.
    game_.UndoIfRefused([&timer, kept = timer] { timer = kept; });
    // If 1.0 was noted while idle and the rate is now 1.5, added becomes 0.5. A timer still
    // running keeps its earlier amount and only gains time.
    if (timer.total <= 0) timer.added = Rate(kind) - timer.rateBeforeGrant;
    timer.rateBeforeGrant = Rate(kind);
    const float total = timer.total + static_cast<float>(seconds);
    // With 10000 seconds left, 1800 more gives 10800 rather than 11800.
    timer.total = total >= kMaxTotalTime ? kMaxTotalTime : total;
    timer.ended = false;
    // Arms the take-back again; left true from an earlier run, it would keep Tick() from removing
    // this grant's rate.
    timer.takenBack = false;
}

void VoidManager::OnClickBonus(BonusKind kind) {
    const BonusRow& row = kRows[Index(kind)];
    if (timers_[Index(kind)].total > 0) return game_.toast(row.running);
    const CountManager& counts = game_.cmEntity;
    if (counts.*row.used >= counts.*row.allowance) return game_.toast("今日次数已用完!");
    // Set before either route, because a video's reward arrives later through a callback that does
    // not name the bonus.
    game_.clickType = static_cast<int>(row.reward);
    if (game_.SkipsVideos()) return game_.AddReward();
    if (!video_.isReady()) return game_.toast(RewardVideo::kNotReady);
    video_.showVideo();
}

void VoidManager::Tick(float dt) {
    for (int i = 0; i < kBonusCount; ++i) {
        const auto kind = static_cast<BonusKind>(i);
        Timer& timer = timers_[Index(kind)];
        if (timer.total > 0) {
            CountDown(timer.total, timer.interval, dt);
            timer.ended = false;
            timer.label = fmt::format("{}{}秒", kRows[i].prefix, SaturateInt(timer.total));
        }
        // Only exactly 0 counts as the end, so CountDown() must stop there. A timer that never ran
        // stays at -1 and has nothing taken back.
        if (timer.total == 0) timer.ended = true;
        if (timer.ended && !timer.takenBack) TakeBack(kind, timer);
    }
}

void VoidManager::TakeBack(BonusKind kind, Timer& timer) {
    Rate(kind) -= timer.added;
    timer.added = 0;
    // The timer stays at 0 with ended set on later frames, so this flag is what limits the
    // subtraction to once per run.
    timer.takenBack = true;
    timer.label.clear();
}

const std::string& VoidManager::Label(BonusKind kind) const {
    return timers_[Index(kind)].label;
}

}  // namespace dt
