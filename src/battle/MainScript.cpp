#include "battle/MainScript.h"

#include "stages/StageRules.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <QQuickItem>
#include <QQuickWindow>

#include "base/Log.h"
#include "base/Text.h"
#include "battle/ResultScreens.h"
#include "engine/Tween.h"

namespace dt {

namespace {

// Canvas units to one unit of the fight's own positions, in which a strike stops 70 short.
constexpr float kCanvasPerUnit = 2;
// A flying number rises this far as it appears, and this much more as it fades. These are
// canvas units, as the toast's and the skill name's flights are: the fight's own unit above
// scales the fighters' places only.
constexpr float kFlyRiseIn = 50;
constexpr float kFlyRiseOut = 50;
// The least room between two numbers over the same fighter.
constexpr float kFlyGap = 2;

Routine OpenAttacePanel(Screen& battle, AttackSuccessScript1* nextWave) {
    co_await Seconds{0.2F};
    if (nextWave) nextWave->Hide();
    battle.Show();
}

}  // namespace

MainScript::MainScript(GameData& game) : Screen("battle/MainScript"), game_(game) {
    LogInfo("Start");
    // The next enemy of a wave: the between-waves screen gives way to this one 0.2 s later.
    reopenConnection_ =
        game_.reopenBattle.Connect([this] { StartRoutine(OpenAttacePanel(*this, SuccessPanel1)); });
}

MainScript::~MainScript() {
    game_.reopenBattle.Disconnect(reopenConnection_);
}

void MainScript::SetResultScreens(AttackSuccessScript& victory, AttackSuccessScript1& nextWave,
                                  AttackFailedScript& defeat) {
    SuccessPanel = &victory;
    SuccessPanel1 = &nextWave;
    FailedPanel = &defeat;
}

void MainScript::Begin(Screen& from, Widget mapEnemy) {
    handOff.SetCurrMapPanel(from);
    if (mapEnemy.Valid()) handOff.SetCurrEnemyByMap(mapEnemy);
    // A sweep begun here is the one the victory screen's automatic repeat returns to.
    if (game_.currEnemyType == static_cast<int>(BattleKind::Sweep)) handOff.thisPanel = &from;
    from.Hide();
    Show();
}

void MainScript::Created() {
    arena_ = Find("arena");
    hero_ = Find("hero");
    enemy_ = Find("enemy");
    effects_ = Find("effects");
    heroPlate_ = Find("heroPlate");
    time_ = Find<Text>("time");
    currTxt_ = Find<Text>("CurrTxt");
    playInfoTxt_ = Find<Text>("playInfoTxt");
    enemyInfoTxt_ = Find<Text>("enemyInfoTxt");
    expTxt_ = Find<Text>("expTxt");
    titleTxt_ = Find<Text>("title");
    playerHP_ = Find<Text>("playerHP");
    playerHPN_ = Find<Text>("playerHPN");
    enemyHP_ = Find<Text>("et");
    playerSlider_ = Find<Bar>("playerSlider");
    playerSliderN_ = Find<Bar>("playerSliderN");
    enemySlider_ = Find<Bar>("enemySlider");
    enemySliderN_ = Find<Bar>("enemySliderN");
    heroMotion_ = Find<Text>("heroMotion");
    enemyMotion_ = Find<Text>("enemyMotion");
    heroPic_ = Find<Image>("heroPic");
    enemyPic_ = Find<Image>("enemyPic");
    backdrop_ = Find<Image>("backdrop");
    playerPauseImage_ = Find("playerPauseImage");
    enemyPauseImage_ = Find("enemyPauseImage");
    for (int i = 0; i < 3; ++i)
        assists_[i] = Find<Image>(fmt::format("imga{}", i + 1));
    heroPic_.SetSource("pictures/characters/hero");
    Find<Button>("helloBtn").OnClick([this] { ShowSayHello(); });
}

void MainScript::ShowSayHello() {
    game_.toast("Hello , This is Velmor First Game!");
}

void MainScript::Shown() {
    SetUp();
}

void MainScript::SetUp() {
    hero_.Show();
    enemy_.Show();
    desEnemy = Widget{};
    for (auto& bands : flying_)
        bands.clear();
    currTxt_.Hide();
    playerPauseImage_.Hide();
    enemyPauseImage_.Hide();
    drawn_ = {};

    // A kind outside the waves fights the single enemy, as a map enemy.
    std::string name = game_.currEnemy;
    const int kind = game_.currEnemyType;
    const bool wave = kind >= 1 && kind <= 6;
    fought_ = game_.PrepareFight();
    if (!wave && !fought_) fought_ = game_.currEnemyData;
    if (wave) {
        const int index = game_.adEnemyIndex;
        const auto& names = game_.currADEnemyData;
        if (index >= 0 && index < static_cast<int>(names.size())) {
            name = names[static_cast<std::size_t>(index)];
            currTxt_.Set(fmt::format("{} / {}", index + 1, names.size()));
            currTxt_.Show();
        }
    }
    if (!fought_) {
        // Nothing to fight: the screens that start fights never hand over such a name. A wave
        // ends here as a closed result screen ends it, so that no enemy of it is paid later.
        LogError("no enemy template for {}", name);
        fight_.reset();
        game_.isAttacked = false;
        if (wave) game_.ClearAdEnemyDatas();
        Hide();
        if (handOff.currMapPanel) handOff.currMapPanel->Show();
        return;
    }

    if (!heroPlaced_) {
        // The hero stands where the layout puts it; its centre, from the canvas centre, y up.
        playerPos_ = Point{(hero_.X() + hero_.Width() / 2 - arena_.Width() / 2) / kCanvasPerUnit,
                           (arena_.Height() / 2 - (hero_.Y() + hero_.Height() / 2)) / kCanvasPerUnit};
        heroPlaced_ = true;
    }

    FightSetup setup;
    setup.enemy = ConventPlayEntity(*fought_);
    game_.ComCount();
    game_.TypesCount();
    HeroBonuses bonuses;
    bonuses.tmpak = game_.tmpak;
    bonuses.tmpbk = game_.tmpbk;
    bonuses.tmphp = game_.tmphp;
    bonuses.assist = [this](const std::string& key) { return game_.AddAttackAttr(key); };
    bonuses.affix = [this](const std::string& key) { return game_.GetAttrByTypes(key); };
    setup.hero = ConventPlayEntity(game_.player, bonuses);
    setup.kind = kind;
    setup.vipLevel = game_.player.vipLevel;
    setup.heroPos = playerPos_;
    setup.enemyName = name;
    setup.random = &game_.random;
    setup.playerAddHPN = &game_.playerAddHPN;
    setup.enemyAddHPN = &game_.enemyAddHPN;
    setup.dam = &game_.dam;
    fight_ = std::make_unique<Fight>(std::move(setup), this);

    enemyPic_.SetSource(EnemyPicturePath(EnemyNumber(name)));
    // Hidden enemies and bosses fight in the second dream's last place.
    const int number = EnemyNumber(name);
    const int stageEnemy = number > 700 && number <= 800 ? number - 700 : number;
    backdrop_.SetSource(StageBackdrop(stageEnemy >= 1 && stageEnemy <= 101 ? StageOfEnemy(stageEnemy) : 34));
    const PlayerDataEntity& p = game_.player;
    std::string info = fmt::format("{}  Lv.{}", p.objName.Str(), p.level.Get());
    if (p.isRest >= 1) info += fmt::format("({})", p.isRest.Get());
    playInfoTxt_.Set(info);
    enemyInfoTxt_.Set(fmt::format("{}  Lv.{}", fought_->objName.value_or(""), fought_->level));
    titleTxt_.Set(fight_->pce().title.Str());
    const double next = static_cast<double>(p.nextExp.Get());
    const double percent = next != 0 ? static_cast<double>(p.currexp.Get()) / next * 100 : 0;
    expTxt_.Set(fmt::format("{:.2f}%", percent));
    for (int slot = 1; slot <= 3; ++slot) {
        const auto companion =
            slot == 1 ? game_.GetAttack1() : (slot == 2 ? game_.GetAttack2() : game_.GetAttack3());
        Image& icon = assists_[slot - 1];
        if (companion) {
            icon.SetSource("pictures/icons/items/item" + std::to_string(companion->itemID.Get()));
            icon.Show();
        } else {
            icon.Hide();  // the layout's empty slot shows through
        }
    }
    Render();
}

void MainScript::Update(float dt) {
    if (!fight_) return;
    const FightEnd end = fight_->Tick(dt);
    Render();
    if (end != FightEnd::None) EndStep(end);
}

void MainScript::Render() {
    Fight& f = *fight_;
    const auto place = [&](Widget w, const Point& p) {
        w.SetPosition(arena_.Width() / 2 + p.x * kCanvasPerUnit - w.Width() / 2,
                      arena_.Height() / 2 - p.y * kCanvasPerUnit - w.Height() / 2);
    };
    place(hero_, f.Hero().pos);
    place(enemy_, f.Enemy().pos);
    // Each frame sets only what changed since the last: a text set anew is laid out again, and a
    // bar or mark set anew wakes its bindings, though it looks the same.
    const bool all = !drawn_.valid;
    const auto text = [all](Text& widget, const std::string& now, std::string& shown) {
        if (!all && now == shown) return;
        widget.Set(now);
        shown = now;
    };
    const auto bar = [all](Bar& widget, const BarValue& now, BarValue& shown) {
        if (!all && now.maximum == shown.maximum && now.value == shown.value) return;
        widget.SetRange(0, now.maximum);
        widget.SetValue(now.value);
        shown = now;
    };
    const auto mark = [all](Widget& widget, bool now, bool& shown) {
        if (!all && now == shown) return;
        widget.SetActive(now);
        shown = now;
    };
    const auto motion = [](const Motion& m) {
        return fmt::format("{} {:.3f} {:.3f}", m.State(), m.Elapsed(), m.Length());
    };
    // The poses only move the pictures: a hidden window, which draws nothing, takes them again
    // once it shows.
    if (WindowShows()) {
        text(heroMotion_, motion(f.Hero().motion), drawn_.heroMotion);
        text(enemyMotion_, motion(f.Enemy().motion), drawn_.enemyMotion);
    } else {
        drawn_.heroMotion.clear();
        drawn_.enemyMotion.clear();
    }
    bar(playerSlider_, f.Hero().hpBar, drawn_.heroHp);
    bar(playerSliderN_, f.Hero().gaugeBar, drawn_.heroGauge);
    bar(enemySlider_, f.Enemy().hpBar, drawn_.enemyHp);
    bar(enemySliderN_, f.Enemy().gaugeBar, drawn_.enemyGauge);
    text(playerHP_, f.Hero().hpLabel, drawn_.heroHpLabel);
    text(playerHPN_, f.Hero().gaugeLabel, drawn_.heroGaugeLabel);
    text(enemyHP_, f.Enemy().hpLabel, drawn_.enemyHpLabel);
    text(time_, f.RoundLabel(), drawn_.round);
    mark(playerPauseImage_, f.HeroStunShown(), drawn_.heroStunned);
    mark(enemyPauseImage_, f.EnemyStunShown(), drawn_.enemyStunned);
    drawn_.valid = true;
}

void MainScript::EndStep(FightEnd end) {
    if (end == FightEnd::Lost) {
        hero_.Hide();
        SetDesEnemy(enemy_);
        if (FailedPanel) FailedPanel->Show();
        return;
    }
    enemy_.Hide();
    const int kind = game_.currEnemyType;
    const bool last =
        kind <= 0 || game_.adEnemyIndex + 1 == static_cast<int>(game_.currADEnemyData.size()) || kind > 6;
    if (last) {
        if (SuccessPanel) SuccessPanel->Show();
    } else if (SuccessPanel1) {
        SuccessPanel1->Show();
    }
}

TweenHandle MainScript::FlyTo(Widget text, float from, float hold, float to, float in,
                              std::function<void()> done) {
    text.SetOpacity(0);
    text.SetPosition(text.X(), from);
    return Play(Sequence()
                    .Append(MoveY(text, hold, in))
                    .Join(Fade(text, 1, in))
                    .AppendInterval(1)
                    .Append(MoveY(text, to, 0.5F))
                    .Join(Fade(text, 0, 0.5F))
                    .OnComplete([text, done = std::move(done)]() mutable {
                        text.Destroy();
                        if (done) done();
                    }));
}

float MainScript::FreeFlyTop(Side over, float top) const {
    // Every number flies the same course, so an older one is always as far along it as a newer
    // one or further, that is higher up: one that holds below all that still fly never reaches them.
    for (const FlyBand& band : flying_[static_cast<int>(over)])
        top = std::max(top, band.bottom + kFlyGap);
    return top;
}

bool MainScript::WindowShows() const {
    const QQuickWindow* window = arena_.Item()->window();
    return window != nullptr && window->isVisible();
}

void MainScript::Fly(Side over, FlyKind kind, const std::string& text) {
    // A number flies for the eye alone: nobody would see it rise in a hidden window.
    if (!WindowShows()) return;
    static constexpr const char* kTemplates[] = {"hitNumber",  "doubleNumber", "tripleNumber",
                                                 "healNumber", "regenNumber",  "missText"};
    Widget made = FindTemplate(kTemplates[static_cast<int>(kind)]).Instantiate(effects_);
    Text label(made.Item());
    label.Set(text);
    const Widget fighter = FighterWidget(over);
    // Damage, heals and misses over one fighter stand in one column, each clear of those still
    // shown, so that every one of them can be read while it lasts. The column fills downwards from
    // where a number fading out just reaches the fighters' plates, to the fighter's middle.
    std::vector<FlyBand>& bands = flying_[static_cast<int>(over)];
    const float height = made.Height();
    const float highest = heroPlate_.Y() + heroPlate_.Height() + kFlyRiseOut;
    const float lowest = fighter.Y() + fighter.Height() / 2 - height / 2;
    float top = FreeFlyTop(over, highest);
    if (top > lowest) {
        // A full column makes way at once for the newest number.
        for (FlyBand& band : bands) {
            band.tween.Kill();
            band.text.Destroy();
        }
        bands.clear();
        top = highest;
    }
    const int id = nextFlyId_++;
    made.SetPosition(fighter.X() + fighter.Width() / 2 - made.Width() / 2, top);
    const TweenHandle tween = FlyTo(made, top + kFlyRiseIn, top, top - kFlyRiseOut, 0.5F, [&bands, id] {
        std::erase_if(bands, [id](const FlyBand& band) { return band.id == id; });
    });
    bands.push_back({id, top + height, made, tween});
}

void MainScript::ShowSkillTo(Side caster, const std::string& name) {
    if (!WindowShows()) return;
    Widget made = FindTemplate("skillName").Instantiate(effects_);
    Text label(made.Find("label").Item());
    label.Set(name);
    const Widget fighter = FighterWidget(caster);
    // The name settles at the caster's feet, clear of the numbers over its head.
    const float y = fighter.Y() + fighter.Height() - 100 - made.Height() / 2;
    made.SetPosition(fighter.X() + fighter.Width() / 2 - made.Width() / 2, y);
    // It drops onto its caster.
    FlyTo(made, y, y + 90, y + 100, 0.3F, {});
}

}  // namespace dt
