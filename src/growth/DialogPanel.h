#pragma once
// Z姐's dialog panel, opened by tapping her; she talks only once the task screen has been opened.

#include <memory>

#include "engine/Screen.h"
#include "growth/DlalogSystem.h"

namespace dt {

class GameData;

class DialogPanel : public Screen {
public:
    explicit DialogPanel(GameData& game);

    // A tap on Z姐; showing the panel any other way refuses alike.
    void ClickNPC();

protected:
    void Created() override;
    void Shown() override;
    void Update(float dt) override;
    void Back() override;

private:
    void Draw();

    GameData& game_;
    std::unique_ptr<DlalogSystem> dialog_;
};

}  // namespace dt
