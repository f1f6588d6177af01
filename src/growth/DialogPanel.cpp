/*
 * Runs a DlalogSystem and copies its text and speaker to the widgets through Draw(). Taps and the
 * back key advance it, and Update() ticks it only while a line is being typed. It is made on the
 * first showing that finds a TaskManager, then kept.
 */
#include "growth/DialogPanel.h"

#include "growth/TaskManager.h"
#include "state/GameData.h"

namespace dt {

DialogPanel::DialogPanel(GameData& game) : Screen("growth/DialogPanel"), game_(game) {}

void DialogPanel::ClickNPC() {
    Show();
}

void DialogPanel::Created() {
    Find<Button>("dialogBtn").OnClick([this] {
        if (dialog_) dialog_->OnClickShowNext();
        Draw();
    });
}

void DialogPanel::Shown() {
    if (TaskManager::tm == nullptr) {
        game_.toast("请先完成每日任务后再来!");
        return Hide();
    }
    if (!dialog_) {
        dialog_ = std::make_unique<DlalogSystem>(game_, *TaskManager::tm);
        // Connected once, at creation, so that later showings do not add further handlers.
        dialog_->closed.Connect([this] { Hide(); });
    }
    dialog_->OnShown();
    Draw();
}

void DialogPanel::Update(float dt) {
    if (!dialog_ || !dialog_->Typing()) return;
    dialog_->Tick(dt);
    Draw();
}

void DialogPanel::Draw() {
    if (!dialog_) return;
    Find<Text>("showText").Set(dialog_->Text());
    Find("leftImage").SetActive(dialog_->NpcSpeaks());
    Find("rightImage").SetActive(!dialog_->NpcSpeaks());
}

// The back key goes on like a tap, so the lines queued by this visit are never lost.
void DialogPanel::Back() {
    if (dialog_) dialog_->OnClickShowNext();
    Draw();
}

}  // namespace dt
