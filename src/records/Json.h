#pragma once
// The JSON texts of the plain records, as the save files and the packaged data hold them:
// compact, keys in member order, null kept apart from empty, 64-bit numbers in full and floats
// in their shortest form with whole values as "100.0".
//
// T is any plain record (`PlayerDataEntityCom`, `CountManagerCom`, `MapEntityCom`,
// `TitlesEntityCom`, `ItemCom`, `BagCom`, `EquipingCom`, `SkillEntityCom`,
// `SkillDescriptionEntityCom`, `SkillUseCountEntityCom`, `ADXEntityCom`), a packaged template
// (`Item`, `Titles`, `EnemyData`, `EnemySkills`, `EnemySkillDescription`), or one of the
// collections that a file holds as a whole (`MapsEntityCom`, `ItemComs`, `TitlesEntityComs`,
// `EnemyDropList`).

#include <stdexcept>
#include <string>
#include <string_view>

namespace dt {

// A text that cannot be read as the record asked for: not JSON, the wrong shape, or a member
// holding a value of the wrong kind, which the message names.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename T>
std::string ToJson(const T& record);

// Keys that name no member are ignored and a missing key leaves the member's initial value;
// anything else unexpected throws RecordError.
template <typename T>
T FromJson(std::string_view text);

}  // namespace dt
