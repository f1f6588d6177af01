#include "server/CodePanel.h"

#include <exception>

#include "base/Log.h"
#include "records/FileUtils.h"
#include "server/NewWork.h"
#include "state/GameData.h"

namespace dt {

CodePanel::CodePanel(GameData& game, NewWork& server)
    : Screen("server/CodePanel"), game_(game), server_(server) {}

void CodePanel::Created() {
    codeTxt_ = Find<InputField>("codeTxt");
    Find<Button>("codeBtn").OnClick([this] { OnCode(); });
}

bool CodePanel::Redeemed(std::string_view codes, std::string_view code) {
    // Whole codes are compared: a part of a redeemed code is a code of its own.
    std::size_t start = 0;
    while (start <= codes.size()) {
        const std::size_t comma = codes.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? codes.size() : comma;
        if (codes.substr(start, end - start) == code) return true;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return false;
}

void CodePanel::OnCode() {
    const std::string code = codeTxt_.Get();
    if (code.empty()) return game_.toast("请输入兑换码");
    // Redeemed codes are kept joined by commas, where a code with one would read as its parts.
    if (code.find(',') != std::string::npos) return game_.toast("兑换码不能包含逗号");
    if (Redeemed(game_.player.codes.Str(), code)) return game_.toast("已领取");
    try {
        server_.GetCode({{"userID", std::to_string(game_.player.id.Get())}, {"code", code}});
    } catch (const std::exception& error) {
        LogError("GetCode: {}", error.what());
    }
}

}  // namespace dt
