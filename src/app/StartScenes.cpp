#include "app/StartScenes.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/Platform.h"

namespace dt {

SceneControl::SceneControl(std::string privacyUrl)
    : Screen("app/StartPanel"), privacyUrl_(std::move(privacyUrl)), privacyPanel_("app/PrivacyPanel", this) {}

void SceneControl::Created() {
    // The game runs at 50 frames a second from here on.
    Engine::Current()->SetFrameRate(Engine::kDefaultFrameRate);
    startBtn_ = Find<Button>("startBtn");
    exitBtn_ = Find<Button>("exitBtn");
    privacyBtn_ = Find<Button>("privacyBtn");
    toggle_ = Find<Toggle>("toggle");
    errTxt_ = Find<Text>("errTxt");
    image_ = Find("image");
    objProcessBar_ = Find<Bar>("objProcessBar");
    processTxt_ = Find<Text>("processTxt");

    startBtn_.OnClick([this] { GoScene(); });
    exitBtn_.OnClick([] { Engine::Current()->Quit(); });
    privacyBtn_.OnClick([this] { ReadAccact(); });
    toggle_.OnChanged([this](bool on) {
        if (on) errTxt_.Set("");
    });
}

void SceneControl::GoScene() {
    if (!toggle_.IsOn()) {
        errTxt_.Set(kAgreeFirst);
        return;
    }
    try {
        image_.Show();
        StartRoutine(StartLoading());
    } catch (const std::exception& error) {
        LogError("starting the game failed: {}", error.what());
        image_.Hide();
        errTxt_.Set(kStartFailed);
    }
}

Routine SceneControl::StartLoading() {
    Engine& engine = *Engine::Current();
    const SceneLoad load = engine.LoadScene(engine.ActiveScene() + 1);
    // Done is asked before the update, so the last value shown is the last one reported.
    while (!load.Done()) {
        objProcessBar_.SetValue(load.Progress());
        processTxt_.Set(fmt::format("{}%", load.Progress() * 100));
        co_await NextFrame{};
    }
}

void SceneControl::ReadAccact() {
    if (privacyUrl_.empty() || !OpenWebPage(privacyUrl_)) privacyPanel_.Show();
}

AutoClosePanel::AutoClosePanel(Screen& startPanel) : Screen("app/SplashPanel"), startPanel_(startPanel) {}

void AutoClosePanel::Update(float dt) {
    if (totalTime_ > 0) {
        intervalTime_ -= dt;
        if (intervalTime_ <= 0) {
            totalTime_ -= 1;
            intervalTime_ += 1;
        }
    }
    if (totalTime_ == 0) {
        startPanel_.Show();
        Hide();
    }
}

void AddStartScene(Engine& engine, std::string privacyUrl) {
    engine.AddScene(0, [privacyUrl](Scene& scene) {
        auto& startPanel = scene.Add<SceneControl>(privacyUrl);
        auto& splash = scene.Add<AutoClosePanel>(startPanel);
        scene.OnStart([&splash] { splash.Show(); });
    });
}

}  // namespace dt
