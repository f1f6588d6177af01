#pragma once
// The panel of the five timed bonuses: their remaining times and the buttons that buy them.

#include "engine/Screen.h"

namespace dt {

class VoidManager;

class BonusPanel : public Screen {
public:
    explicit BonusPanel(VoidManager& bonuses);

protected:
    void Created() override;
    void Shown() override;
    void Update(float dt) override;

private:
    void Redraw();

    VoidManager& bonuses_;
};

}  // namespace dt
