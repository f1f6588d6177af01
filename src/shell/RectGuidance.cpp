#include "shell/RectGuidance.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Tween.h"

namespace dt {

CanvasRect CanvasRectOf(Widget widget) {
    CanvasRect rect{0, 0, widget.Width(), widget.Height()};
    for (Widget item = widget; item.Valid(); item = item.Parent()) {
        const Widget parent = item.Parent();
        if (!parent.Valid() || parent.Name() == "MainCanvas") break;
        rect.x += item.X();
        rect.y += item.Y();
    }
    return rect;
}

void GuideManagers::StartAfter(std::vector<Button> targets) {
    if (targets.empty() || !guideList_.empty()) return;
    for (const Button& target : targets) {
        const int index = static_cast<int>(guideList_.size());
        target.OnClick([this, index] { OnTargetClicked(index); });
        guideList_.push_back(GuideUIList{target});
    }
    Next();
}

void GuideManagers::Next() {
    if (isFinish_ || currentIndex_ >= static_cast<int>(guideList_.size())) return;
    const Button& target = guideList_[static_cast<std::size_t>(currentIndex_)].go;
    // A target that is not there to tap (the equip button of a piece that cannot be worn) would
    // hold the player under the mask: the guide ends instead.
    if (!target.IsShown()) return Skip();
    mask_.Show();
    mask_.Init(target);
    ++currentIndex_;
    if (currentIndex_ == static_cast<int>(guideList_.size())) isFinish_ = true;
}

void GuideManagers::Skip() {
    isFinish_ = true;
    mask_.Hide();
}

void GuideManagers::OnTargetClicked(int index) {
    // Only the highlighted target answers, once.
    if (index != currentIndex_ - 1 || !mask_.IsActive()) return;
    if (isFinish_) {
        mask_.Hide();
    } else {
        Next();
    }
}

RectGuidance::RectGuidance() : Screen("shell/RectGuidance") {}

void RectGuidance::Created() {
    hole_ = Find("hole");
    holeEnd_ = Find("holeEnd");
    goal_ = Find("goal");
    goalEnd_ = Find("goalEnd");
}

void RectGuidance::Init(Widget target) {
    const CanvasRect rect = CanvasRectOf(target);
    targetOffsetX_ = rect.width / 2;
    targetOffsetY_ = rect.height / 2;
    centerX_ = rect.x + targetOffsetX_;
    centerY_ = rect.y + targetOffsetY_;
    // The hole opens at least as large as the whole canvas.
    const float width = Engine::kCanvasWidth;
    const float height = Engine::kCanvasHeight;
    currentOffsetX_ = std::max({currentOffsetX_, centerX_, width - centerX_});
    currentOffsetY_ = std::max({currentOffsetY_, centerY_, height - centerY_});
    shrinkVelocityX_ = 0;
    shrinkVelocityY_ = 0;
    SetTargetImage(rect);
    Place();
}

void RectGuidance::SetTargetImage(const CanvasRect& target) {
    // Taps pass on the target alone, however wide the hole is drawn while it closes.
    goal_.SetPosition(target.x, target.y);
    goalEnd_.SetPosition(target.x + target.width, target.y + target.height);
}

void RectGuidance::Update(float dt) {
    const float x = SmoothDamp(currentOffsetX_, targetOffsetX_, shrinkVelocityX_, shrinkTime, dt);
    const float y = SmoothDamp(currentOffsetY_, targetOffsetY_, shrinkVelocityY_, shrinkTime, dt);
    if (std::abs(x - currentOffsetX_) < 1e-3F && std::abs(y - currentOffsetY_) < 1e-3F) return;
    currentOffsetX_ = x;
    currentOffsetY_ = y;
    Place();
}

void RectGuidance::Place() {
    hole_.SetPosition(centerX_ - currentOffsetX_, centerY_ - currentOffsetY_);
    holeEnd_.SetPosition(centerX_ + currentOffsetX_, centerY_ + currentOffsetY_);
}

}  // namespace dt
