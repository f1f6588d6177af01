/*
 * Runs the game frame by frame: a timer or a direct caller drives Tick, which steps screens,
 * routine owners, tweens and animators, then completes a background scene load and carries out the
 * removals queued on the way. A scene comes from a builder entered with AddScene, so that call
 * must precede StartScene or LoadScene for the same index. StartScene compiles layouts and
 * switches at once, while LoadScene leaves the new scene in pending until a Tick finds its layouts
 * ready. Both take layouts from one cache of components and both end in Activate. The lists hold
 * raw pointers to screens, owners and animators, which must be taken out through the Forget calls
 * before those objects die.
 */
#include "engine/Engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "base/Log.h"
#include "engine/PictureStore.h"
#include "engine/Platform.h"
#include "engine/QtBridge.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "engine/TweenState.h"

namespace dt {

namespace {
// Set as the constructor's last step, so Current() does not yet find an engine that is still being
// built, and a constructor that throws leaves the pointer as it was.
Engine* current = nullptr;

// Removes a pointer from a list that may be walked at the same moment: it is only cleared there,
// and the walk compacts the list.
template <typename T>
void Forget(std::vector<T*>& list, T* item) {
    // The cast gives both values the type T*, which std::replace needs; a bare nullptr would not
    // match the type of item.
    std::replace(list.begin(), list.end(), item, static_cast<T*>(nullptr));
}
template <typename T>
void Compact(std::vector<T*>& list) {
    // Erasing moves later elements down, so this must wait until the index walk over the list has
    // ended; earlier it would make the walk skip entries.
    std::erase(list, nullptr);
}
}  // namespace

std::string LayoutUrl(const std::string& path) {
    // A path with a leading slash already brings its separator: "/tests/engine/Probe" gives
    // "qrc:/tests/engine/Probe.qml".
    return path.starts_with('/') ? "qrc:" + path + ".qml" : "qrc:/src/" + path + ".qml";
}

Scene::~Scene() {
    // Popped one by one because the language does not fix the order in which a vector destroys its
    // elements, and later screens must go before earlier ones.
    while (!screens_.empty())
        screens_.pop_back();
}

// Members are destroyed in reverse order of declaration. The view and the components are built on
// qml, so they must stay declared after it.
struct Engine::Impl {
    std::string dataFolder;
    QQmlEngine qml;
    // Owned by the QML engine, which deletes it last.
    PictureStore* pictures = nullptr;
    std::unique_ptr<QQuickView> view;
    QQuickItem* canvas = nullptr;
    QTimer timer;
    QElapsedTimer sinceTick;
    double time = 0;
    long long frame = 0;
    float deltaTime = 0;
    int frameRate = kDefaultFrameRate;
    bool quit = false;

    std::map<int, SceneBuilder> builders;
    std::unique_ptr<Scene> active;
    // Set while a load is under way, with its screens already constructed; LoadScene takes a
    // non-null value as the sign to hand back the running load.
    std::unique_ptr<Scene> pending;
    std::shared_ptr<SceneLoad::State> loadState;
    // Points into components. The pointers hold when that map grows, since each component is a
    // heap object of its own, and the map is cleared only with the engine.
    std::vector<QQmlComponent*> loading;
    std::map<std::string, std::unique_ptr<QQmlComponent>> components;

    std::vector<Screen*> screens;
    std::vector<RoutineOwner*> owners;
    std::vector<Animator*> animators;
    std::vector<std::shared_ptr<TweenState>> tweens;
    // A QPointer turns null when its item is deleted by other means, for example together with its
    // parent, or when the same item was queued twice.
    std::vector<QPointer<QQuickItem>> removals;
    std::vector<std::function<void()>> atFrameEnd;

    std::unique_ptr<Scene> Build(int index) {
        const auto found = builders.find(index);
        if (found == builders.end())
            throw std::out_of_range("the game has no scene " + std::to_string(index));
        auto scene = std::make_unique<Scene>(index);
        found->second(*scene);
        return scene;
    }

    // The old scene is gone before the new one starts, and ActiveScene() answers -1 while it is
    // being destroyed. The new scene is already active when its start function runs, and covering
    // is worked out last because that function may show screens.
    void Activate(Engine& engine, std::unique_ptr<Scene> scene) {
        active.reset();
        active = std::move(scene);
        if (active->start_) active->start_();
        engine.UpdateCovering();
    }
};

Engine::Engine(EngineOptions options) : impl_(std::make_unique<Impl>()) {
    if (current) throw std::logic_error("only one engine runs at a time");

    impl_->dataFolder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    QDir().mkpath(ToQt(impl_->dataFolder));

    LoadTypeFace();
    impl_->pictures = new PictureStore;
    // Registered before setSource, so that pictures named by the stage layout can already be
    // resolved.
    impl_->qml.addImageProvider(QString::fromLatin1(PictureStore::kName), impl_->pictures);
    impl_->view = std::make_unique<QQuickView>(&impl_->qml, nullptr);
    impl_->view->setResizeMode(QQuickView::SizeRootObjectToView);
    impl_->view->setTitle(QStringLiteral("踏梦录"));
    impl_->view->resize(1280, 720);
    impl_->view->setSource(QUrl(QStringLiteral("qrc:/src/engine/ui/Stage.qml")));
    QQuickItem* stage = impl_->view->rootObject();
    if (!stage) throw std::runtime_error("the stage layout did not load");
    impl_->canvas = stage->findChild<QQuickItem*>(QStringLiteral("MainCanvas"));
    if (!impl_->canvas) throw std::runtime_error("the stage layout has no MainCanvas");
    impl_->view->show();

    impl_->sinceTick.start();
    QObject::connect(&impl_->timer, &QTimer::timeout, [this] {
        // Real time since the last frame, bounded so that a stalled machine does not leap.
        const float elapsed = static_cast<float>(impl_->sinceTick.restart()) / 1000.0f;
        // After a stall of 250 ms the frame gets 0.1 s, and the other 150 ms never enter game
        // time.
        Tick(std::min(elapsed, 0.1f));
    });
    impl_->timer.setTimerType(Qt::PreciseTimer);
    SetFrameRate(kDefaultFrameRate);
    SetTimerRunning(options.runTimer);
    current = this;
}

// The timer stops first so that no frame starts during the teardown. Scenes go next, while the
// window, the component cache and Current() still stand for the destructors of their screens.
Engine::~Engine() {
    impl_->timer.stop();
    impl_->pending.reset();
    impl_->active.reset();
    impl_->tweens.clear();
    // Screens that outlive the engine keep no pointer into the window that goes now.
    for (Screen* screen : impl_->screens)
        if (screen) screen->host_ = screen->root_ = nullptr;
    impl_->view.reset();
    impl_->components.clear();
    current = nullptr;
}

Engine* Engine::Current() {
    return current;
}

// The clock moves first, so everything run in the frame reads the same new time. Each walk reads
// the list's size anew at every step, so an entry added by an earlier step, or during its own
// walk, is still reached in this frame.
void Engine::Tick(float dt) {
    Impl& d = *impl_;
    ++d.frame;
    d.time += dt;
    d.deltaTime = dt;

    // Per-frame hooks, in the order the screens were made; by index, as hooks may make screens.
    for (std::size_t i = 0; i < d.screens.size(); ++i)
        if (Screen* screen = d.screens[i]; screen && screen->IsShown()) screen->RunUpdate(dt);
    Compact(d.screens);

    for (std::size_t i = 0; i < d.owners.size(); ++i)
        if (RoutineOwner* owner = d.owners[i]) owner->StepRoutines();
    Compact(d.owners);

    for (std::size_t i = 0; i < d.tweens.size(); ++i)
        d.tweens[i]->Advance(dt);
    // Finished tweens leave only after the walk; whoever else shares one can go on reading its
    // state.
    std::erase_if(d.tweens, [](const auto& tween) { return tween->finished; });
    for (std::size_t i = 0; i < d.animators.size(); ++i)
        if (Animator* animator = d.animators[i]) animator->Advance(dt);
    Compact(d.animators);

    if (d.pending) {
        const auto ready = std::count_if(d.loading.begin(), d.loading.end(),
                                         [](QQmlComponent* c) { return !c->isLoading(); });
        // With 4 layouts of which 1 is still loading this gives 0.75; a scene without screens
        // counts as loaded at once. A layout that failed also counts as ready, and its error is
        // thrown when Component is asked for it.
        d.loadState->progress = d.loading.empty() ? 1.0f : static_cast<float>(ready) / d.loading.size();
        if (ready == static_cast<long>(d.loading.size())) {
            // The load's fields are emptied before Activate, because the start function may call
            // LoadScene again and fill them anew. The local state still belongs to the finished
            // load, and done is set only after the start function has run.
            d.loading.clear();
            auto state = std::move(d.loadState);
            d.Activate(*this, std::move(d.pending));
            state->progress = 1;
            state->done = true;
        }
    }

    for (auto& item : d.removals)
        delete item.data();
    d.removals.clear();
    // What these run may ask for the next frame's end.
    std::vector<std::function<void()>> atEnd;
    atEnd.swap(d.atFrameEnd);
    for (auto& run : atEnd)
        run();
}

double Engine::Time() const {
    return impl_->time;
}
long long Engine::Frame() const {
    return impl_->frame;
}
float Engine::DeltaTime() const {
    return impl_->deltaTime;
}

void Engine::SetFrameRate(int framesPerSecond) {
    // The lower bound also keeps the division below from a zero. Intervals are whole milliseconds:
    // 50 frames give 20 ms, while 60 give 16 ms, slightly faster than asked.
    impl_->frameRate = std::clamp(framesPerSecond, 1, 240);
    impl_->timer.setInterval(1000 / impl_->frameRate);
}

void Engine::SetTimerRunning(bool running) {
    if (running == impl_->timer.isActive()) return;
    if (running) {
        // Without this the first frame after a pause would count the paused time as elapsed.
        impl_->sinceTick.restart();
        impl_->timer.start();
    } else {
        impl_->timer.stop();
    }
}

int Engine::FrameRate() const {
    return impl_->frameRate;
}

void Engine::AddScene(int index, SceneBuilder build) {
    impl_->builders[index] = std::move(build);
}

void Engine::StartScene(int index) {
    auto scene = impl_->Build(index);
    // Compiles every layout before the switch, so a broken one throws while the present scene is
    // still untouched.
    for (const auto& screen : scene->screens_)
        Component(screen->Layout());
    impl_->Activate(*this, std::move(scene));
}

SceneLoad Engine::LoadScene(int index) {
    Impl& d = *impl_;
    if (d.pending) return SceneLoad(d.loadState);
    // An unknown index throws here, before pending is set, so a later call can still start a load.
    d.pending = d.Build(index);
    d.loadState = std::make_shared<SceneLoad::State>();
    for (const auto& screen : d.pending->screens_) {
        const std::string& path = screen->Layout();
        auto& slot = d.components[path];
        if (!slot) {
            slot = std::make_unique<QQmlComponent>(&d.qml);
            slot->loadUrl(QUrl(ToQt(LayoutUrl(path))), QQmlComponent::Asynchronous);
        }
        // Screens that share a layout wait for one component: three screens on two layouts make a
        // count of 2.
        if (std::find(d.loading.begin(), d.loading.end(), slot.get()) == d.loading.end())
            d.loading.push_back(slot.get());
    }
    return SceneLoad(d.loadState);
}

int Engine::ActiveScene() const {
    return impl_->active ? impl_->active->Index() : -1;
}

const std::string& Engine::DataFolder() const {
    return impl_->dataFolder;
}

void Engine::Quit() {
    // QCoreApplication::quit does nothing when no event loop runs, as when Tick is called by hand;
    // the flag still records the request.
    impl_->quit = true;
    QCoreApplication::quit();
}

bool Engine::QuitRequested() const {
    return impl_->quit;
}

QQmlEngine& Engine::Qml() {
    return impl_->qml;
}
QQuickWindow& Engine::Window() {
    return *impl_->view;
}
QQuickItem& Engine::Canvas() {
    return *impl_->canvas;
}
PictureStore& Engine::Pictures() {
    return *impl_->pictures;
}

QQmlComponent& Engine::Component(const std::string& path) {
    auto& slot = impl_->components[path];
    if (!slot) slot = std::make_unique<QQmlComponent>(&impl_->qml, QUrl(ToQt(LayoutUrl(path))));
    if (slot->isLoading()) {
        // Asked for before its background load finished: wait for it here.
        QEventLoop wait;
        // A status change need not end the loading, hence the loop around it. Frames may run
        // inside this wait and add components; slot stays valid because a std::map keeps
        // references to its elements on insertion.
        QObject::connect(slot.get(), &QQmlComponent::statusChanged, &wait, &QEventLoop::quit);
        while (slot->isLoading())
            wait.exec();
    }
    // A failed component stays in the cache, so each later request for the path throws again.
    if (slot->isError()) throw std::runtime_error("layout " + path + ": " + FromQt(slot->errorString()));
    return *slot;
}

void Engine::RememberScreen(Screen* screen) {
    impl_->screens.push_back(screen);
}
void Engine::ForgetScreen(Screen* screen) {
    Forget(impl_->screens, screen);
}
void Engine::RememberOwner(RoutineOwner* owner) {
    impl_->owners.push_back(owner);
}
void Engine::ForgetOwner(RoutineOwner* owner) {
    Forget(impl_->owners, owner);
}
void Engine::RememberAnimator(Animator* animator) {
    impl_->animators.push_back(animator);
}
void Engine::ForgetAnimator(Animator* animator) {
    Forget(impl_->animators, animator);
}
void Engine::Play(std::shared_ptr<TweenState> tween) {
    impl_->tweens.push_back(std::move(tween));
}

// Deletion is put off so that an item may ask for its own removal from one of its signal handlers,
// which would otherwise lose its object while running.
void Engine::RemoveAtFrameEnd(QQuickItem* item) {
    impl_->removals.emplace_back(item);
}

void Engine::AtFrameEnd(std::function<void()> run) {
    impl_->atFrameEnd.push_back(std::move(run));
}

void Engine::UpdateCovering() {
    // Root screens from the top down: once a shown full screen is passed, the rest is covered.
    std::vector<QQuickItem*> hosts;
    for (QQuickItem* child : impl_->canvas->childItems())
        if (child->property("dtHost").toBool()) hosts.push_back(child);
    // Equal z values keep the order of the children, in which Qt Quick draws later siblings on
    // top.
    std::stable_sort(hosts.begin(), hosts.end(),
                     [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    // With a map at z 0, a full shop at z 1 and a dialog at z 2, dialog and shop stay drawn and
    // the map gets opacity 0. Opacity is used because hiding a host would also turn its root's
    // isVisible() false, which is read below.
    bool covered = false;
    bool focused = false;
    for (auto host = hosts.rbegin(); host != hosts.rend(); ++host) {
        (*host)->setOpacity(covered ? 0.0 : 1.0);
        QQuickItem* root = (*host)->childItems().isEmpty() ? nullptr : (*host)->childItems().first();
        if (!root || !root->isVisible()) continue;
        if (!focused) {
            // Keys (Escape, back) go to the top screen, unless one of its fields has them already.
            if (!root->hasActiveFocus()) root->forceActiveFocus();
            focused = true;
        }
        // Set after this host got its own opacity, so a full screen hides only those beneath it.
        if (root->property("full").toBool()) covered = true;
    }
}

}  // namespace dt
