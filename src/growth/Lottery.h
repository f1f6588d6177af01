#pragma once
// The lottery wheel: twelve prize cells in a ring, rolled from a pool of 31 items when the game
// scene loads, and draws from a daily allowance, one or three at a time. A halo runs round the
// ring, speeds up, holds, slows down and stops on each drawn cell. A draw's prizes are paid and
// saved with its count when it is tapped, all together or not at all; each is told as the halo
// slows to its stop, or at once when the animation is skipped.
//
// The wheel runs in game time through Tick(). A spin belongs to the wheel, not to its screen:
// leaving the screen does not stop it, and Finish() tells whatever is still untold at once, as
// does the wheel's end with the game scene.

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace dt {

class GameData;

// A prize cell's two lights: the halo passing over it (`turn`) and the mark of a drawn target
// (`select`).
class RotaryCell {
public:
    enum class EffType { turn = 0, select = 1, all = 2 };

    void ShowEff(EffType type, bool show);
    void HideAllEff() { ShowEff(EffType::all, false); }
    bool TurnShown() const { return turnEff_; }
    bool SelectShown() const { return seletEff_; }

private:
    bool turnEff_ = false;
    bool seletEff_ = false;
};

class LotteryWheel {
public:
    static constexpr int kCells = 12;
    static constexpr int kPoolSize = 31;
    static const std::array<const char*, kPoolSize> kPool;
    // The base step interval S of the halo, in seconds.
    static constexpr float kStepTime = 1.0F;

    explicit LotteryWheel(GameData& game);
    ~LotteryWheel();
    LotteryWheel(const LotteryWheel&) = delete;
    LotteryWheel& operator=(const LotteryWheel&) = delete;

    // "今日抽奖次数:1 / 5".
    std::string CounterText() const;
    // The prize of a cell: an item template name, "Item12".
    const std::string& Prize(int cell) const { return prizes_[static_cast<std::size_t>(cell)]; }
    static int PrizeId(const std::string& prize);

    // A draw, refused while a spin runs; `skip` pays at once and races the halo to its stop.
    void OnClickDrawFun(bool skip);
    void OnClickDrawFunThree(bool skip);

    void Tick(float dt);
    // Tells every prize still untold, stops the halo on the last target and ends the spin.
    void Finish();

    bool IsOnClickPlaying() const { return spinning_; }
    // The last draw has finished; its cells stay marked until the next.
    bool DrawEnd() const { return drawEnd_; }
    // The current target's prize is told: the halo stops when it reaches it.
    bool DrawWinning() const { return winning_; }
    // Observers told true when a single, resp. triple, spin starts and false when it ends.
    void SetPlayingAction(std::function<void(bool)> single, std::function<void(bool)> triple);
    // The cell the halo is on, -1 before the first step of a draw.
    int Halo() const { return halo_; }
    const RotaryCell& Cell(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
    RotaryCell& Cell(int cell) { return cells_[static_cast<std::size_t>(cell)]; }
    // Puts out both lights of the cell numbered from 1.
    void RestoreDefault(int number) { Cell(number - 1).HideAllEff(); }

private:
    // The phases of the slowing-down routine of one target.
    enum class Phase { None, SpeedUp, Hold, SlowDown, Settle };

    // Rolls each cell's prize from the pool, repeats allowed.
    void InitLuckItems();
    // Counts and pays the draw of the targets as one operation, then spins to them.
    void Draw(const std::deque<int>& targets, bool triple, bool skip);
    void Start(bool skip);
    // Clears the marks of the last draw.
    void RePrepare();
    void StartTarget(bool skip);
    void RunRoutine(float dt);
    void Step();
    // The halo's stop on a target: its mark lit, its halo put out.
    void Mark(int cell);
    // Makes and stores the cell's prize: what the player is told of it, empty when the bag refused it.
    std::string Grant(int cell);
    void TellCurrent();
    // Tells the running spin's observer that it starts or ends.
    void TellPlaying(bool playing) const;

    GameData& game_;
    std::function<void(bool)> PlayingAction;
    std::function<void(bool)> PlayingThreeAction;
    std::array<std::string, kCells> prizes_;
    std::array<RotaryCell, kCells> cells_{};
    bool spinning_ = false;
    bool drawEnd_ = false;
    bool winning_ = false;
    bool skip_ = false;
    bool triple_ = false;
    int halo_ = -1;
    float stepTime_ = kStepTime;
    float stepTiming_ = 0;
    // Targets still to stop on, and what is still to be told of their prizes, in draw order.
    std::deque<int> stops_;
    std::deque<std::string> untold_;
    Phase phase_ = Phase::None;
    float phaseTiming_ = 0;
    int phaseCount_ = 0;
};

}  // namespace dt
