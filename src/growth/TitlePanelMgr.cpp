/*
 * Fills a grid with one row per title and lets a tap switch that title. Texts and colour come from
 * DescribeTitle() and the decision from SwitchTitle(), so this screen holds no rules itself. After
 * a successful switch the whole grid is rebuilt, because the title's state text and colour have
 * changed, and then heroChanged is raised.
 */
#include "growth/TitlePanelMgr.h"

#include <fmt/format.h>

#include "growth/TitleRules.h"
#include "state/GameData.h"

namespace dt {

TitlePanelMgr::TitlePanelMgr(GameData& game) : Screen("growth/TitlePanelMgr"), game_(game) {}

void TitlePanelMgr::Shown() {
    RefreshTitle();
}

void TitlePanelMgr::RefreshTitle() {
    const Grid grid = Find<Grid>("content");
    grid.Clear();
    for (std::size_t i = 0; i < game_.titles.size(); ++i)
        CreateNewItem(grid, i);
}

void TitlePanelMgr::CreateNewItem(const Grid& grid, std::size_t title) {
    const TitleRow row = DescribeTitle(game_, game_.titles[title]);
    Widget made = grid.Add(FindTemplate("row"));
    made.SetTag(fmt::format("q{}", row.colourLevel));
    Text(made.Find("nameTxt").Item()).Set(row.name);
    Text(made.Find("attrTxt").Item()).Set(row.bonus);
    Text(made.Find("expTxt").Item()).Set(row.progress);
    Text(made.Find("statTxt").Item()).Set(row.state);
    Button(made.Item()).OnClick([this, title] {
        // The list may have changed since the row was made, so the bounds check comes before the
        // element's address is taken.
        if (title >= game_.titles.size() || !SwitchTitle(game_, &game_.titles[title])) return;
        RefreshTitle();
        heroChanged();
    });
}

}  // namespace dt
