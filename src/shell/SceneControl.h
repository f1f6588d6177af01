#pragma once
// The start scene: the two-second splash, then the first panel with the agreement, start, the
// privacy statement and exit. A returning player goes on from start; a new one chooses a name
// (and may give the referrer's account id), is registered with the game server and gets the
// first-start identity. Either way the next scene loads behind a progress bar.

#include <string>
#include <string_view>

#include "base/Clock.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "records/FirstGameData.h"
#include "shell/Registrar.h"
#include "shell/StartPanel.h"
#include "state/Services.h"

namespace dt {

struct StartSceneOptions {
    // The privacy page; empty shows the built-in statement of what the game keeps and sends.
    std::string privacyUrl;
    // Where the chosen name and the new account id go for the game scene's first run.
    FirstGameData* identity = nullptr;
    const Clock* clock = nullptr;
    // Null sends no registration (no game server configured).
    Registrar* registrar = nullptr;
};

class SceneControl : public Screen {
public:
    explicit SceneControl(StartSceneOptions options);

    // Start pressed.
    void GoScene();
    // The name submitted.
    void GoNext();
    // Exit pressed: the program ends.
    void QuitGame();

    // The name holds one of the characters that names may not have (spaces, punctuation and
    // the common Chinese marks).
    static bool IsSpecialChar(std::string_view str);
    // The refusal of a name, or empty when it is accepted.
    static std::string CheckName(const std::string& name);
    // The registration body of the identity, in the order the server reads it.
    static RequestBody RegFormData(const FirstGameData& identity);

protected:
    void Created() override;
    void Back() override;

private:
    void ReadAccact();
    // The loading overlay and the next scene; a failure to start is told in `message`.
    void ShowLoading(Text message);

    StartSceneOptions options_;
    StartPanel panel_;
    Button startBtn_, exitBtn_, startReadPanel_, nextBtn_, nameBackBtn_;
    Toggle toggle_;
    InputField nameTxt_, idTxt_;
    Text errTxt_, errorTxt_, processTxt_;
    Widget uiPanel_, namePanel_, image_;
    Image titlePicture_;
    Bar objProcessBar_;
};

// Adds the start scene, build index 0, to the engine.
void AddStartScene(Engine& engine, StartSceneOptions options);

}  // namespace dt
