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

// A fighter on the battle panel: the hero (`PlayerScript`) and the enemy (`EnemyScript`) are one
// class told apart by their side.
class PersonObject : public SkillReceiver {
public:
    PersonObject(Fight& fight, Side side);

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
    void Attack();
    void ReceiveDamage(int damage, bool isBob, bool isZoz);
    int UpdateHp(int amount) override;
    int UpdateReHp(int amount);
    int AddHPN(int amount);
    int SubHPN(int amount) override;
    void ShowMiss();
    // The pending strike wait, run once a frame after the fight's step.
    void CheckWait(long long frame);
    bool Waiting() const { return waiting_; }

private:
    void DoAttack();
    void DoMAttack();
    void MoveTo();
    void GoBack();
    void HitRoll(int raw, bool lifesteal);
    // Heals by the amount, at most to the maximum, and shows it as `kind`.
    int Heal(int amount, FlyKind kind);
    void YieldAniFinish(const char* state);
    void FinishWait();
    void RefreshHp();
    void RefreshGauge();
    ComboEntity& Me();
    ComboEntity& Them();
    PersonObject& Other();
    MInt& AddHPNValue();

    Fight& fight_;
    Side side_;
    bool waiting_ = false;
    std::string waitState_;
    long long waitFrame_ = 0;
};

enum class FightEnd { None, Won, Lost };

struct FightSetup {
    ComboEntity hero;
    ComboEntity enemy;
    std::int32_t kind = 0;  // battle kind; 5 has the round limit
    std::int32_t vipLevel = 0;
    Point heroPos;
    // The enemy's picture stands this much higher than the hero's line.
    float enemyOffsetY = 0;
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

    PersonObject& Hero() { return hero_; }
    PersonObject& Enemy() { return enemy_; }
    ComboEntity& pce() { return setup_.hero; }
    ComboEntity& ece() { return setup_.enemy; }
    EffectList& playSkillActions() { return playSkillActions_; }
    EffectList& enemySkillActions() { return enemySkillActions_; }

private:
    friend class PersonObject;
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
    PersonObject hero_;
    PersonObject enemy_;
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
};

// A 32-bit float as the labels write it: whole values without a decimal point.
std::string FloatLabel(float value);

}  // namespace dt
