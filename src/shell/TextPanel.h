#pragma once
// A screen that shows one packed text: its first line is the title, the rest the body (help,
// about, thanks).

#include <string>

#include "engine/Screen.h"

namespace dt {

class TextPanel : public Screen {
public:
    // `resource` names the packed text ("help").
    explicit TextPanel(std::string resource);

protected:
    void Created() override;

private:
    std::string resource_;
};

}  // namespace dt
