#pragma once
// The red dots on the home menu's buttons that point the player at what a level has just
// opened. A button's dot is its child named "Red"; dots are not saved, so each run starts with
// them all out.

#include "engine/Widgets.h"

namespace dt {

class Screen;

class RedPointSystem {
public:
    static RedPointSystem* Instance;

    RedPointSystem();
    ~RedPointSystem();
    RedPointSystem(const RedPointSystem&) = delete;
    RedPointSystem& operator=(const RedPointSystem&) = delete;

    // Takes the buttons from the home screen once it is loaded.
    void Bind(const Screen& home);

    void SetRedByLevel() { SetBtnRed(levelBtn_); }
    void SetRedBySkill() { SetBtnRed(skillBtn_); }
    void SetRedByHome() { SetBtnRed(homeBtn_); }
    void SetRedByTask() { SetBtnRed(taskBtn_); }
    void SetRedByAD() { SetBtnRed(adBtn_); }
    void SetRedByADX() { SetBtnRed(adxBtn_); }

    static void SetBtnRed(Widget btn);
    static void ClearBtnRed(Widget btn);
    static bool IsRed(Widget btn);

private:
    Widget adxBtn_, adBtn_, skillBtn_, homeBtn_, taskBtn_, levelBtn_;
};

}  // namespace dt
