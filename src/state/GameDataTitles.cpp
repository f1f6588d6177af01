// Titles earned on the fifteen statistics counters, their bonuses and their texts.

#include "state/GameData.h"
#include "state/NumberText.h"

namespace dt {

namespace {

// Bonus keys, the player's member that sums them and the labels of a first and second bonus.
struct TitleBonus {
    const char* key;
    MFloat PlayerDataEntity::*member;
    const char* firstLabel;
    const char* secondLabel;
};
// Found by key, so the order of the rows is free. An empty label leaves the value to stand alone
// in the text.
const TitleBonus kTitleBonuses[] = {
    {"ak", &PlayerDataEntity::def11, "攻击:", "攻击:"},   {"bk", &PlayerDataEntity::def12, "防御:", "防御:"},
    {"hp", &PlayerDataEntity::def13, "气血:", ""},        {"bob", &PlayerDataEntity::def14, "暴击:", "暴击:"},
    {"miss", &PlayerDataEntity::def15, "闪避:", "闪避:"}, {"zoz", &PlayerDataEntity::def16, "致命:", "致命:"},
    {"hide", &PlayerDataEntity::def17, "隐藏boss:", ""},  {"exp", &PlayerDataEntity::def18, "经验:", ""},
    {"glod", &PlayerDataEntity::def19, "", ""},           {"hpn", &PlayerDataEntity::def20, "初怒:", ""},
    {"hpx", &PlayerDataEntity::def21, "满怒:", ""},
};

// Null for a key that is not in the table; the callers then add no bonus and show no label.
const TitleBonus* BonusOf(const MaskedText& key) {
    const std::string text = key.Str();
    for (const TitleBonus& bonus : kTitleBonuses)
        if (text == bonus.key) return &bonus;
    return nullptr;
}

// Type 1 shows the value as it is and type 2 as a percentage, so 0.5 becomes 50%. Any other type
// leaves the label alone.
std::string BonusText(const char* label, int type, float value) {
    std::string text = label;
    if (type == 1) text += GeneralText(value) + ";";
    if (type == 2) text += GeneralText(value * 100) + "%;";
    return text;
}

}  // namespace

namespace {

// The one place where a counter's number is tied to its member; both forms of Counter go through
// it. Numbers start at 1, and null stands for anything outside 1 to 15.
MLong PlayerDataEntity::*CounterMember(int n) {
    static MLong PlayerDataEntity::*const kCounters[] = {
        &PlayerDataEntity::name1,  &PlayerDataEntity::name2,  &PlayerDataEntity::name3,
        &PlayerDataEntity::name4,  &PlayerDataEntity::name5,  &PlayerDataEntity::name6,
        &PlayerDataEntity::name7,  &PlayerDataEntity::name8,  &PlayerDataEntity::name9,
        &PlayerDataEntity::name10, &PlayerDataEntity::name11, &PlayerDataEntity::name12,
        &PlayerDataEntity::name13, &PlayerDataEntity::name14, &PlayerDataEntity::name15,
    };
    return n >= 1 && n <= 15 ? kCounters[n - 1] : nullptr;
}

}  // namespace

// Points into the player record itself, so a write through it changes the count but saves nothing.
MLong* GameData::Counter(int n) {
    const auto member = CounterMember(n);
    return member != nullptr ? &(player.*member) : nullptr;
}

const MLong* GameData::Counter(int n) const {
    const auto member = CounterMember(n);
    return member != nullptr ? &(player.*member) : nullptr;
}

void GameData::CheckCounter(int n) {
    // A number without a counter is ignored.
    if (const MLong* value = Counter(n)) AddNameCounts(n, *value);
}

// Compares a count with every title of its type and does not stop at the first match, so one large
// count can earn several titles at once.
void GameData::AddNameCounts(int type, std::int64_t value) {
    bool titleChanged = false;
    bool bonusChanged = false;
    for (TitlesEntity& title : titles) {
        if (title.titleType != type) continue;
        // Requiring isDone to be 0 lets a title be earned only once. The threshold itself is
        // enough: a count of 100 earns a title that asks for 100.
        if (title.isDone == 0 && title.titleLevel >= 1 && title.titleLevel <= 3 && value >= title.titleExp) {
            title.isDone = 1;
            titleChanged = true;
            if (title.isMain == 1) {
                // Marked active together with adding the bonus, so the block below skips this
                // title and the bonus is not added twice.
                title.isAct = 1;
                LoadTitel(title);
                bonusChanged = true;
            }
        }
        // Catches a main title that was earned earlier but is not active yet; its bonus is added
        // now, even when the count has not changed.
        if (title.isDone == 1 && title.isMain == 1 && title.isAct == 0) {
            title.isAct = 1;
            LoadTitel(title);
            titleChanged = bonusChanged = true;
        }
    }
    // The count itself lives in the player record; the titles change only when one is earned, and
    // every other change to them is saved where it is made. Most wins earn none.
    if (titleChanged) SaveTitles();
    // The bonus lives in the player record: keep it when the game is quit before the next save.
    if (bonusChanged) SavePlayerData();
}

// Adds up to two bonuses to the player's sums, without looking at isAct and without saving. The
// caller must keep isAct in step, or the same bonus is counted twice.
void GameData::LoadTitel(const TitlesEntity& title) {
    if (const TitleBonus* bonus = BonusOf(title.titleAttr1)) player.*bonus->member += title.titleVal1;
    if (const TitleBonus* bonus = BonusOf(title.titleAttr2)) player.*bonus->member += title.titleVal2;
}

// The exact reverse of LoadTitel. It must run once for a title whose bonus is in the sums, while
// the title still has the values it was loaded with.
void GameData::UnLoadTitel(const TitlesEntity& title) {
    if (const TitleBonus* bonus = BonusOf(title.titleAttr1)) player.*bonus->member -= title.titleVal1;
    if (const TitleBonus* bonus = BonusOf(title.titleAttr2)) player.*bonus->member -= title.titleVal2;
}

// Returns the entry in the list, not a copy, so changes through the pointer reach the title
// itself.
TitlesEntity* GameData::GetTitleByID(int id) {
    for (TitlesEntity& title : titles)
        if (title.titleID == id) return &title;
    return nullptr;
}

// Joins the texts of both bonuses. A first "ak" of type 1 with 50 and a second "bob" of type 2
// with 0.25 read "攻击:50;暴击:25%;".
std::string GameData::GetTitlesDesc(const TitlesEntity& title) {
    std::string text;
    if (!title.titleAttr1.IsNull()) {
        const TitleBonus* bonus = BonusOf(title.titleAttr1);
        text += BonusText(bonus != nullptr ? bonus->firstLabel : "", title.titleAttrType1, title.titleVal1);
    }
    // Without a second bonus the text ends after the first, and is empty when there is none
    // either.
    if (title.titleAttr2.IsNull()) return text;
    const TitleBonus* bonus = BonusOf(title.titleAttr2);
    return text +
           BonusText(bonus != nullptr ? bonus->secondLabel : "", title.titleAttrType2, title.titleVal2);
}

std::string GameData::GetTitlesExp(const TitlesEntity& title) const {
    // Tested before the counter is looked up, so an earned title shows this text whatever its
    // type.
    if (title.isDone == 1) return "经验已满";
    const MLong* counter = Counter(title.titleType);
    if (counter == nullptr) return "";
    // Progress as count and goal, such as "120 / 500".
    return std::to_string(counter->Get()) + " / " + std::to_string(title.titleExp.Get());
}

void GameData::UpdateSkyRank(const std::string& rank, const std::string& rankList) {
    const int level = player.level;
    // Levels up to 69 get the first label, 70 to 99 the second, and 100 or more the third. Only
    // the label depends on the level; the rank and the list are passed on as given.
    const char* label = level < 70 ? "人榜排名: " : level < 100 ? "地榜排名: " : "天榜排名: ";
    rankTexts(label + rank, rankList);
}

}  // namespace dt
