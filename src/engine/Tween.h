#pragma once
// Tweens, animation states and smoothing, all advanced by the frame loop in game time.
//
//   Play(Sequence()
//            .Append(MoveY(toast, y0 + 50, 0.5f)).Join(Fade(toast, 1, 0.5f))
//            .AppendInterval(1)
//            .Append(MoveY(toast, y0 + 100, 0.5f)).Join(Fade(toast, 0, 0.5f)));
//
// A tween takes its start value when it begins, so tweens in a row carry on from each other. It
// stops by itself when its widget goes.

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Widgets.h"

namespace dt {

struct TweenState;
class TweenHandle;
class Sequence;
TweenHandle Play(Sequence sequence);

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack, OutBounce };
enum class TweenProperty { X, Y, Opacity, Scale };

// One change of one property of a widget; the default easing is OutQuad.
struct Tween {
    Widget target;
    TweenProperty property = TweenProperty::Opacity;
    float to = 0;
    float duration = 0;
    Ease ease = Ease::OutQuad;

    Tween& SetEase(Ease e) {
        ease = e;
        return *this;
    }
};

Tween MoveX(Widget target, float x, float seconds);
Tween MoveY(Widget target, float y, float seconds);
Tween Fade(Widget target, float opacity, float seconds);
Tween ScaleTo(Widget target, float scale, float seconds);

// Tweens on one timeline: Append starts after everything so far, Join with the last appended.
class Sequence {
public:
    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& OnComplete(std::function<void()> callback);
    float Duration() const { return end_; }

private:
    friend class TweenHandle;
    friend TweenHandle Play(Sequence sequence);
    struct Entry {
        float start;
        Tween tween;
        std::function<void()> callback;
    };
    std::vector<Entry> entries_;
    std::function<void()> complete_;
    float lastStart_ = 0;
    float end_ = 0;
};

// A playing tween or sequence; it plays on without the handle.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
    bool IsPlaying() const;
    // Stops where it stands, without completing.
    void Kill();

private:
    std::weak_ptr<TweenState> state_;
};

// Starts at once, in the running engine, a single time.
TweenHandle Play(Sequence sequence);
TweenHandle Play(Tween tween);

// Named animation states of one layer, each with a length and a pose for every moment of it. The
// current state reads as "Layer.State", with its normalised time (elapsed / length: it goes past
// 1 when a state that does not loop has ended and names no next state).
class Animator {
public:
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        // Played after this one ends, when not empty.
        std::string next;
        // Sets the widgets for a moment of the state, from 0 to 1.
        std::function<void(float)> pose;
    };

    explicit Animator(std::string layer = "Base Layer");
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;
    ~Animator();

    void AddState(State state);
    // Starts the state from its beginning; an unknown name fails at once.
    void Play(std::string_view name);
    std::string CurrentStateName() const;
    bool IsInState(std::string_view name) const;
    float NormalisedTime() const;
    void SetSpeed(float speed) { speed_ = speed; }

    // Run by the frame loop.
    void Advance(float dt);

private:
    const State* Current() const;
    std::string layer_;
    std::vector<State> states_;
    int current_ = -1;
    float elapsed_ = 0;
    float speed_ = 1;
};

// Moves `current` towards `target` as a critically damped spring that takes about `smoothTime`
// to arrive, without overshoot; `velocity` is carried from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace dt
