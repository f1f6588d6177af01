#include "app/Game.h"

#include "app/StartScenes.h"
#include "build/BuildSettings.h"

namespace dt {

void StartGame(Engine& engine) {
    AddStartScene(engine, build::kPrivacyUrl);
    engine.StartScene(0);
}

}  // namespace dt
