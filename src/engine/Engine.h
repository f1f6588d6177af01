#pragma once
// The engine of one running game: the window with its 960 x 540 canvas, the frame loop that owns
// game time, the chain of scenes by build index, and the app's folders. One engine exists while a
// game runs, and Current() finds it; a process may run many games one after the other.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Screen.h"

class QQmlEngine;
class QQmlComponent;
class QQuickItem;
class QQuickWindow;

namespace dt {

class PictureStore;
class RoutineOwner;
class Scene;
struct TweenState;
class Animator;

struct EngineOptions {
    // The app's data folder; empty takes the platform's own.
    std::string dataFolder;
    // False leaves the frame loop to Tick() alone, as tests do.
    bool runTimer = true;
};

// Progress of an asynchronous scene load. A routine may await it; it resumes once the new scene
// is active, if it lives on (a routine of the old scene ends with it).
class SceneLoad {
public:
    struct State {
        float progress = 0;
        bool done = false;
    };
    explicit SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}
    // From 0 to 1; the scene switches once it is done.
    float Progress() const { return state_->progress; }
    bool Done() const { return state_->done; }

    bool await_ready() const { return Done(); }
    void await_suspend(Routine::Handle handle) const {
        handle.promise().wake = [state = state_] { return state->done; };
    }
    void await_resume() const {}

private:
    std::shared_ptr<State> state_;
};

// The screens of one scene, in the order they were added; built when the scene starts loading
// and destroyed, last first, when the next scene replaces it.
class Scene {
public:
    explicit Scene(int index) : index_(index) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    int Index() const { return index_; }
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto screen = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *screen;
        screens_.push_back(std::move(screen));
        return added;
    }
    // Runs when the scene becomes the active one: show the first screens, wire them together.
    void OnStart(std::function<void()> start) { start_ = std::move(start); }

private:
    friend class Engine;
    int index_;
    std::vector<std::unique_ptr<Screen>> screens_;
    std::function<void()> start_;
};

class Engine {
public:
    // The window opens at 1280 x 720 and scales the canvas to any size.
    static constexpr int kCanvasWidth = 960;
    static constexpr int kCanvasHeight = 540;
    static constexpr int kDefaultFrameRate = 50;

    // Needs a QGuiApplication.
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();
    static Engine* Current();

    // The frame loop. One frame: per-frame hooks of shown screens, routines whose waits are over,
    // tweens and animators, the scene load, then the removals asked for during the frame.
    void Tick(float dt);
    double Time() const;
    long long Frame() const;
    float DeltaTime() const;
    void SetFrameRate(int framesPerSecond);
    int FrameRate() const;
    // The frame loop runs on a timer, not on drawing, so a minimised window keeps playing.
    void SetTimerRunning(bool running);

    // Scenes by build index.
    using SceneBuilder = std::function<void(Scene&)>;
    void AddScene(int index, SceneBuilder build);
    // Makes the scene active at once (the first scene of the game).
    void StartScene(int index);
    // Loads the scene in the background and switches to it when ready; throws when the game has
    // no scene of that index. Asked again while a load is under way, it gives that load.
    SceneLoad LoadScene(int index);
    int ActiveScene() const;

    // Platform services kept by the engine.
    const std::string& DataFolder() const;
    void Quit();
    bool QuitRequested() const;

    // For the engine's own parts.
    QQmlEngine& Qml();
    QQuickWindow& Window();
    QQuickItem& Canvas();
    // Draws the pictures that image widgets show, and those drawn ahead of need.
    PictureStore& Pictures();
    // A compiled layout or template by resource path, kept for reuse.
    QQmlComponent& Component(const std::string& path);
    void RememberScreen(Screen* screen);
    void ForgetScreen(Screen* screen);
    void RememberOwner(RoutineOwner* owner);
    void ForgetOwner(RoutineOwner* owner);
    void RememberAnimator(Animator* animator);
    void ForgetAnimator(Animator* animator);
    void Play(std::shared_ptr<TweenState> tween);
    void RemoveAtFrameEnd(QQuickItem* item);
    // Runs once at the end of the frame, after its removals.
    void AtFrameEnd(std::function<void()> run);
    // Hides from drawing what a full screen covers; run when a root screen is shown or hidden.
    void UpdateCovering();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The resource URL of a layout path: "items/ShopPanel" is src/items/ShopPanel.qml; a path that
// starts with "/" is taken from the repository's top ("/tests/engine/Probe").
std::string LayoutUrl(const std::string& path);

}  // namespace dt
