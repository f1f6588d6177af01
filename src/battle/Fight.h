#pragma once
// One fight of the hero against one enemy, as rules without a picture: the round clock (one round
// a second, the enemy first), the two actors that strike, cast, take damage and hand the turn
// over once their strike has played far enough, the timed effects of each round and the world
// boss's round limit. The battle screen ticks it every frame and draws what it holds.

#include <cstdint>
#include <string>

#include "base/Masked.h"
#include "base/Random.h"
#include "battle/AttackUtils.h"
#include "battle/ComboEntity.h"
#include "battle/SkillEffects.h"

namespace dt {

enum class Side { Hero, Enemy };

// The flying texts over a fighter.
enum class FlyKind { Plain, Double, Triple, Heal, Regen, Miss };

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

// A fighter's animation: the named state playing and how far it is. Strike and cast states hold
// their last pose until the fighter steps back; a hit returns to the idle state by itself.
class Motion {
public:
    explicit Motion(Side side);
    void Play(const std::string& state);
    void Advance(float dt);
    const std::string& State() const { return state_; }
    // The layer's name, a full stop and the state's.
    std::string FullName() const { return "Base Layer." + state_; }
    float NormalisedTime() const { return length_ > 0 ? elapsed_ / length_ : 1.0F; }
    // Seconds into the state, for the poses.
    float Elapsed() const { return elapsed_; }
    float Length() const { return length_; }

private:
    Side side_;
    std::string state_;
    float elapsed_ = 0;
    float length_ = 1;
};

// Animation state names of the two sides.
struct MotionNames {
    const char* idle;
    const char* strike;
    const char* cast;
    const char* hit;
};
const MotionNames& MotionNamesOf(Side side);

// A bar with a minimum of 0 that keeps its value within range.
struct BarValue {
    float maximum = 100;
    float value = 0;
    void Set(float v) { value = v < 0 ? 0 : (v > maximum ? maximum : v); }
};

// What the picture shows of the fight's moments; the numbers and labels are read from the fight.
class FightEvents {
public:
    virtual ~FightEvents() = default;
    virtual void Fly(Side over, FlyKind kind, const std::string& text) = 0;
    virtual void ShowSkillTo(Side caster, const std::string& name) = 0;
};

class Fight;

// What every fighter carries besides its fight: a name and a description, which the fight
// itself never reads.
class BaseObject {
public:
    virtual ~BaseObject() = default;
    std::string Name;
    std::string Desc;

protected:
    BaseObject() = default;
    BaseObject(const BaseObject&) = default;
    BaseObject& operator=(const BaseObject&) = default;
};

// A fighter on the battle panel. The hero (`PlayerScript`) and the enemy (`EnemyScript`) share
// the strike, the skill, the wait for the strike's hand-over and the step back; each side gives
// its own turn, approach and damage taken.
class PersonObject : public BaseObject, public SkillReceiver {
public:
    PersonObject(const PersonObject&) = delete;
    PersonObject& operator=(const PersonObject&) = delete;

    bool isAttack = false;  // may act now
    bool isDead = false;
    Point pos;
    Point srcPos;
    BarValue hpBar;
    BarValue gaugeBar;
    std::string hpLabel;
    std::string gaugeLabel;  // the hero's only
    Motion motion;

    void SetPersons();
    // One action of this side's turn: a skill at a full gauge, else a strike.
    virtual void Attack() = 0;
    virtual void ReceiveDamage(int damage, bool isBob, bool isZoz) = 0;
    int UpdateHp(int amount) override;
    int UpdateReHp(int amount);
    int AddHPN(int amount);
    int SubHPN(int amount) override;
    void ShowMiss();
    // The pending strike wait, run once a frame after the fight's step.
    void CheckWait(long long frame);
    bool Waiting() const { return waiting_; }

protected:
    PersonObject(Fight& fight, Side side);

    // Steps towards the opponent.
    virtual void MoveTo() = 0;

    // Finishes the strike waits that are still pending, so that a late hand-over can never set
    // a turn flag in the middle of this side's action.
    void FinishWaits();
    // The skill when the gauge is full, which leaves the gauge at `gaugeAfterSkill`, else a strike.
    void Strike(float gaugeAfterSkill);
    // Steps towards `aim`, stopping a strike's reach short of the opponent.
    void Approach(Point aim);
    // Takes the damage, less the share removed; answers what was taken.
    int TakeDamage(int damage, bool isBob, bool isZoz);
    ComboEntity& Me();
    ComboEntity& Them();
    PersonObject& Other();
    Fight& fight_;

private:
    void DoAttack();
    void DoMAttack();
    void HitRoll(int raw, bool lifesteal);
    // Heals by the amount, at most to the maximum, and shows it as `kind`.
    int Heal(int amount, FlyKind kind);
    void YieldAniFinish(const char* state);
    void FinishWait();
    void GoBack();
    void RefreshHp();
    void RefreshGauge();
    MInt& AddHPNValue();

    Side side_;
    bool waiting_ = false;
    std::string waitState_;
    long long waitFrame_ = 0;
};

// The hero's side: it regains its hit points at each turn, keeps its starting gauge after a
// skill and strikes down at the enemy, which stands higher.
class PlayerScript final : public PersonObject {
public:
    explicit PlayerScript(Fight& fight) : PersonObject(fight, Side::Hero) {}
    void Attack() override;
    void ReceiveDamage(int damage, bool isBob, bool isZoz) override;

protected:
    void MoveTo() override;
};

// The enemy's side: its gauge empties after a skill, and the fight counts the damage it takes.
class EnemyScript final : public PersonObject {
public:
    explicit EnemyScript(Fight& fight) : PersonObject(fight, Side::Enemy) {}
    void Attack() override;
    void ReceiveDamage(int damage, bool isBob, bool isZoz) override;

protected:
    void MoveTo() override;
};

enum class FightEnd { None, Won, Lost };

struct FightSetup {
    ComboEntity hero;
    ComboEntity enemy;
    std::int32_t kind = 0;  // battle kind; 5 has the round limit
    std::int32_t vipLevel = 0;
    Point heroPos;
    // The enemy's name, by which its picture stands off the hero's line and the jumps aim.
    std::string enemyName;
    Random* random = nullptr;
    // The gauge that the hero, resp. the enemy, receives when its action hands over.
    MInt* playerAddHPN = nullptr;
    MInt* enemyAddHPN = nullptr;
    // Damage the enemy has taken.
    MLong* dam = nullptr;
};

class Fight {
public:
    Fight(FightSetup setup, FightEvents* events = nullptr);
    Fight(const Fight&) = delete;
    Fight& operator=(const Fight&) = delete;

    // One frame: the driver's step, then the strike waits, then the animations. Answers how the
    // fight ended in the frame whose end step runs, and None in every other.
    FightEnd Tick(float dt);

    bool Ended() const { return isEnd_; }
    int RoundCount() const { return roundCount_; }
    const std::string& RoundLabel() const { return roundLabel_; }
    bool PlayerPause() const { return playerPause_; }
    bool EnemyPause() const { return enemyPause_; }
    // The stun markers, each set again at its side's next step.
    bool HeroStunShown() const { return heroStunShown_; }
    bool EnemyStunShown() const { return enemyStunShown_; }

    PlayerScript& Hero() { return hero_; }
    EnemyScript& Enemy() { return enemy_; }
    ComboEntity& pce() { return setup_.hero; }
    ComboEntity& ece() { return setup_.enemy; }
    EffectList& playSkillActions() { return playSkillActions_; }
    EffectList& enemySkillActions() { return enemySkillActions_; }

private:
    friend class PersonObject;
    friend class PlayerScript;
    friend class EnemyScript;
    void Step(float dt);
    void ExecuteBufferPlayerAction(bool flag);
    void ExecuteBufferEnemyAction(bool flag);
    void ShowRound();

    FightSetup setup_;
    FightEvents* events_;
    Random localRandom_;
    MInt localPlayerAddHPN_;
    MInt localEnemyAddHPN_;
    MLong localDam_;
    PlayerScript hero_;
    EnemyScript enemy_;
    EffectList playSkillActions_;
    EffectList enemySkillActions_;
    int roundCount_ = 1;
    float totalTime_ = 1;
    float intervalTime_ = 1;
    bool enemyFlag_ = false;
    bool enemyPause_ = false;
    bool playerPause_ = false;
    bool heroStunShown_ = false;
    bool enemyStunShown_ = false;
    bool isEnd_ = false;
    long long frame_ = 0;
    std::string roundLabel_;
    // The enemy's name as both jumps look up its offset.
    std::string jumpId_;
};

// A 32-bit float as the labels write it: whole values without a decimal point.
std::string FloatLabel(float value);

}  // namespace dt
