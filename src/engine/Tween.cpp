/*
 * Moves widget properties and animation poses forward in game time. A Sequence lays tweens and
 * callbacks on one timeline, Play turns them into the tracks of a shared TweenState, and its
 * Advance writes the eased values until the tracks and the timeline are done. The returned handle
 * watches that state through a weak pointer and can stop it with a flag. Animator keeps its own
 * clock over named states, and SmoothDamp stores nothing but the velocity its caller passes in.
 */
#include "engine/Tween.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/TweenState.h"

namespace dt {

namespace {
// Frame times add up with rounding; a tenth of a millisecond is taken as on time.
constexpr float kSlack = 1e-4f;

Tween Make(Widget target, TweenProperty property, float to, float seconds) {
    Tween tween;
    tween.target = target;
    tween.property = property;
    tween.to = to;
    tween.duration = std::max(0.0f, seconds);
    return tween;
}

QEasingCurve::Type CurveOf(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return QEasingCurve::Linear;
        case Ease::InQuad:
            return QEasingCurve::InQuad;
        case Ease::OutQuad:
            return QEasingCurve::OutQuad;
        case Ease::InOutQuad:
            return QEasingCurve::InOutQuad;
        case Ease::InCubic:
            return QEasingCurve::InCubic;
        case Ease::OutCubic:
            return QEasingCurve::OutCubic;
        case Ease::InOutCubic:
            return QEasingCurve::InOutCubic;
        case Ease::OutBack:
            return QEasingCurve::OutBack;
        case Ease::OutBounce:
            return QEasingCurve::OutBounce;
    }
    return QEasingCurve::Linear;
}
}  // namespace

Tween MoveX(Widget target, float x, float seconds) {
    return Make(target, TweenProperty::X, x, seconds);
}
Tween MoveY(Widget target, float y, float seconds) {
    return Make(target, TweenProperty::Y, y, seconds);
}
Tween Fade(Widget target, float opacity, float seconds) {
    return Make(target, TweenProperty::Opacity, opacity, seconds);
}
Tween ScaleTo(Widget target, float scale, float seconds) {
    return Make(target, TweenProperty::Scale, scale, seconds);
}

// Progress is clamped, the result is not: OutBack rises above 1 on its way, so a tween can pass
// its end value before settling on it.
float ApplyEase(Ease ease, float t) {
    return static_cast<float>(QEasingCurve(CurveOf(ease)).valueForProgress(std::clamp(t, 0.0f, 1.0f)));
}

float ReadProperty(QQuickItem* item, TweenProperty property) {
    switch (property) {
        case TweenProperty::X:
            return static_cast<float>(item->x());
        case TweenProperty::Y:
            return static_cast<float>(item->y());
        case TweenProperty::Opacity:
            return static_cast<float>(item->opacity());
        case TweenProperty::Scale:
            return static_cast<float>(item->scale());
    }
    return 0;
}

void WriteProperty(QQuickItem* item, TweenProperty property, float value) {
    switch (property) {
        case TweenProperty::X:
            item->setX(value);
            break;
        case TweenProperty::Y:
            item->setY(value);
            break;
        case TweenProperty::Opacity:
            item->setOpacity(value);
            break;
        case TweenProperty::Scale:
            item->setScale(value);
            break;
    }
}

void TweenState::Advance(float dt) {
    if (finished) return;
    elapsed += dt;
    for (auto& track : tracks) {
        // With the slack, a track that starts at 0.5 already begins at an elapsed time of 0.49995.
        if (track.ended || elapsed + kSlack < track.start) continue;
        // Callback entries carry just a default Tween, so they are handled before the target test;
        // marking the entry ended first keeps it to one run.
        if (track.callback) {
            track.ended = true;
            track.callback();
            continue;
        }
        if (!track.target) {
            // Its widget is gone: the whole sequence stops with it.
            finished = true;
            return;
        }
        if (!track.begun) {
            track.begun = true;
            // Tracks run in the order they were added, so a tween that ends in this frame has
            // written its last value before its successor reads its start here.
            track.from = ReadProperty(track.target, track.tween.property);
        }
        const float duration = track.tween.duration;
        // A zero duration skips the division and ends at once. For a start of 0.5 and a duration
        // of 0.5, an elapsed 0.75 gives t = 0.5, which OutQuad turns into 0.75: from 0 to 100 the
        // value written is 75.
        const float t = duration <= 0 ? 1.0f : (elapsed - track.start) / duration;
        if (t >= 1.0f - kSlack) track.ended = true;
        const float eased = track.ended ? 1.0f : ApplyEase(track.tween.ease, t);
        WriteProperty(track.target, track.tween.property, track.from + (track.tween.to - track.from) * eased);
    }
    // The time test covers a trailing interval, which has no track; the track test covers
    // rounding: at 0.49991 of 0.5 seconds the time passes with the slack, but t is 0.99982 and the
    // tween still needs a frame.
    if (elapsed + kSlack >= duration &&
        std::all_of(tracks.begin(), tracks.end(), [](const Track& t) { return t.ended; })) {
        finished = true;
        if (complete) complete();
    }
}

Sequence& Sequence::Append(Tween tween) {
    lastStart_ = end_;
    end_ += tween.duration;
    entries_.push_back({lastStart_, std::move(tween), nullptr});
    return *this;
}

// Lengthens the timeline only if it outlasts it: a 0.8 second tween joined to a 0.5 second one
// starts with it and moves the next Append to 0.8.
Sequence& Sequence::Join(Tween tween) {
    end_ = std::max(end_, lastStart_ + tween.duration);
    entries_.push_back({lastStart_, std::move(tween), nullptr});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    lastStart_ = end_;
    end_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    lastStart_ = end_;
    entries_.push_back({end_, Tween{}, std::move(callback)});
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    complete_ = std::move(callback);
    return *this;
}

TweenHandle Play(Sequence sequence) {
    Engine* engine = Engine::Current();
    if (!engine) throw std::logic_error("a tween needs a running engine");
    auto state = std::make_shared<TweenState>();
    for (auto& entry : sequence.entries_) {
        TweenState::Track track;
        track.start = entry.start;
        track.target = entry.tween.target.Item();
        track.tween = std::move(entry.tween);
        track.callback = std::move(entry.callback);
        state->tracks.push_back(std::move(track));
    }
    state->complete = std::move(sequence.complete_);
    state->duration = sequence.end_;
    engine->Play(state);
    return TweenHandle(state);
}

TweenHandle Play(Tween tween) {
    return Play(Sequence().Append(std::move(tween)));
}

bool TweenHandle::IsPlaying() const {
    const auto state = state_.lock();
    return state && !state->finished;
}

void TweenHandle::Kill() {
    if (const auto state = state_.lock()) state->finished = true;
}

Animator::Animator(std::string layer) : layer_(std::move(layer)) {
    if (Engine* engine = Engine::Current()) engine->RememberAnimator(this);
}

Animator::~Animator() {
    if (Engine* engine = Engine::Current()) engine->ForgetAnimator(this);
}

void Animator::AddState(State state) {
    states_.push_back(std::move(state));
}

// Restarts the state even when it is already current. Its index is kept rather than a pointer,
// since AddState() may move the vector's elements.
void Animator::Play(std::string_view name) {
    const auto found = std::find_if(states_.begin(), states_.end(),
                                    [name](const State& state) { return state.name == name; });
    if (found == states_.end())
        throw std::invalid_argument("animator " + layer_ + " has no state " + std::string(name));
    current_ = static_cast<int>(found - states_.begin());
    elapsed_ = 0;
    if (found->pose) found->pose(0);
}

const Animator::State* Animator::Current() const {
    return current_ < 0 ? nullptr : &states_[current_];
}

std::string Animator::CurrentStateName() const {
    const State* state = Current();
    return state ? layer_ + "." + state->name : std::string();
}

bool Animator::IsInState(std::string_view name) const {
    const State* state = Current();
    return state && state->name == name;
}

// Also 0 for a state of length 0, which therefore never reaches 1 and never moves on to its next
// state.
float Animator::NormalisedTime() const {
    const State* state = Current();
    return state && state->length > 0 ? elapsed_ / state->length : 0.0f;
}

void Animator::Advance(float dt) {
    const State* state = Current();
    if (!state) return;
    elapsed_ += dt * speed_;
    const float t = NormalisedTime();
    // At most one change of state happens per call. With length 1 and 1.03 elapsed, the old state
    // gets its final pose and the next one starts at 0.03.
    if (t >= 1.0f && !state->loop && !state->next.empty()) {
        // The overshoot goes into the next state, as if it had started on time.
        const float over = elapsed_ - state->length;
        if (state->pose) state->pose(1);
        Play(state->next);
        // Play() has reset the clock to 0, so the overshoot has to be put in afterwards.
        elapsed_ = over;
        state = Current();
    }
    if (state->pose) {
        const float now = NormalisedTime();
        state->pose(state->loop ? now - std::floor(now) : std::min(now, 1.0f));
    }
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    // The exact answer of a critically damped spring, with the exponential taken as a close
    // rational form; the spring's frequency sets its arrival in about smoothTime.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limits the distance worked with, so a far target is approached as if it were nearer; the
    // default infinite maxSpeed leaves it as it is.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    // From 0 towards 10 at rest, with smoothTime 0.5 and dt 0.1: omega is 4, decay about 0.67,
    // change -10 and temp -4, so the result is about 0.62 and the velocity about 10.7.
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        // result equals target by now, so the velocity becomes 0; the test on dt avoids 0 / 0.
        velocity = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

}  // namespace dt
