#pragma once
// The redeem-code screen: a typed code goes to the game server, which answers with the items it
// grants. A code already redeemed, or one with a comma, is refused without asking the server.

#include <string>
#include <string_view>

#include "engine/Screen.h"

namespace dt {

class GameData;
class NewWork;

class CodePanel : public Screen {
public:
    CodePanel(GameData& game, NewWork& server);

    void OnCode();
    // True when `codes` (each code after a comma) holds exactly this code.
    static bool Redeemed(std::string_view codes, std::string_view code);

protected:
    void Created() override;

private:
    GameData& game_;
    NewWork& server_;
    InputField codeTxt_;
};

}  // namespace dt
