/*
 * Shows a message over the other screens and ends the game from its single button, with the back
 * key taking the same way out.
 */
#include "shell/MessagePanelScript.h"

#include "engine/Engine.h"

namespace dt {

MessagePanelScript::MessagePanelScript() : Screen("shell/MessagePanelScript") {}

void MessagePanelScript::Created() {
    Find<Button>("confirmBtn").OnClick([this] { OnClick(); });
}

void MessagePanelScript::ShowMessage(const std::string& message) {
    message_ = message;
    Show();
    SetAsLastSibling();
    Find<Text>("messageTxt").Set(message_);
}

void MessagePanelScript::OnClick() {
    Engine::Current()->Quit();
}

}  // namespace dt
