#pragma once
// The scene chain: each scene hands over to the one whose build index follows its own, loaded in
// the background behind a progress bar. A returning player is one whose start is no new game
// (FileUtils::IsNewGameAt).

#include <string>

#include "engine/Routine.h"
#include "engine/Widgets.h"

namespace dt {

// Loads the scene after the active one; each frame until it is there, the bar shows the
// progress and the text the percentage ("90%").
Routine StartLoading(Bar bar, Text percent);

// The percentage text of a progress from 0 to 1.
std::string ProgressText(float progress);

}  // namespace dt
