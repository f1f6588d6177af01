#pragma once
// The first-run tutorial: a dark mask over the whole screen with one rectangular hole, which
// closes onto each target in turn (first an equipment slot of the bag, then the equip button).
// Only the target lets taps through, also while the hole is still closing; a tap on a target
// moves the hole to the next, and the tap on the last removes the mask. Escape or the back key
// end it early.

#include <vector>

#include "engine/Screen.h"

namespace dt {

class RectGuidance;

// The rectangle of a widget on the canvas: left, top, width, height.
struct CanvasRect {
    float x, y, width, height;
};
CanvasRect CanvasRectOf(Widget widget);

// One target of the tutorial.
struct GuideUIList {
    Button go;
};

// The step driver: the targets in the order they are shown.
class GuideManagers {
public:
    explicit GuideManagers(RectGuidance& mask) : mask_(mask) {}

    // Starts the tutorial on these targets, once: later calls, and a call without targets, do
    // nothing. The game calls it when a new player's bag is first drawn with a piece in it.
    void StartAfter(std::vector<Button> targets);
    bool Started() const { return !guideList_.empty(); }
    // Moves the hole to the next target.
    void Next();
    // Ends the tutorial where it stands.
    void Skip();

    int CurrentIndex() const { return currentIndex_; }
    bool IsFinish() const { return isFinish_; }

private:
    void OnTargetClicked(int index);

    RectGuidance& mask_;
    std::vector<GuideUIList> guideList_;
    int currentIndex_ = 0;
    bool isFinish_ = false;
};

class RectGuidance : public Screen {
public:
    static constexpr float shrinkTime = 0.5f;

    RectGuidance();

    // Puts the hole over the target: it opens as large as the screen, then closes onto it.
    void Init(Widget target);

    // The hole's centre and current half-size, in canvas units (y down).
    float CenterX() const { return centerX_; }
    float CenterY() const { return centerY_; }
    float CurrentOffsetX() const { return currentOffsetX_; }
    float CurrentOffsetY() const { return currentOffsetY_; }
    float TargetOffsetX() const { return targetOffsetX_; }
    float TargetOffsetY() const { return targetOffsetY_; }

    GuideManagers guide{*this};

protected:
    void Created() override;
    void Update(float dt) override;
    // Escape and the back key end the tutorial, so that nothing can hold the player under it.
    void Back() override { guide.Skip(); }

private:
    // Lets the tap filter (GuidanceEventPenetrate of the layout) pass taps inside `target` only.
    void SetTargetImage(const CanvasRect& target);
    void Place();

    Widget hole_, holeEnd_, goal_, goalEnd_;
    float centerX_ = 0, centerY_ = 0;
    float targetOffsetX_ = 0, targetOffsetY_ = 0;
    float currentOffsetX_ = 0, currentOffsetY_ = 0;
    float shrinkVelocityX_ = 0, shrinkVelocityY_ = 0;
};

}  // namespace dt
