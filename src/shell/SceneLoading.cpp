#include "shell/SceneLoading.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/Engine.h"

namespace dt {

Routine StartLoading(Bar bar, Text percent) {
    Engine& engine = *Engine::Current();
    const SceneLoad load = engine.LoadScene(engine.ActiveScene() + 1);
    // Done is asked before the update, so the last value shown is the last one reported.
    while (!load.Done()) {
        bar.SetValue(load.Progress());
        percent.Set(ProgressText(load.Progress()));
        co_await NextFrame{};
    }
}

std::string ProgressText(float progress) {
    return fmt::format("{}%", progress * 100);
}

bool IsReturningPlayer(const std::string& dataFolder) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(dataFolder) / "Player" / "Player.json", error);
}

}  // namespace dt
