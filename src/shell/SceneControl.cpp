/*
 * Takes the player from the first panel to the loading of the next scene. Start needs the
 * agreement ticked, then either loads at once or, for a new game, opens the name panel, whose
 * accepted name fills the caller's identity and is registered before loading. Both ways end in
 * ShowLoading. The overlay image_ doubles as the loading flag: while it is active, Back and GoNext
 * do nothing.
 */
#include "shell/SceneControl.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Platform.h"
#include "records/Content.h"
#include "records/FileUtils.h"
#include "shell/AutoClosePanel.h"
#include "shell/LocalizationManager.h"
#include "shell/SceneLoading.h"

namespace dt {

namespace {

// The characters a name may not hold: the space, ASCII punctuation but the backslash and the
// vertical bar, and the common Chinese and typographic marks.
constexpr std::array<char32_t, 55> kSpecialChars = {
    U' ',      U'!',      U'"',      U'#',      U'$',      U'%',      U'&',      U'\'',
    U'(',      U')',      U'*',      U'+',      U',',      U'-',      U'.',      U'/',
    U':',      U';',      U'<',      U'=',      U'>',      U'?',      U'@',      U'[',
    U']',      U'^',      U'_',      U'`',      U'{',      U'}',      U'~',      U'\u00B7',
    U'\u00D7', U'\u2014', U'\u2015', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022',
    U'\u2026', U'\u3001', U'\u3002', U'\u300A', U'\u300B', U'\uFF01', U'\uFF03', U'\uFF08',
    U'\uFF09', U'\uFF0C', U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF20', U'\uFFE5'};

}  // namespace

SceneControl::SceneControl(StartSceneOptions options)
    : Screen("shell/SceneControl"), options_(std::move(options)), panel_(this) {
    // GoNext dereferences both pointers unchecked, so a missing one stops construction here. The
    // member is tested because the parameter has already been moved from. A null registrar is
    // allowed.
    if (options_.identity == nullptr || options_.clock == nullptr)
        throw std::logic_error("the start scene needs the identity to fill and a clock");
}

void SceneControl::Created() {
    // The game runs at 50 frames a second from here on.
    Engine::Current()->SetFrameRate(Engine::kDefaultFrameRate);
    startBtn_ = Find<Button>("startBtn");
    exitBtn_ = Find<Button>("exitBtn");
    startReadPanel_ = Find<Button>("StartReadPanel");
    nextBtn_ = Find<Button>("nextBtn");
    nameBackBtn_ = Find<Button>("nameBackBtn");
    toggle_ = Find<Toggle>("toggle");
    nameTxt_ = Find<InputField>("nameTxt");
    idTxt_ = Find<InputField>("idTxt");
    errTxt_ = Find<Text>("errTxt");
    errorTxt_ = Find<Text>("errorTxt");
    uiPanel_ = Find("uiPanel");
    namePanel_ = Find("namePanel");
    image_ = Find("image");
    titlePicture_ = Find<Image>("titlePicture");
    objProcessBar_ = Find<Bar>("objProcessBar");
    processTxt_ = Find<Text>("processTxt");

    startBtn_.OnClick([this] { GoScene(); });
    exitBtn_.OnClick([this] { QuitGame(); });
    startReadPanel_.OnClick([this] { ReadAccact(); });
    nextBtn_.OnClick([this] { GoNext(); });
    // Submitting the field runs the same checks as the next button.
    nameTxt_.OnSubmit([this](const std::string&) { GoNext(); });
    nameBackBtn_.OnClick([this] { Back(); });
    // Ticking the agreement removes the refusal that GoScene wrote; unticking leaves the text as
    // it is.
    toggle_.OnChanged([this](bool on) {
        if (on) errTxt_.Set("");
    });
}

void SceneControl::Back() {
    // From the name panel back to the first panel; the first panel has its own exit button, and
    // nothing goes back once the next scene loads.
    if (namePanel_.IsActive() && !image_.IsActive()) {
        namePanel_.Hide();
        uiPanel_.Show();
        // GoScene shows the name panel again without resetting it, so an old refusal would still
        // stand there.
        errorTxt_.Set("");
    }
}

void SceneControl::GoScene() {
    if (!toggle_.IsOn()) {
        errTxt_.Set(Tr("start.sc.t8"));
        return;
    }
    // A new game stops at the name panel, and loading waits for GoNext; otherwise errTxt_ takes a
    // loading failure, since the first panel is the one in view.
    if (FileUtils::IsNewGameAt(Engine::Current()->DataFolder())) {
        uiPanel_.Hide();
        namePanel_.Show();
        return;
    }
    ShowLoading(errTxt_);
}

std::string SceneControl::CheckName(const std::string& name) {
    // The tests run in order and the first refusal wins. Length counts UTF-16 units: five Chinese
    // characters pass and six are refused, while an emoji outside the basic plane counts as two,
    // so three of them are already too long.
    if (Utf16Length(name) >= 6) return Tr("start.sc.t1");
    // Only a name equal to a whole reserved text is refused; one that merely contains it passes.
    for (const char* reserved : {"start.sc.t2", "start.sc.t3", "start.sc.t4"})
        if (LocalizationManager::GetInstance().GetVal(reserved) == name) return Tr("start.sc.t5");
    if (IsSpecialChar(name)) return Tr("start.sc.t6");
    return {};
}

void SceneControl::GoNext() {
    // A second submit during loading would fill the identity and register the account again.
    if (image_.IsActive()) return;
    const std::string name = nameTxt_.Get();
    if (const std::string refusal = CheckName(name); !refusal.empty()) {
        errorTxt_.Set(refusal);
        return;
    }
    // This is the caller's object, reached through the pointer in the options, so what is written
    // here outlasts this screen's own data.
    FirstGameData& identity = *options_.identity;
    identity.SetPlayerName(name);
    identity.playerID = idTxt_.Get();
    // The account id has to be made before RegFormData, which copies it into the request.
    identity.InitMyID(*options_.clock, DeviceId(Engine::Current()->DataFolder()));
    // An exception from registering is logged and swallowed, so a new player gets to the loading
    // step with or without a server.
    try {
        if (options_.registrar != nullptr) {
            options_.registrar->Register(RegFormData(identity));
        } else {
            LogInfo("no game server: the new account {} is not registered", identity.myID);
        }
    } catch (const std::exception& error) {
        LogError("registration failed: {}", error.what());
    }
    ShowLoading(errorTxt_);
}

void SceneControl::ShowLoading(Text message) {
    try {
        // The overlay goes up before the work starts, which shuts out Back and GoNext from this
        // point.
        image_.Show();
        // The story's first painting and home's village fill the screen as the title does; drawn
        // while the next scenes load, they are ready when those scenes first show them.
        titlePicture_.DrawAhead({"pictures/scenes/story1", "pictures/scenes/home"});
        StartRoutine(StartLoading(objProcessBar_, processTxt_));
    } catch (const std::exception& error) {
        LogError("starting the game failed: {}", error.what());
        // Taking the overlay down lets GoNext and Back act again, so the player can retry from the
        // panel that shows the message.
        image_.Hide();
        message.Set(Tr("start.sc.t7"));
    }
}

bool SceneControl::IsSpecialChar(std::string_view str) {
    // Comparing whole code points lets a mark of several bytes match as one character: U+3002 is
    // three bytes in UTF-8. So "a_b" is refused for its underscore, while "a|b" passes because the
    // vertical bar is not in the table.
    const std::vector<char32_t> characters = CodePoints(str);
    return std::any_of(characters.begin(), characters.end(), [](char32_t c) {
        return std::find(kSpecialChars.begin(), kSpecialChars.end(), c) != kSpecialChars.end();
    });
}

// Two ids are easily swapped here: myID is the new account's own, playerID the referrer's as
// typed, empty if the field was left blank. The device number and name also come from the
// identity; the counters, dates and remaining fields are fixed starting values.
RequestBody SceneControl::RegFormData(const FirstGameData& identity) {
    return {
        {"Version", std::string(Content::VERSION)},
        {"UserID", std::to_string(identity.myID)},
        {"UserName", identity.playerName},
        {"UserPhone", ""},
        {"UserCpuNo", identity.deviceID},
        {"Acti", "1"},
        {"ClickCount", "0"},
        {"BuyCount", "0"},
        {"VIPLevel", "0"},
        {"maxSkyLevel", "0"},
        {"Referee", identity.playerID},
        {"CreateTime", ""},
        {"LastLoginTime", ""},
    };
}

void SceneControl::QuitGame() {
    Engine::Current()->Quit();
}

void SceneControl::ReadAccact() {
    // The built-in statement also serves as the fallback when the web page could not be opened.
    if (options_.privacyUrl.empty() || !OpenWebPage(options_.privacyUrl)) panel_.Show();
}

void AddStartScene(Engine& engine, StartSceneOptions options) {
    // The builder keeps its own copy of the options, but the identity, clock and registrar are
    // only pointed to and must outlive the scene. The start panel is added first because the
    // splash takes it as an argument.
    engine.AddScene(0, [options](Scene& scene) {
        auto& startPanel = scene.Add<SceneControl>(options);
        auto& splash = scene.Add<AutoClosePanel>(startPanel);
        scene.OnStart([&splash] { splash.Show(); });
    });
}

}  // namespace dt
