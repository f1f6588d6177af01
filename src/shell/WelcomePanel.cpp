/*
 * Hides the panel first, then tells the listeners of closed.
 */
#include "shell/WelcomePanel.h"

namespace dt {

void WelcomePanel::Back() {
    Hide();
    closed();
}

}  // namespace dt
