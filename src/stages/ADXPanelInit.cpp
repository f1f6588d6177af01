/*
 * Fills the ladder screen and starts its two kinds of fight. Texts from the server arrive through
 * two GameData signals, are kept in fields and are drawn by ShowServerTexts once the layout is
 * loaded. Each showing prepares the ladder before drawing it, and a button begins the battle only
 * if its entry check succeeds.
 */
#include "stages/ADXPanelInit.h"

#include <exception>

#include "base/Log.h"
#include "stages/Challenges.h"

namespace dt {

ADXPanelInit::ADXPanelInit(GameData& game, BattleEntry& battle, LadderRanking* ranking)
    : Screen("stages/ADXPanelInit"), game_(game), ranking_(ranking), attack_(game, battle, *this) {
    // The callbacks hold this, so the destructor disconnects both; the game data must therefore
    // outlive the screen.
    rewardConnection_ =
        game_.ladderRewardTexts.Connect([this](const std::string& title, const std::string& lines) {
            rewTitle_ = title;
            rew_ = lines;
            ShowServerTexts();
        });
    rankConnection_ = game_.rankTexts.Connect([this](const std::string& rank, const std::string& list) {
        rank_ = rank;
        rankList_ = list;
        ShowServerTexts();
    });
}

ADXPanelInit::~ADXPanelInit() {
    game_.ladderRewardTexts.Disconnect(rewardConnection_);
    game_.rankTexts.Disconnect(rankConnection_);
}

void ADXPanelInit::Created() {
    attack_.Bind();
}

void ADXPanelInit::Shown() {
    Find<Text>("currSortTxt").Set(RankBand(game_.player.level));
    // Must come before the title, enemy text and count, which are read from the entity it
    // prepares.
    PrepareLadder(game_, IsSunday(game_.clock.Local()));
    Find<Text>("titleTxt").Set(LadderTitle(game_.adxEntity));
    Find<Text>("desTxt").Set(LadderEnemiesText(game_.adxEntity));
    updateCount();
    game_.RefRew();
    // Draws texts that came in before the layout was loaded.
    ShowServerTexts();
    // Set before sending, so a failed upload is not repeated on later showings.
    if (!uploaded_) {
        uploaded_ = true;
        UploadMaxLevel();
    }
}

void ADXPanelInit::ShowServerTexts() {
    if (!IsLoaded()) return;
    Find<Text>("rewTitleTxt").Set(rewTitle_);
    Find<Text>("rewTxt").Set(rew_);
    // An empty rank leaves the text already on screen.
    if (!rank_.empty()) Find<Text>("rankTxt").Set(rank_);
    Find<Text>("rankListTxt").Set(rankList_);
}

void ADXPanelInit::updateCount() {
    Find<Button>("adxBtn").SetLabel("挑战" +
                                    std::to_string(LadderLabelNumber(game_.adxEntity, game_.cmEntity)));
    Find<Text>("adxCountTxt").Set(LadderAttemptsText(game_.cmEntity));
}

void ADXPanelInit::UploadMaxLevel() {
    try {
        // If this check or the ranking throws, the player record is not sent either.
        game_.ExceptionCheck();
        if (ranking_ != nullptr) ranking_->UploadMaxLevel(game_.GetPlayerEntity2Dic());
        try {
            if (game_.server != nullptr) game_.server->UploadPlayerData(game_.GetPlayerData2Dic());
        } catch (const std::exception& error) {
            LogError("{}", error.what());
        }
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
}

void ADXAttack::Bind() {
    btnTxt_ = thisPanel_.Find<Button>("adxBtn");
    adxCountTxt_ = thisPanel_.Find<Text>("adxCountTxt");
    btnTxt_.OnClick([this] { OnAdxClick(); });
    thisPanel_.Find<Button>("pushBtn").OnClick([this] { OnClick(); });
}

void ADXAttack::OnAdxClick() {
    // A refused attempt leaves label, count and screen unchanged.
    if (!EnterDailyAttempt(game_)) return;
    btnTxt_.SetLabel("挑战" + std::to_string(game_.adxEntity.currLevel.Get()));
    adxCountTxt_.Set(LadderAttemptsText(game_.cmEntity));
    battle_.Begin(thisPanel_);
}

void ADXAttack::OnClick() {
    if (EnterPush(game_)) battle_.Begin(thisPanel_);
}

}  // namespace dt
