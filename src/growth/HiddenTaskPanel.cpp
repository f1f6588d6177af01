/*
 * Shows one panel in two guises, an offer or a hand-in, and passes the player's choice to the
 * TaskManager that tm points to.
 */
#include "growth/HiddenTaskPanel.h"

#include "growth/TaskManager.h"

namespace dt {

HiddenTaskPanel::HiddenTaskPanel() : Screen("growth/HiddenTaskPanel") {}

void HiddenTaskPanel::Created() {
    Find<Button>("acceptBtn").OnClick([] {
        // tm is read at the tap, not when the panel is built; while it is null the button does
        // nothing.
        if (TaskManager::tm != nullptr) TaskManager::tm->GetSTask();
    });
    Find<Button>("handInBtn").OnClick([] {
        if (TaskManager::tm != nullptr) TaskManager::tm->OnSTaskDone();
    });
}

void HiddenTaskPanel::Back() {
    // Handing in closes the panel; without a done task there is nothing to hand in.
    if (TaskManager::tm != nullptr && TaskManager::tm->OnSTaskDone()) return;
    Hide();
}

void HiddenTaskPanel::Offer(const std::string& text) {
    ShowAs(text, true);
}
void HiddenTaskPanel::Done(const std::string& text) {
    ShowAs(text, false);
}

void HiddenTaskPanel::ShowAs(const std::string& text, bool offer) {
    Show();
    SetAsLastSibling();
    Find<Text>("hiddenTxt").Set(text);
    // Both buttons are set on each showing, since the panel is reused and would keep its last
    // guise.
    Find("acceptBtn").SetActive(offer);
    Find("handInBtn").SetActive(!offer);
}

}  // namespace dt
