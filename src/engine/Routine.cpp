#include "engine/Routine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "base/Log.h"
#include "engine/Engine.h"

namespace dt {

void Routine::promise_type::unhandled_exception() {
    error = std::current_exception();
}

namespace {
// A routine that throws after a wait ends there, and the game goes on, as after any handler.
void LogStop(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        LogError("routine stopped: {}", exception.what());
    } catch (...) {
        LogError("routine stopped by an unknown exception");
    }
}
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::Start(Engine& engine) {
    if (!handle_) return;
    handle_.promise().engine = &engine;
    handle_.resume();
    // Up to its first wait a routine is a called function: what it throws goes to the caller.
    if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
}

bool Routine::Step() {
    if (Done()) return false;
    auto& promise = handle_.promise();
    if (promise.wake && !promise.wake()) return true;
    promise.wake = nullptr;
    handle_.resume();
    if (auto error = std::exchange(promise.error, nullptr)) LogStop(error);
    return !Done();
}

void Seconds::await_suspend(Routine::Handle handle) const {
    Engine* engine = handle.promise().engine;
    const double until = engine->Time() + seconds;
    // A small margin, so that 0.2 s is ten frames of 0.02 s despite rounding.
    handle.promise().wake = [engine, until] { return engine->Time() >= until - 1e-6; };
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    Engine* engine = handle.promise().engine;
    const long long frame = engine->Frame();
    handle.promise().wake = [engine, frame] { return engine->Frame() > frame; };
}

RoutineOwner::~RoutineOwner() {
    if (registered_ && Engine::Current()) Engine::Current()->ForgetOwner(this);
}

void RoutineOwner::StartRoutine(Routine routine) {
    Engine* engine = Engine::Current();
    if (!engine) throw std::logic_error("a routine needs a running engine");
    if (!registered_) {
        engine->RememberOwner(this);
        registered_ = true;
    }
    routines_.push_back(std::make_unique<Routine>(std::move(routine)));
    // Runs to its first wait now, as a called function would.
    Routine* started = routines_.back().get();
    try {
        started->Start(*engine);
    } catch (...) {
        if (!stepping_) std::erase_if(routines_, [started](const auto& r) { return r.get() == started; });
        throw;
    }
}

void RoutineOwner::StopRoutines() {
    // A routine may stop the routines of its own owner while it runs: then they go once it waits.
    if (stepping_) {
        stopAll_ = true;
        return;
    }
    routines_.clear();
}

int RoutineOwner::RunningRoutines() const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                          [](const auto& routine) { return !routine->Done(); }));
}

bool RoutineOwner::StepRoutines() {
    // By index: a routine may start another one on this owner while it runs.
    stepping_ = true;
    for (std::size_t i = 0; i < routines_.size() && !stopAll_; ++i)
        routines_[i]->Step();
    stepping_ = false;
    if (std::exchange(stopAll_, false)) routines_.clear();
    std::erase_if(routines_, [](const auto& routine) { return routine->Done(); });
    return !routines_.empty();
}

}  // namespace dt
