/*
 * Fills a fixed set of link buttons from the list given at construction and hides the buttons left
 * over.
 */
#include "shell/MorePanel.h"

#include <fmt/format.h>

#include <stdexcept>

namespace dt {

MorePanel::MorePanel(std::vector<Link> links) : Screen("shell/MorePanel"), links_(std::move(links)) {
    // Created walks only `kLinks` slots, so a longer list is refused here instead of losing its
    // tail silently.
    if (links_.size() > static_cast<std::size_t>(kLinks)) throw std::invalid_argument("too many links");
}

void MorePanel::Created() {
    for (int i = 0; i < kLinks; ++i) {
        Button button = Find<Button>(fmt::format("link{}", i));
        if (i >= static_cast<int>(links_.size())) {
            button.Hide();
            continue;
        }
        const Link& link = links_[static_cast<std::size_t>(i)];
        button.SetLabel(link.label);
        Find<Text>(fmt::format("link{}Blurb", i)).Set(link.blurb);
        Find<Image>(fmt::format("link{}Icon", i)).SetSource("pictures/icons/menu/" + link.icon);
        // The handler keeps its own copy of `link.screen`, not a reference to the loop's `link`.
        button.OnClick([target = link.screen] { target->Show(); });
    }
}

}  // namespace dt
