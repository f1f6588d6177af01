/*
 * Plays the real game for the benchmarks, on saves kept in a folder beside the executable.
 * PrepareLargestSave writes the master save once and must run first, since FreshCopy copies from
 * it. Each Play then runs a driver on its own copy, which is always the same folder, so one Play
 * must be gone before the next begins. Sweeps need home first, then OpenSweep, and CloseVictory
 * between one sweep and the next.
 */
#include "Play.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/Widgets.h"
#include "state/GameData.h"
#include "support/LargestSave.h"

namespace dt::bench {

namespace {

namespace fs = std::filesystem;

constexpr int kGameScene = 2;
// The sweep screen's button of its first stage, by the path of names that leads to it.
constexpr const char* kFirstSweep = "stages/sweep1";

fs::path Kept() {
    return SaveFolder() / "largest";
}

// The kernel gives these values in kB after some blanks, which stod skips before stopping at the
// unit: "VmRSS:   204800 kB" gives 200. A key that is not there gives 0.
double StatusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0;
}

}  // namespace

fs::path SaveFolder() {
    return fs::canonical("/proc/self/exe").parent_path() / "bench-saves";
}

void PrepareLargestSave() {
    fs::remove_all(Kept());
    fs::create_directories(Kept());
    test::WriteLargestSave(Kept().string());
}

fs::path FreshCopy() {
    fs::path folder = SaveFolder() / "playing";
    fs::remove_all(folder);
    fs::copy(Kept(), folder, fs::copy_options::recursive);
    return folder;
}

test::Driver::Options GameOn(const fs::path& folder) {
    test::Driver::Options options;
    options.dataFolder = folder.string();
    options.game.seed = 7;
    return options;
}

// The driver is built from folder_, so folder_ must stay declared before driver_ in the class.
Play::Play() : folder_(FreshCopy()), driver_(std::make_unique<test::Driver>(GameOn(folder_))) {}

Play::~Play() {
    // The game has to end before its folder is removed from under it.
    driver_.reset();
    fs::remove_all(folder_);
}

void Play::ToStartButton() {
    driver_->Wait(2.1f);
    driver_->Tap("toggle");
}

void Play::StartToHome() {
    driver_->Press("startBtn");
    // The layouts of the game scene load in the background, in real time, while the frames go
    // on at the pace of the program's timer.
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // Each deadline is 20 ms after the last deadline, not after the last frame, so a slow frame
    // shortens the next sleep and the pace holds.
    for (auto next = start; driver_->Game().ActiveScene() != kGameScene;) {
        if (Clock::now() - start > std::chrono::seconds(20))
            throw std::runtime_error("the game scene did not load");
        next += std::chrono::milliseconds(20);
        driver_->Frames(1);
        std::this_thread::sleep_until(next);
    }
    DrawnFrame();
}

void Play::ReachHome() {
    ToStartButton();
    StartToHome();
    driver_->Wait(4.1f);
    driver_->Grab();
}

void Play::DrawnFrame() {
    driver_->Frames(1);
    driver_->Grab();
}

void Play::PressAndDraw(std::string_view name) {
    driver_->Press(name);
    DrawnFrame();
}

void Play::Back() {
    driver_->PressKey(Qt::Key_Escape);
    driver_->Frames(2);
}

void Play::OpenSweep(int enemies) {
    driver_->Press("WorldBtn");
    driver_->Frames(2);
    driver_->Press("autoBtn");
    DrawnFrame();
    Slider(driver_->Find("enemyCountSlider")).SetValue(static_cast<float>(enemies));
    if (!driver_->WhyNotPressable(kFirstSweep).empty())
        throw std::runtime_error("the sweep screen has no first stage");
    driver_->Grab();
}

void Play::StartSweep() {
    driver_->Press(kFirstSweep);
}

double Play::SweepToVictory() {
    GameData& game = *GameData::Instance;
    StartSweep();
    if (!game.isAttacked) throw std::runtime_error("the sweep did not start");
    using Clock = std::chrono::steady_clock;
    // Overwritten by every frame, so what remains is the time of the frame that ended the fight,
    // payout included.
    Clock::duration last{};
    for (int frame = 0; game.isAttacked; ++frame) {
        if (frame > 50 * 3600) throw std::runtime_error("the sweep did not end in an hour");
        const auto start = Clock::now();
        DrawnFrame();
        last = Clock::now() - start;
    }
    if (!driver_->IsShown("doubleBtn")) throw std::runtime_error("the hero lost the sweep");
    return std::chrono::duration<double>(last).count();
}

void Play::CloseVictory() {
    driver_->Press("closeBtn");
    driver_->Frames(2);
}

double ResidentMiB() {
    return StatusMiB("VmRSS");
}

// The peak is the whole process's, so it includes benchmarks that ran earlier in it.
double PeakResidentMiB() {
    return StatusMiB("VmHWM");
}

}  // namespace dt::bench
