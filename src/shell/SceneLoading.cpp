#include "shell/SceneLoading.h"

#include <fmt/format.h>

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

}  // namespace dt
