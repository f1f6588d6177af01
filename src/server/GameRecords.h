#pragma once
// The game state for the screens of this folder. The records call their nullable text `Text`,
// the name of the engine's text widget; until one of the two is renamed, the records' alias is
// read here as `RecordText` so that a screen can use both. Include this before any header of
// records/ or state/.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#define Text RecordText
#include "records/FileUtils.h"
#include "state/GameData.h"
#undef Text
