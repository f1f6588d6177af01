#pragma once
// The splash: gives way to the first panel two seconds after it is first shown, counted in whole
// seconds with the overshoot carried.

#include "engine/Screen.h"

namespace dt {

class AutoClosePanel : public Screen {
public:
    explicit AutoClosePanel(Screen& startPanel);

protected:
    void Update(float dt) override;

private:
    Screen& startPanel_;
    float totalTime_ = 2;
    float intervalTime_ = 1;
};

}  // namespace dt
