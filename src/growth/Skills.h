#pragma once
// The rules of the hero's skills outside battle: describing a skill, putting skills into use and
// out of it, and building the three custom skills: activating their attribute stars with skill
// stars, feeding the stars fragments, renaming and resetting. Every change is saved at once.
//
// The in-use list of the player record holds copies of the skills, since the player file stores
// its own; after every change to a skill the copies are written again from the skill records, so
// the battle always strikes with what the builder made, also after a restart.

#include <cstdint>
#include <memory>
#include <string>

#include "records/Item.h"
#include "records/Player.h"
#include "records/Skill.h"

namespace dt {

class GameData;

namespace skills {

constexpr int kStarCount = 3;
constexpr int kMaxPiecesPerStar = 20;
constexpr std::int32_t kSkillStarItem = 999;
constexpr std::int64_t kResetPrice = 100;

// The skill under its dictionary key ("0".."5" system, "6".."8" custom); null when missing.
SkillEntity* Find(GameData& game, const std::string& key, bool custom);
// The skill whose id is `skillID`, in either dictionary; null when missing.
SkillEntity* FindById(GameData& game, int skillID);

// Name, then each effect's line, with the rounds of a lasting effect.
std::string Description(const SkillEntity& skill);
// Position 1..3 in the in-use list of the first skill with this id; 0 when it is not in use.
int GetSkillNo(const PlayerDataEntity& player, int skillID);
// Rewrites every in-use entry that differs from the skill record of its id; true when one did.
// The game scene's start runs it, so saves from before the in-use list followed its skills mend.
bool SyncInUse(GameData& game);

// Puts the skill into use, or out of use when it already is.
void ToggleInUse(GameData& game, SkillEntity& skill);

// The star effect and counter at position 1..3; null when the skill has none there.
SkillDescriptionEntity* StarEffect(SkillEntity& skill, int star);
SkillUseCountEntity* StarCounter(SkillEntity& skill, int star);
int ActivatedStars(const SkillEntity& skill);

// What a fragment adds to a star effect, by its id 901..916; other ids change nothing.
void BuildSkillDescription(SkillDescriptionEntity& effect, const ItemEntity& fragment);
// Empties a star effect; it stays activated, and its `count` becomes 1.
void ClearSkillDescription(SkillDescriptionEntity& effect);

// The builder's selection: the star (1..3, 0 none) and the fragment chosen in its list.
struct Builder {
    int star = 0;
    std::shared_ptr<ItemEntity> fragment;

    void Clear() {
        star = 0;
        fragment.reset();
    }
    // Spends one skill star on the selected star of the skill.
    void ActivateStar(GameData& game, SkillEntity* skill);
    // Spends one piece of the selected fragment on the selected star; true when it did.
    bool UseFragment(GameData& game, SkillEntity* skill);
    // The star button's text and its count text.
    std::string StarText(SkillEntity& skill) const;
    std::string CountText(SkillEntity& skill) const;
};

// Renames a custom skill; true when the name was taken.
bool Rename(GameData& game, SkillEntity* skill, const std::string& name);
// Clears the skill's built stars, gives back their fragments, charges the price and takes the
// skill out of use; true when it was done.
bool Reset(GameData& game, SkillEntity* skill);

}  // namespace skills
}  // namespace dt
