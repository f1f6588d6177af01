#include "autoplay/Run.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <limits>
#include <thread>

namespace dt::autoplay {

namespace {

// Set once a stop is asked for, from a signal handler too.
volatile std::sig_atomic_t stopAsked = 0;
// What loads in the background (layouts, the server's answers) takes wall time, seconds of it on
// a busy machine: a wait goes on at least this long in it before it fails, however fast game
// time runs.
constexpr qint64 kLeastWallMs = 20000;
// A waiting frame takes at least this much wall time, once a wait is long: game time then runs
// at most ten times as fast as wall time.
constexpr qint64 kLeastWallMsPerFrame = 10;
// The first frames of a wait run free: most screens answer within a few.
constexpr int kFramesUnpaced = 10;
// So many fights in a row with nothing gained make the run stuck.
constexpr int kFightsWithoutProgress = 300;
// And so many visits to stages, for the visits that leave a fill without fighting it.
constexpr int kOutingsWithoutProgress = 1000;
// So many panels a player taps away before a button, at most.
constexpr int kMostInterruptions = 3;
// Frames of a tenth of a second: a fifth of the game's own frames to step through a fight.
constexpr float kFrameSeconds = 0.1f;
}  // namespace

Run::Run(RunOptions options, ManualClock& clock)
    : options_(std::move(options)), clock_(clock), startMs_(clock.NowMs()) {}

void Run::StartDay() {
    driver_.reset();
    today_ = clock_.Today();
    ++days_;
    test::Driver::Options game;
    game.dataFolder = options_.dataFolder;
    game.game.clock = &clock_;
    // Each day draws its own chances, the same ones for the same seed.
    game.game.seed = options_.seed + static_cast<std::uint64_t>(days_ - 1);
    game.onFrame = [this](float seconds) { clock_.Advance(std::lround(seconds * 1000)); };
    game.frameSeconds = kFrameSeconds;
    driver_ = std::make_unique<test::Driver>(std::move(game));
}

bool Run::WaitFor(float seconds, const std::function<bool()>& condition) {
    QElapsedTimer wall;
    wall.start();
    const double until = driver_->Seconds() + seconds;
    for (int frames = 0; !condition(); ++frames) {
        if (driver_->Seconds() >= until && wall.elapsed() >= kLeastWallMs) return false;
        // What loads in the background loads in wall time: game time must not race ahead of it
        // by more than so much, or a layout that takes a second to load costs game hours.
        while (frames > kFramesUnpaced &&
               wall.elapsed() < static_cast<qint64>(frames - kFramesUnpaced) * kLeastWallMsPerFrame)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        driver_->Frames(1);
    }
    return true;
}

void Run::Expect(float seconds, std::string_view what, const std::function<bool()>& condition) {
    if (!WaitFor(seconds, condition)) throw Stuck("waited in vain for " + std::string(what));
}

void Run::ExpectPressable(float seconds, std::string_view name) {
    // Something over the button ends the wait at once: it may be what a player taps away.
    const auto free = [&] { return driver_->WhyNotPressable(name).empty(); };
    for (int dismissed = 0; dismissed <= kMostInterruptions; ++dismissed) {
        WaitFor(seconds, [&] {
            const std::string why = driver_->WhyNotPressable(name);
            return why.empty() || why.find("covered") != std::string::npos;
        });
        if (free() || driver_->WhyNotTappable(name).empty()) return;
        if (!Dismiss()) break;
    }
    throw Stuck("waited in vain: " + driver_->WhyNotTappable(name));
}

void Run::ClearTheWay(std::string_view name, std::string_view use) {
    // Layouts are placed when drawn: a screen just shown may not be, so a refusal by the layout
    // as last drawn is looked at again on a fresh drawing before it counts.
    for (int dismissed = 0; !driver_->WhyNotPressable(name).empty() && !driver_->WhyNotTappable(name).empty();
         ++dismissed)
        if (dismissed == kMostInterruptions || !Dismiss())
            throw Stuck("cannot " + std::string(use) + ": " + driver_->WhyNotTappable(name));
}

void Run::Press(std::string_view name) {
    ClearTheWay(name, "press");
    driver_->Press(name);
}

void Run::Tap(std::string_view name) {
    driver_->Grab();
    ClearTheWay(name, "tap");
    driver_->TapAsDrawn(name);
}

void Run::Drag(std::string_view name, float dx, float dy) {
    driver_->Grab();
    ClearTheWay(name, "drag");
    driver_->DragAsDrawn(name, dx, dy);
}

bool Run::Dismiss() {
    // The day's notice opens whenever the server's word comes, over whatever is shown: the day
    // waits for it as it starts, but a server may answer later still.
    if (driver_->WhyNotPressable("noticeTap").empty()) {
        driver_->TapAsDrawn("noticeTap");
    } else if (driver_->IsShown("btn") && driver_->TextOf("btn") == "拾取" &&
               driver_->WhyNotPressable("btn").empty()) {
        // A floating fragment, which any won fight may leave over the screen: picked up at once.
        driver_->TapAsDrawn("btn");
        Count("gifts");
    } else if (driver_->WhyNotPressable("closeBtn").empty()) {
        // A hint of what a new level opened, or another panel over the button.
        driver_->Press("closeBtn");
    } else {
        return false;
    }
    driver_->Frames(1);
    return true;
}

double Run::GameHours() const {
    return static_cast<double>(clock_.NowMs() - startMs_) / 3.6e6;
}

void Run::CheckDay() const {
    if (stopAsked != 0) throw Stuck("interrupted");
    if (clock_.Today() != today_) throw DayOver{};
}

void Run::AskToStop() {
    stopAsked = 1;
}

void Run::CountFight(bool won) {
    ++stage_.fights;
    ++total_.fights;
    if (!won) {
        ++stage_.losses;
        ++total_.losses;
    }
    if (++fightsSinceProgress_ > kFightsWithoutProgress)
        throw Stuck(std::to_string(kFightsWithoutProgress) + " fights in a row gained nothing");
}

void Run::CountOuting() {
    if (++outingsSinceProgress_ > kOutingsWithoutProgress)
        throw Stuck(std::to_string(kOutingsWithoutProgress) + " visits to stages in a row gained nothing");
}

void Run::ReportStage(int stage, int level) {
    std::printf("stage %3d  level %3d  fights %4d  losses %3d  game hours %7.2f\n", stage, level,
                stage_.fights, stage_.losses, GameHours());
    std::fflush(stdout);
    stage_ = {};
    Progressed();
}

int Run::CountOf(std::string_view what) const {
    const auto found = counts_.find(what);
    return found == counts_.end() ? 0 : found->second;
}

void Run::Count(std::string_view what, int by) {
    const auto found = counts_.find(what);
    if (found == counts_.end()) {
        counts_.emplace(what, by);
    } else {
        found->second += by;
    }
}

std::string Run::Counts() const {
    std::string tally;
    for (const auto& [what, count] : counts_)
        tally += (tally.empty() ? "" : ", ") + what + " " + std::to_string(count);
    return tally;
}

std::vector<std::int64_t> AmountsIn(const std::string& text) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max() / 10 - 9;
    std::vector<std::int64_t> amounts;
    std::int64_t value = -1;
    for (const char c : text + ' ') {
        if (c >= '0' && c <= '9') {
            // A longer run of digits than any amount of the game stays at the largest.
            value = value < 0 ? c - '0' : value > kMost ? value : value * 10 + (c - '0');
        } else if (value >= 0) {
            amounts.push_back(value);
            value = -1;
        }
    }
    return amounts;
}

std::vector<int> NumbersIn(const std::string& text) {
    std::vector<int> numbers;
    for (const std::int64_t amount : AmountsIn(text))
        numbers.push_back(static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max())));
    return numbers;
}

void Run::Reveal(const std::string& cell, std::string_view grid) {
    // So far a drag, at most so many of them.
    constexpr float kDragStep = 120;
    constexpr int kMostDrags = 60;
    for (int drag = 0; drag < kMostDrags && !driver_->WhyNotPressable(cell).empty(); ++drag) {
        const float cellY = driver_->Find(cell)->mapToScene({0, 0}).y();
        const float gridY = driver_->Find(grid)->mapToScene({0, 0}).y();
        const float dy = cellY > gridY ? -kDragStep : kDragStep;
        // Each drag after the first follows the drawing that ended the one before.
        if (drag == 0) driver_->Grab();
        ClearTheWay(grid, "drag");
        driver_->DragAsDrawn(grid, 0, dy);
        driver_->Frames(1);
        driver_->Grab();
    }
}

int PictureNumber(test::Driver& game, const std::string& cell) {
    const QQuickItem* image = game.Find(cell + "/slotImage");
    if (image == nullptr) return 0;
    const std::string source = image->property("source").toString().toStdString();
    const std::size_t name = source.rfind("item");
    if (name == std::string::npos) return 0;
    const std::vector<int> n = NumbersIn(source.substr(name));
    return n.empty() ? 0 : n.front();
}

}  // namespace dt::autoplay
