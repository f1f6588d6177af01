/*
 * Lists the game's titles as rows of a grid and switches one on a tap. The grid is cleared and
 * rebuilt on each showing and after each successful switch, so a row never has to be updated in
 * place. A refused switch leaves the rows alone and does not raise heroChanged.
 */
#include "growth/TitlePanel.h"

#include <fmt/format.h>

#include "growth/TitleRules.h"
#include "state/GameData.h"

namespace dt {

TitlePanel::TitlePanel(GameData& game) : Screen("growth/TitlePanel"), game_(game) {}

void TitlePanel::Shown() {
    RefreshTitle();
}

void TitlePanel::RefreshTitle() {
    const Grid grid = Find<Grid>("content");
    grid.Clear();
    for (std::size_t i = 0; i < game_.titles.size(); ++i) {
        const TitleRow row = DescribeTitle(game_, game_.titles[i]);
        Widget made = grid.Add(FindTemplate("row"));
        made.SetTag(fmt::format("q{}", row.colourLevel));
        Text(made.Find("nameTxt").Item()).Set(row.name);
        Text(made.Find("attrTxt").Item()).Set(row.bonus);
        Text(made.Find("expTxt").Item()).Set(row.progress);
        Text(made.Find("statTxt").Item()).Set(row.state);
        Button(made.Item()).OnClick([this, i] {
            // The row keeps an index rather than a reference, so the index is checked against the
            // list again at the time of the tap.
            if (i >= game_.titles.size() || !SwitchTitle(game_, &game_.titles[i])) return;
            RefreshTitle();
            heroChanged();
        });
    }
}

}  // namespace dt
