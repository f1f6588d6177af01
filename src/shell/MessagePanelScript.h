#pragma once
// The message that leaves the game: the save folder was damaged (item files had vanished and
// were made again), and the game must start anew to read it. Its one button, and Escape or the
// back key, quit the app.

#include <string>

#include "engine/Screen.h"

namespace dt {

class MessagePanelScript : public Screen {
public:
    MessagePanelScript();

    // Shows the message above every screen.
    void ShowMessage(const std::string& message);
    void OnClick();

protected:
    void Created() override;
    void Back() override { OnClick(); }

private:
    std::string message_;
};

}  // namespace dt
