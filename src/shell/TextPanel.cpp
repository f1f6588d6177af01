/*
 * Splits a packed text at its first newline into title and body; without a newline all of it is
 * title, and a missing text leaves both empty.
 */
#include "shell/TextPanel.h"

#include "base/Log.h"
#include "engine/Platform.h"

namespace dt {

TextPanel::TextPanel(std::string resource) : Screen("shell/TextPanel"), resource_(std::move(resource)) {}

void TextPanel::Created() {
    const std::string text = LoadResourceText(resource_).value_or("");
    if (text.empty()) LogError("the text {} is not packed with the game", resource_);
    const std::size_t end = text.find('\n');
    Find<Text>("titleTxt").Set(text.substr(0, end));
    std::string body = end == std::string::npos ? std::string() : text.substr(end + 1);
    // Blank lines below the title are dropped.
    while (!body.empty() && body.front() == '\n')
        body.erase(body.begin());
    Find<Text>("bodyTxt").Set(body);
}

}  // namespace dt
