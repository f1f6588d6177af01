/*
 * Runs a fight between the hero and one enemy as a turn machine driven frame by frame. Tick calls
 * Step, which counts the round clock down and lets a side act when its turn flag is set; the
 * pending strike waits are checked next and the animations move last. An action deals its damage
 * at once, but its hand-over waits until the animation has played far enough, when GoBack sets the
 * opponent's isAttack; the clock and a stunned enemy set turn flags too. Both fighters work on the
 * snapshots, effect lists and counters that Fight holds, so the constructor fills the set-up's
 * pointers before SetPersons uses them.
 */
#include "battle/Fight.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "base/Countdown.h"
#include "base/Log.h"
#include "base/Text.h"
#include "records/Content.h"
#include "state/GameData.h"

namespace dt {

namespace {

constexpr std::int32_t kWorldBoss = 5;
constexpr float kFullGauge = 100;
// A fighter's plain strike stops this far short of its target.
constexpr float kStrikeReach = 70;

// A state with neither flag, a strike or a cast, runs on past its length until another state is
// played.
struct StateLength {
    const char* name;
    float seconds;
    bool loop;
    bool returnsToIdle;
};

// The hero's strike and cast pass their hand-over points (0.85 and 0.78 of their lengths) well
// within the one-second round clock.
constexpr StateLength kStates[] = {
    {"pidle", 1.6F, true, false},     {"pattack", 0.6F, false, false}, {"pmattack", 0.9F, false, false},
    {"phit", 0.4F, false, true},      {"eidle", 1.8F, true, false},    {"eattack", 0.6F, false, false},
    {"emattack", 0.9F, false, false}, {"ehit", 0.4F, false, true},
};

const StateLength& LengthOf(const std::string& state) {
    for (const StateLength& entry : kStates)
        if (state == entry.name) return entry;
    // An unknown name gets the hero's idle entry, so Motion has a positive length to divide by.
    return kStates[0];
}

}  // namespace

const MotionNames& MotionNamesOf(Side side) {
    static const MotionNames hero{"pidle", "pattack", "pmattack", "phit"};
    static const MotionNames enemy{"eidle", "eattack", "emattack", "ehit"};
    return side == Side::Hero ? hero : enemy;
}

// Whole values take the fixed form, so 12.0 reads "12" and 12.5 reads "12.5". NaN, the infinities
// and whole values from 1e15 up fall through to fmt's default form.
std::string FloatLabel(float value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15F)
        return fmt::format("{:.0f}", value);
    return fmt::format("{}", value);
}

// ---- Motion ----

Motion::Motion(Side side) : side_(side) {
    Play(MotionNamesOf(side).idle);
}

// Playing the state that already runs starts it again from zero, so a second hit shows in full.
void Motion::Play(const std::string& state) {
    state_ = state;
    elapsed_ = 0;
    length_ = LengthOf(state).seconds;
}

// Only looping states wrap round. A strike's time keeps growing, which lets its normalised time
// pass the threshold in CheckWait even when one long frame jumps over it.
void Motion::Advance(float dt) {
    elapsed_ += dt;
    const StateLength& entry = LengthOf(state_);
    if (entry.loop) {
        elapsed_ = std::fmod(elapsed_, length_);
    } else if (entry.returnsToIdle && elapsed_ >= length_) {
        Play(MotionNamesOf(side_).idle);
    }
}

// ---- PersonObject, PlayerScript, EnemyScript ----

PersonObject::PersonObject(Fight& fight, Side side) : motion(side), fight_(fight), side_(side) {}

ComboEntity& PersonObject::Me() {
    return side_ == Side::Hero ? fight_.pce() : fight_.ece();
}
ComboEntity& PersonObject::Them() {
    return side_ == Side::Hero ? fight_.ece() : fight_.pce();
}
PersonObject& PersonObject::Other() {
    if (side_ == Side::Hero) return fight_.enemy_;
    return fight_.hero_;
}
// This side's pending gauge: a skill gets it through SkillCast, and GoBack pays it out and clears
// it.
MInt& PersonObject::AddHPNValue() {
    return side_ == Side::Hero ? *fight_.setup_.playerAddHPN : *fight_.setup_.enemyAddHPN;
}

void PersonObject::RefreshHp() {
    hpLabel = FloatLabel(Me().hp) + " / " + FloatLabel(hpBar.maximum);
}

void PersonObject::RefreshGauge() {
    // The hero's bar shows the whole part of its gauge.
    const float hpN = Me().hpN;
    gaugeBar.Set(side_ == Side::Hero ? std::trunc(hpN) : hpN);
    if (side_ == Side::Hero) gaugeLabel = FloatLabel(hpN);
}

// Each maximum is set before its bar's value, because Set clamps to the maximum in force. The
// starting hit points thereby become the ceiling for every later heal.
void PersonObject::SetPersons() {
    ComboEntity& me = Me();
    srcPos = pos;
    gaugeBar.maximum = kFullGauge;
    me.hpN = me.initHPN;
    // The full-gauge chance holds for both sides.
    if (me.fullHPN > 0 && AttackUtils::random(me.fullHPN, *fight_.setup_.random)) me.hpN = kFullGauge;
    RefreshGauge();
    hpBar.maximum = me.hp;
    hpBar.Set(me.hp);
    RefreshHp();
    // The damage total counts one fight, so the enemy's set-up starts it from zero.
    if (side_ == Side::Enemy) *fight_.setup_.dam = 0;
}

// A long frame can run the round clock out in Step before CheckWait has seen the hero's strike
// end. Finishing the old wait here puts both fighters back in place first, and Step clears the
// acting side's flag after the action, so the turn is not given twice.
void PersonObject::FinishWaits() {
    if (Other().waiting_) Other().FinishWait();
    if (waiting_) FinishWait();
}

// The gauge is overwritten after the cast, so what it held above 100 is lost. Gauge a skill leaves
// as pending survives, since GoBack adds it later.
void PersonObject::Strike(float gaugeAfterSkill) {
    ComboEntity& me = Me();
    if (me.hpN >= kFullGauge) {
        DoMAttack();
        me.hpN = gaugeAfterSkill;
        RefreshGauge();
    } else {
        DoAttack();
    }
}

void PlayerScript::Attack() {
    FinishWaits();
    const ComboEntity& me = Me();
    // Regeneration comes before the strike and also on a turn that casts. With a maximum of 1000,
    // retHp 20 and retHps 0.25 it asks for 270, before the VIP doubling.
    if (me.retHp > 0 || me.retHps > 0) UpdateReHp(SaturateInt(me.retHp + hpBar.maximum * me.retHps));
    Strike(me.initHPN.Get());
}

void EnemyScript::Attack() {
    FinishWaits();
    Strike(0.0F);
}

// Rolls the triple first and the double only if the triple did not raise the damage, so the two
// never stack. Life steal is taken from the rolled damage, before the target's diffKills reduces
// it. The callers grant it to the hero on plain strikes and to the enemy on skills.
void PersonObject::HitRoll(int raw, bool lifesteal) {
    const ComboEntity& me = Me();
    Random& random = *fight_.setup_.random;
    int damage = raw;
    bool triple = false;
    if (me.zoz > 0) {
        damage = AttackUtils::zozExec(static_cast<float>(raw), me.zoz, random);
        triple = damage > raw;
    }
    if (!triple) {
        damage = me.bob > 0 ? AttackUtils::bobExec(static_cast<float>(raw), me.bob, random) : raw;
    }
    Other().ReceiveDamage(damage, !triple && damage > raw, triple);
    if (lifesteal && me.akrun > 0) UpdateHp(SaturateInt(me.akrun * static_cast<float>(damage)));
}

void PersonObject::DoAttack() {
    const MotionNames& names = MotionNamesOf(side_);
    MoveTo();
    motion.Play(names.strike);
    Other().motion.Play(MotionNamesOf(side_ == Side::Hero ? Side::Enemy : Side::Hero).hit);
    ComboEntity& me = Me();
    // The gauge grows before the dodge is rolled, so a missed strike charges it too. It may pass
    // 100: 90 plus 20 is kept as 110 while the bar shows 100, and the next turn casts.
    me.hpN = me.hpN + me.hpNAdd;
    RefreshGauge();
    Random& random = *fight_.setup_.random;
    // Damage is rolled before the dodge, and both rolls are made even when the VIP level makes the
    // dodge count for nothing.
    const int raw = AttackUtils::attackAction(me, Them(), random);
    const bool dodged = AttackUtils::missExec(Them(), random);
    // From VIP 15 the enemy's dodge no longer stops the hero's plain strike.
    if (dodged && (side_ == Side::Enemy || fight_.setup_.vipLevel < 15)) {
        Other().ShowMiss();
    } else {
        HitRoll(raw, side_ == Side::Hero);
    }
    YieldAniFinish(names.strike);
}

void PersonObject::DoMAttack() {
    SkillEntitys* skill = AttackUtils::getCurrSkillEntity(Me());
    if (!skill) {
        // Without a skill the enemy strikes instead. The hero's action ends with no wait and no
        // hand-over; the round clock then gives the enemy its turn. In both cases Strike still
        // resets the gauge.
        if (side_ == Side::Enemy) DoAttack();
        return;
    }
    const MotionNames& names = MotionNamesOf(side_);
    motion.Play(names.cast);
    Other().motion.Play(MotionNamesOf(side_ == Side::Hero ? Side::Enemy : Side::Hero).hit);
    if (fight_.events_) fight_.events_->ShowSkillTo(side_, skill->skillName.value_or(""));

    const bool hero = side_ == Side::Hero;
    // The cast is described from the caster's side, own numbers, effects and receiver before the
    // opponent's, so the same skill rules serve both fighters.
    const SkillCast cast{Me(),
                         Them(),
                         hero ? fight_.playSkillActions_ : fight_.enemySkillActions_,
                         hero ? fight_.enemySkillActions_ : fight_.playSkillActions_,
                         *this,
                         Other(),
                         AddHPNValue()};
    const int raw = AttackUtils::MAttackAction(*skill, cast);
    const bool dodged = AttackUtils::missExec(Them(), *fight_.setup_.random);
    // From VIP 13 the enemy's dodge no longer stops the hero's skills.
    if (dodged && (!hero || fight_.setup_.vipLevel < 13)) {
        Other().ShowMiss();
    } else {
        HitRoll(raw, !hero);
    }
    YieldAniFinish(names.cast);
}

// The step is the distance to the opponent less the reach, walked along the line to `aim`. From x
// -200 towards an opponent and aim at x 200 on the same height, the step is 330 of 400 and ends at
// x 130. Fighters closer than the reach give a negative step, which moves this one back.
void PersonObject::Approach(Point aim) {
    const PersonObject& target = Other();
    const float step = std::hypot(target.pos.x - pos.x, target.pos.y - pos.y) - kStrikeReach;
    const float remaining = std::hypot(aim.x - pos.x, aim.y - pos.y);
    // The zero test also guards the divisions below, as the fighter may already stand on `aim`.
    if (remaining == 0 || (step >= 0 && step >= remaining)) {
        pos = aim;
        return;
    }
    pos.x += (aim.x - pos.x) / remaining * step;
    pos.y += (aim.y - pos.y) / remaining * step;
}

void PlayerScript::MoveTo() {
    const Point target = Other().pos;
    Approach({target.x, GameData::SetEnemyLocaY1(target.y, fight_.jumpId_)});
}

void EnemyScript::MoveTo() {
    const Point target = Other().pos;
    Approach({target.x, GameData::SetEnemyLocaY(target.y, fight_.jumpId_)});
}

// Notes the state to wait for and the current frame; the action itself returns at once.
void PersonObject::YieldAniFinish(const char* state) {
    waiting_ = true;
    waitState_ = std::string("Base Layer.") + state;
    waitFrame_ = fight_.frame_;
}

void PersonObject::CheckWait(long long frame) {
    // CheckWait runs after Step in the same Tick, so the frame test keeps an action from handing
    // over in the frame it began.
    if (!waiting_ || frame <= waitFrame_) return;
    const float threshold = side_ == Side::Hero ? 0.85F : 0.78F;
    // If another state, such as a hit, has replaced the awaited one, the names differ and the wait
    // stays pending until FinishWaits ends it. A hero's strike of 0.6 s hands over after 0.51 s,
    // an enemy's after 0.468 s.
    if (motion.FullName() == waitState_ && motion.NormalisedTime() >= threshold) FinishWait();
}

void PersonObject::FinishWait() {
    waiting_ = false;
    GoBack();
}

// Ends the action: the fighter returns to its place, the opponent may act, and the pending gauge
// is paid. Clearing the pending amount keeps it from being paid again at the next hand-over.
void PersonObject::GoBack() {
    pos = srcPos;
    motion.Play(MotionNamesOf(side_).idle);
    Other().isAttack = true;
    ComboEntity& me = Me();
    MInt& pending = AddHPNValue();
    me.hpN = me.hpN + static_cast<float>(pending.Get());
    RefreshGauge();
    pending = 0;
}

int PersonObject::TakeDamage(int damage, bool isBob, bool isZoz) {
    ComboEntity& me = Me();
    // diffKills is the share taken off: 200 damage at 0.25 leaves 150, and that is the number
    // shown and returned.
    if (me.diffKills > 0) damage -= SaturateInt(me.diffKills * static_cast<float>(damage));
    me.hp = me.hp - static_cast<float>(damage);
    if (fight_.events_) {
        const FlyKind kind = isZoz ? FlyKind::Triple : (isBob ? FlyKind::Double : FlyKind::Plain);
        const char* suffix = isZoz ? " 致命一击!!" : (isBob ? " 暴击!" : "");
        fight_.events_->Fly(side_, kind, fmt::format("-{}{}", damage, suffix));
    }
    hpBar.Set(me.hp);
    // Clamped before the label is written, so it never shows negative hit points. The returned
    // damage is not cut to what was left.
    if (me.hp < 0) me.hp = 0;
    RefreshHp();
    if (me.hp <= 0) isDead = true;
    return damage;
}

void PlayerScript::ReceiveDamage(int damage, bool isBob, bool isZoz) {
    TakeDamage(damage, isBob, isZoz);
}

void EnemyScript::ReceiveDamage(int damage, bool isBob, bool isZoz) {
    MLong& dam = *fight_.setup_.dam;
    // The total takes the damage after diffKills, including any part beyond the enemy's last hit
    // points.
    dam = AddSaturated(dam, TakeDamage(damage, isBob, isZoz));
}

int PersonObject::UpdateHp(int amount) {
    return Heal(amount, FlyKind::Heal);
}

// The two doublings stack: 270 becomes 540 from VIP 12 and 1080 from VIP 14. The 64-bit step keeps
// the product from overflowing before it is saturated.
int PersonObject::UpdateReHp(int amount) {
    std::int64_t doubled = amount;
    if (fight_.setup_.vipLevel > 11) doubled *= 2;
    if (fight_.setup_.vipLevel > 13) doubled *= 2;
    return Heal(SaturateInt(static_cast<double>(doubled)), FlyKind::Regen);
}

// The flying text and the result give the full amount, even when the maximum cuts the heal short.
int PersonObject::Heal(int amount, FlyKind kind) {
    ComboEntity& me = Me();
    const float after = hpBar.value + static_cast<float>(amount);
    if (after <= hpBar.maximum) {
        hpBar.Set(after);
        me.hp = me.hp + static_cast<float>(amount);
    } else {
        hpBar.Set(hpBar.maximum);
        me.hp = hpBar.maximum;
    }
    RefreshHp();
    if (fight_.events_) fight_.events_->Fly(side_, kind, fmt::format("+{}", amount));
    return amount;
}

// Works from the bar's value, which for the hero is the whole part of the gauge. From 45.5, adding
// 10 puts the bar at 55 and the gauge at 55.5.
int PersonObject::AddHPN(int amount) {
    ComboEntity& me = Me();
    if (gaugeBar.value + static_cast<float>(amount) < gaugeBar.maximum) {
        gaugeBar.Set(gaugeBar.value + static_cast<float>(amount));
        me.hpN = me.hpN + static_cast<float>(amount);
    } else {
        gaugeBar.Set(gaugeBar.maximum);
        me.hpN = gaugeBar.maximum;
    }
    if (side_ == Side::Hero) gaugeLabel = FloatLabel(me.hpN);
    return 0;
}

int PersonObject::SubHPN(int amount) {
    ComboEntity& me = Me();
    if (gaugeBar.value - static_cast<float>(amount) <= 0) {
        gaugeBar.Set(0);
        me.hpN = 0;
    } else {
        gaugeBar.Set(gaugeBar.value - static_cast<float>(amount));
        // The gauge is taken from the bar here, so the hero's fraction goes: 45.5 less 10 leaves
        // 35.
        me.hpN = gaugeBar.value;
    }
    if (side_ == Side::Hero) gaugeLabel = FloatLabel(me.hpN);
    return 0;
}

void PersonObject::ShowMiss() {
    if (fight_.events_) fight_.events_->Fly(side_, FlyKind::Miss, "闪避");
}

// ---- Fight ----

Fight::Fight(FightSetup setup, FightEvents* events)
    : setup_(std::move(setup)), events_(events), hero_(*this), enemy_(*this) {
    // Pointers the caller left null fall back to the fight's own members; those it gave must
    // outlive the fight.
    if (!setup_.random) setup_.random = &localRandom_;
    if (!setup_.playerAddHPN) setup_.playerAddHPN = &localPlayerAddHPN_;
    if (!setup_.enemyAddHPN) setup_.enemyAddHPN = &localEnemyAddHPN_;
    if (!setup_.dam) setup_.dam = &localDam_;
    *setup_.playerAddHPN = 0;
    *setup_.enemyAddHPN = 0;
    // The enemy stands mirrored across the middle, raised by its picture's offset.
    hero_.pos = setup_.heroPos;
    enemy_.pos = Point{-setup_.heroPos.x, GameData::SetEnemyLocaY(setup_.heroPos.y, setup_.enemyName)};
    // The jumps know the enemy by the first eight characters of its name in lower case, so a
    // wave's "Enemy…" is jumped at with the offset of the stage enemy of that number.
    jumpId_ = setup_.enemyName.substr(0, 8);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which the bytes of a non-ASCII name can be.
    for (char& c : jumpId_)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    hero_.SetPersons();
    enemy_.SetPersons();
    ShowRound();
    // The enemy opens the fight; its set flag also keeps the hero's branch in Step closed until
    // the enemy has acted.
    enemy_.isAttack = true;
}

void Fight::ShowRound() {
    roundLabel_ = fmt::format("第{}回合", roundCount_);
}

void Fight::ExecuteBufferPlayerAction(bool flag) {
    ExecuteBufferAction(playSkillActions_, pce(), playerPause_, flag);
}

void Fight::ExecuteBufferEnemyAction(bool flag) {
    ExecuteBufferAction(enemySkillActions_, ece(), enemyPause_, flag);
}

// Deaths are tested before the step, so a killing blow is reported by the next Tick. If both are
// dead the fight counts as lost. The animations run on after the end.
FightEnd Fight::Tick(float dt) {
    ++frame_;
    FightEnd end = FightEnd::None;
    if (hero_.isDead || enemy_.isDead) {
        // The end step runs once; afterwards the fight stands still.
        if (!isEnd_) {
            isEnd_ = true;
            end = hero_.isDead ? FightEnd::Lost : FightEnd::Won;
        }
    } else {
        Step(dt);
        enemy_.CheckWait(frame_);
        hero_.CheckWait(frame_);
    }
    hero_.motion.Advance(dt);
    enemy_.motion.Advance(dt);
    return end;
}

// One round: the clock reaches zero, the timed effects run with `true`, the enemy acts, the hero
// acts after the enemy's hand-over, the effects run with `false`, and the clock starts again.
void Fight::Step(float dt) {
    if (totalTime_ > 0 && !enemyFlag_) {
        if (CountDown(totalTime_, intervalTime_, dt)) ShowRound();
        if (totalTime_ <= 0) {
            enemyFlag_ = true;
            enemy_.isAttack = true;
            ExecuteBufferPlayerAction(true);
            ExecuteBufferEnemyAction(true);
        }
    }

    // enemyFlag_ is set only when the clock runs out and cleared here, so the enemy acts at most
    // once a round.
    if (enemyFlag_ && enemy_.isAttack && !hero_.isAttack && totalTime_ == 0) {
        enemyFlag_ = false;
        if (enemyPause_) {
            LogInfo("怪物被晕眩{}", roundCount_);
            // A stunned enemy plays no strike, so no GoBack would pass the turn. Setting the flag
            // here lets the hero act within this same step.
            hero_.isAttack = true;
            enemyStunShown_ = true;
        } else {
            enemy_.Attack();
            enemyStunShown_ = false;
        }
        enemy_.isAttack = false;
    }

    if (hero_.isAttack && !enemy_.isAttack && !hero_.isDead) {
        if (playerPause_) {
            LogInfo("玩家被晕眩{}", roundCount_);
            heroStunShown_ = true;
        } else {
            hero_.Attack();
            heroStunShown_ = false;
        }
        // This part runs for a stunned hero as well, or the clock would never restart. Both flags
        // are cleared after the attack because the FinishWaits inside it may have set them.
        enemyFlag_ = false;
        totalTime_ = 1;
        hero_.isAttack = false;
        enemy_.isAttack = false;
        ExecuteBufferPlayerAction(false);
        ExecuteBufferEnemyAction(false);
        ++roundCount_;
    }

    // Counted after the hero's action has closed a round. Marking the hero dead makes the next
    // Tick end the fight as lost, whatever hit points remain.
    if (setup_.kind == kWorldBoss && roundCount_ >= Content::BOSS1_COUNT) hero_.isDead = true;
}

}  // namespace dt
