#pragma once
// The "more" screen of the home menu: a short list of the screens that have no button of their
// own on home, each opened by a tap.

#include <string>
#include <vector>

#include "engine/Screen.h"

namespace dt {

class MorePanel : public Screen {
public:
    // At most kLinks entries, each drawn as a card that opens its screen.
    static constexpr int kLinks = 4;
    struct Link {
        std::string label;
        std::string blurb;  // a line on what the screen holds
        std::string icon;   // a home menu icon's name
        Screen* screen = nullptr;
    };
    explicit MorePanel(std::vector<Link> links);

protected:
    void Created() override;

private:
    std::vector<Link> links_;
};

}  // namespace dt
