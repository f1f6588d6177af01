#pragma once
// A playing sequence, as the frame loop advances it; for the engine's own sources only.

#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <vector>

#include "engine/Tween.h"

namespace dt {

struct TweenState {
    struct Track {
        float start = 0;
        Tween tween;
        QPointer<QQuickItem> target;
        std::function<void()> callback;
        bool begun = false;
        bool ended = false;
        float from = 0;
    };
    std::vector<Track> tracks;
    std::function<void()> complete;
    float elapsed = 0;
    float duration = 0;
    bool finished = false;

    void Advance(float dt);
};

float ApplyEase(Ease ease, float t);
float ReadProperty(QQuickItem* item, TweenProperty property);
void WriteProperty(QQuickItem* item, TweenProperty property, float value);

}  // namespace dt
