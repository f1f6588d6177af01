#pragma once
// Routines: waits that read top to bottom, written as C++20 coroutines. A routine belongs to an
// owner (a screen, or any RoutineOwner) and ends with it; the frame loop resumes it once the thing
// it awaits is there: game time (Seconds), the next frame (NextFrame), or any condition (Until).

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace dt {

class Engine;

// What a suspended routine waits for; asked once per frame.
using WakeCondition = std::function<bool()>;

class Routine {
public:
    struct promise_type {
        WakeCondition wake;
        Engine* engine = nullptr;
        bool done = false;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // A routine starts only when its owner starts it, and runs to its first wait at once.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle_ || handle_.promise().done; }
    // Resumes the routine when its wait is over; false once it has finished.
    bool Step();
    void Start(Engine& engine);

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Base of every awaitable of this file: it hands its condition to the waiting routine.
struct Wait {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Waits this much game time.
struct Seconds : Wait {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle handle) const;
};

// Waits for the next frame.
struct NextFrame : Wait {
    void await_suspend(Routine::Handle handle) const;
};

// Waits until the condition holds, asked once per frame.
struct Until : Wait {
    WakeCondition condition;
    explicit Until(WakeCondition c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle handle) const { handle.promise().wake = condition; }
};

// Holds routines and ends them when it goes. Screens are owners; so may be any object that
// lives across frames.
class RoutineOwner {
public:
    RoutineOwner() = default;
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;
    virtual ~RoutineOwner();

    // Runs the routine up to its first wait, then keeps it until it ends or this owner goes.
    void StartRoutine(Routine routine);
    void StopRoutines();
    int RunningRoutines() const;

private:
    friend class Engine;
    // Resumes the routines whose waits are over; returns false when none is left.
    bool StepRoutines();
    std::vector<std::unique_ptr<Routine>> routines_;
    bool registered_ = false;
    bool stepping_ = false;
    bool stopAll_ = false;
};

}  // namespace dt
