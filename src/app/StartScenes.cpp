/*
 * Runs the game's first scene, from the splash to the loading of the next scene. AddStartScene
 * creates both screens but shows only the splash, whose Update counts down and then shows the
 * SceneControl panel. From there GoScene checks the agreement toggle and starts StartLoading, a
 * coroutine that moves the progress bar once a frame until the load is done.
 */
#include "app/StartScenes.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/Platform.h"

namespace dt {

namespace {
// A text of the localisation table, "key=text" a line; empty when the key is missing. Read
// directly, as the start scene needs only its own two refusals so far.
std::string TableText(std::string_view key) {
    const std::string table = LoadResourceText("data/ZH_CN").value_or("");
    const std::string start = std::string(key) + "=";
    for (std::size_t line = 0; line < table.size();) {
        const std::size_t end = std::min(table.find('\n', line), table.size());
        const std::string_view entry(table.data() + line, end - line);
        // The "=" is part of the match, so a key that is only the beginning of a longer key does
        // not hit that key's line.
        if (entry.starts_with(start)) {
            const std::string_view text = entry.substr(start.size());
            // A second "=" ends the text: "k=a=b" gives "a". Without one, find returns npos and
            // the rest of the line is taken.
            return std::string(text.substr(0, text.find('=')));
        }
        // For a last line without a newline, end is table.size(), so this steps past the end and
        // stops the loop.
        line = end + 1;
    }
    return {};
}
}  // namespace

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
}

void SceneControl::GoScene() {
    if (!toggle_.IsOn()) {
        errTxt_.Set(TableText("start.sc.t8"));
        return;
    }
    try {
        image_.Show();
        StartRoutine(StartLoading());
    } catch (const std::exception& error) {
        LogError("starting the game failed: {}", error.what());
        // The overlay was shown before the load began, so a failure has to take it down again for
        // the message to replace it.
        image_.Hide();
        errTxt_.Set(TableText("start.sc.t7"));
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
    // The built-in statement is also the fallback when the web page could not be opened.
    if (privacyUrl_.empty() || !OpenWebPage(privacyUrl_)) privacyPanel_.Show();
}

AutoClosePanel::AutoClosePanel(Screen& startPanel) : Screen("app/SplashPanel"), startPanel_(startPanel) {}

void AutoClosePanel::Update(float dt) {
    // At most one second is taken off per update. With updates of 0.6 s, intervalTime_ goes 0.4,
    // then -0.2, which becomes 0.8 with one second left, then 0.2, then -0.4, so the fourth update
    // reaches zero. totalTime_ only loses whole ones from 2, which makes the exact comparison with
    // 0 below reliable.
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
        // The panel is added first because the splash keeps a reference to it.
        auto& startPanel = scene.Add<SceneControl>(privacyUrl);
        auto& splash = scene.Add<AutoClosePanel>(startPanel);
        scene.OnStart([&splash] { splash.Show(); });
    });
}

}  // namespace dt
