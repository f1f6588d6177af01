#pragma once
// The "more" screen of the home menu: a short list of the screens that have no button of their
// own on home, each opened by a tap.

#include <string>
#include <utility>
#include <vector>

#include "engine/Screen.h"

namespace dt {

class MorePanel : public Screen {
public:
    // At most kLinks entries, each a label and the screen it opens.
    static constexpr int kLinks = 4;
    using Link = std::pair<std::string, Screen*>;
    explicit MorePanel(std::vector<Link> links);

protected:
    void Created() override;

private:
    std::vector<Link> links_;
};

}  // namespace dt
