#pragma once
// The game state's headers, for a file that also uses the widgets. The records call their
// nullable text `Text`, and so do the widgets their text widget; here the records' alias is
// read under another name. An alias names no type of its own, so every type, layout and symbol
// stays exactly the same; only the spelling differs in the files that include this one first.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace dt {
using RecordText = std::optional<std::string>;
}  // namespace dt

#define Text RecordText
#include "records/Bag.h"
#include "records/BattleSkill.h"
#include "records/Content.h"
#include "records/EquipStats.h"
#include "records/FileUtils.h"
#include "records/Item.h"
#include "records/Player.h"
#include "state/EquipUtils.h"
#include "state/GameData.h"
#undef Text
