#pragma once
// The screens of the start scene that stand so far: the two-second splash, then the first panel
// with the agreement toggle, the start and exit buttons, the privacy statement and the loading
// overlay that takes the game to the next scene.

#include <string>

#include "engine/Engine.h"
#include "engine/Screen.h"

namespace dt {

// The first panel. Start is refused until the agreement is accepted.
class SceneControl : public Screen {
public:
    // `privacyUrl` empty shows the built-in privacy statement instead of a web page.
    explicit SceneControl(std::string privacyUrl);
    void GoScene();

protected:
    void Created() override;

private:
    Routine StartLoading();
    void ReadAccact();

    std::string privacyUrl_;
    Screen privacyPanel_;
    Button startBtn_, exitBtn_, privacyBtn_;
    Toggle toggle_;
    Text errTxt_, processTxt_;
    Widget image_;
    Bar objProcessBar_;
};

// The splash: gives way to the first panel two seconds after it is first shown, counted in whole
// seconds with the overshoot carried.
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

// Adds the start scene, build index 0, to the engine.
void AddStartScene(Engine& engine, std::string privacyUrl);

}  // namespace dt
