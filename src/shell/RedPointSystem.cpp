/*
 * Looks up six home buttons in Bind and shows, hides or tests the dot child of a button. A button
 * or dot that was not found is skipped, so a layout without one does no harm.
 */
#include "shell/RedPointSystem.h"

#include "engine/Screen.h"

namespace dt {

RedPointSystem* RedPointSystem::Instance = nullptr;

RedPointSystem::RedPointSystem() {
    // The first live object holds the static pointer; a second neither replaces nor clears it.
    if (Instance == nullptr) Instance = this;
}

RedPointSystem::~RedPointSystem() {
    if (Instance == this) Instance = nullptr;
}

void RedPointSystem::Bind(const Screen& home) {
    adxBtn_ = home.Find("AdxEnemyBtn");
    adBtn_ = home.Find("AdEnemyBtn");
    skillBtn_ = home.Find("SkillBtn");
    homeBtn_ = home.Find("HomeBtn");
    taskBtn_ = home.Find("TaskBtn");
    levelBtn_ = home.Find("WorldBtn");
}

void RedPointSystem::SetBtnRed(Widget btn) {
    if (!btn.Valid()) return;
    if (Widget red = btn.Find("Red"); red.Valid()) red.Show();
}

void RedPointSystem::ClearBtnRed(Widget btn) {
    if (!btn.Valid()) return;
    if (Widget red = btn.Find("Red"); red.Valid()) red.Hide();
}

bool RedPointSystem::IsRed(Widget btn) {
    const Widget red = btn.Valid() ? btn.Find("Red") : Widget();
    return red.Valid() && red.IsActive();
}

}  // namespace dt
