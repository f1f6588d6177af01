/*
 * Counts down on every update and, once the remaining time is exactly zero, shows the start panel
 * and hides itself.
 */
#include "shell/AutoClosePanel.h"

#include "base/Countdown.h"

namespace dt {

AutoClosePanel::AutoClosePanel(Screen& startPanel)
    : Screen("shell/AutoClosePanel"), startPanel_(startPanel) {}

void AutoClosePanel::Update(float dt) {
    CountDown(totalTime_, intervalTime_, dt);
    if (totalTime_ == 0) {
        startPanel_.Show();
        Hide();
    }
}

}  // namespace dt
