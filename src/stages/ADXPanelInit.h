#pragma once
// The ladder screen with its two buttons, the daily attempt and the push: each showing applies the
// Sunday reset, draws the first wave, draws the record and saves it; the first showing of a game
// also sends the best floor to the ranking and the player record to the server. The daily attempt
// fights a floor a little below the best within the day's allowance; the push fights the best.

#include <string>

#include "engine/Screen.h"
#include "stages/BattleEntry.h"
#include "state/GameData.h"

namespace dt {

// The ranking request of the server client, which app/ connects; its answer comes back through
// GameData (the rank texts and the day's ladder gold).
class LadderRanking {
public:
    virtual ~LadderRanking() = default;
    virtual void UploadMaxLevel(const RequestBody& summary) = 0;
};

// The ranking of a server client that has UploadMaxLevel(summary).
template <typename Client>
class LadderRankingOf : public LadderRanking {
public:
    explicit LadderRankingOf(Client& client) : client_(client) {}
    void UploadMaxLevel(const RequestBody& summary) override { client_.UploadMaxLevel(summary); }

private:
    Client& client_;
};

// The ladder screen's two fight buttons: the daily attempt, which fights a floor a little below
// the best within the day's allowance, and the push, which fights the best.
class ADXAttack {
public:
    ADXAttack(GameData& game, BattleEntry& battle, Screen& thisPanel)
        : game_(game), battle_(battle), thisPanel_(thisPanel) {}

    // Binds the buttons and the attempts text of the ladder screen, once it is loaded.
    void Bind();
    void OnAdxClick();
    void OnClick();

private:
    GameData& game_;
    BattleEntry& battle_;
    Screen& thisPanel_;
    Button btnTxt_;
    Text adxCountTxt_;
};

class ADXPanelInit : public Screen {
public:
    ADXPanelInit(GameData& game, BattleEntry& battle, LadderRanking* ranking);
    ~ADXPanelInit() override;
    ADXPanelInit(const ADXPanelInit&) = delete;
    ADXPanelInit& operator=(const ADXPanelInit&) = delete;

protected:
    void Created() override;
    void Shown() override;

private:
    void updateCount();
    void UploadMaxLevel();
    void ShowServerTexts();

    GameData& game_;
    LadderRanking* ranking_;
    ADXAttack attack_;
    bool uploaded_ = false;
    int rewardConnection_ = 0;
    int rankConnection_ = 0;
    // The latest texts from GameData, kept until the layout is there to show them.
    std::string rewTitle_, rew_, rank_, rankList_;
};

}  // namespace dt
