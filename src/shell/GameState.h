#pragma once
// The game state and the packed content as the shell and the app see them. The records call their nullable
// text `Text`, the name of the engine's text widget; the records' alias is read here under another name, so
// that one source can use both. The alias names no new type, so nothing else changes.

#define Text RecordText
#include "records/Catalogue.h"
#include "state/GameData.h"
#undef Text
