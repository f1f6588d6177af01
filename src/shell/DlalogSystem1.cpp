/*
 * Plays the story as a chain of short routines, one for each line, with taps deciding when the
 * next one starts. Created picks the path: with a save present it goes straight to loading,
 * otherwise it prepares the pictures and Shown builds the lines and types the first. index_ names
 * the line being typed and moves on only when that line is complete, so between lines it names the
 * next one. The last tap and Back both end in Finish, which swaps the dialogue for the loading
 * bar.
 */
#include "shell/DlalogSystem1.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "records/FileUtils.h"
#include "shell/LocalizationManager.h"
#include "shell/SceneLoading.h"

namespace dt {

namespace {
// Lines that the player speaks begin with the name.
constexpr bool kSpokenByPlayer[27] = {true,  false, true,  false, true, false, true, false, true,
                                      false, true,  false, false, true, true,  true, false, true,
                                      false, false, true,  false, true, false, true, false, true};

// Where each character of a UTF-8 text ends, in bytes.
}  // namespace

DlalogSystem1::DlalogSystem1(const FirstGameData& identity, Random& random)
    : Screen("shell/DlalogSystem1"), identity_(identity), random_(random) {}

// Line n reads the key numbered n + 1: n = 0 gives l.d.t1 with the name in front, n = 26 gives
// l.d.t27. The keys 28 to 30 are the markers that SetTextUI looks for.
std::vector<std::string> DlalogSystem1::StoryLines(const std::string& name) {
    std::vector<std::string> lines;
    for (int n = 0; n < 27; ++n)
        lines.push_back(
            fmt::format("{}{}", kSpokenByPlayer[n] ? name : "", Tr(fmt::format("l.d.t{}", n + 1))));
    return lines;
}

void DlalogSystem1::Created() {
    showText_ = Find<Text>("showText");
    leftImage_ = Find<Image>("leftImage");
    rightImage_ = Find<Image>("rightImage");
    player_ = Find<Image>("player");
    dlalogPanel_ = Find("dlalogPanel");
    dpanel_ = Find("dpanel");
    s2_ = Find("s2");
    s3_ = Find("s3");
    s4_ = Find("s4");
    imageObj_ = Find("imageObj");
    objProcessBar_ = Find<Bar>("objProcessBar");
    processTxt_ = Find<Text>("processTxt");
    Find<Button>("dlalogPanel").OnClick([this] { OnClickShowNext(); });
    Find<Button>("skipBtn").OnClick([this] { Back(); });

    returning_ = !FileUtils::IsNewGameAt(Engine::Current()->DataFolder());
    if (returning_) {
        const char* faces[] = {face01, face02, face03, face04};
        player_.SetSource(faces[random_.Range(0, 4)]);
        player_.Show();
        dpanel_.Hide();
        imageObj_.Show();
        StartRoutine(StartLoading(objProcessBar_, processTxt_));
        return;
    }
    textFinished_ = true;
    index_ = 0;
    leftImage_.SetSource(face01);
    rightImage_.SetSource(face02);
    textList_.clear();
    // A copy, because SetTextUI cuts this many bytes off the spoken lines: it must be the very
    // name they were built with.
    tname_ = identity_.playerName;
}

void DlalogSystem1::Shown() {
    // A filled list means the story is under way; a second typing routine would advance the same
    // index_.
    if (returning_ || !textList_.empty()) return;
    textList_ = StoryLines(tname_);
    StartRoutine(SetTextUI());
}

Routine DlalogSystem1::SetTextUI() {
    const std::string line = textList_[static_cast<std::size_t>(index_)];
    textFinished_ = false;
    showText_.Set("");
    // An empty name is found in every string, so without the first test each line would count as
    // the hero's.
    if (!tname_.empty() && line.find(tname_) != std::string::npos) {
        leftImage_.Show();
        rightImage_.Hide();
    }
    // The markers name the other speaker: each switches the picture and the portrait, a later
    // match overriding an earlier one. They are looked for after the hero's own name, which the
    // player typed and which may well be 小花.
    const std::string_view said =
        kSpokenByPlayer[index_] ? std::string_view(line).substr(tname_.size()) : line;
    struct Marker {
        const char* key;
        const char* face;
    };
    for (const Marker marker :
         {Marker{"l.d.t28", face02}, Marker{"l.d.t29", face03}, Marker{"l.d.t30", face04}}) {
        const std::string text = Tr(marker.key);
        // An empty marker text would likewise match every line.
        if (text.empty() || said.find(text) == std::string_view::npos) continue;
        // The faces are compared as pointers, which works because the markers hold these same
        // constants.
        if (marker.face == face02 && !s2_.IsActive()) s2_.Show();
        if (marker.face == face03 && !s3_.IsActive()) s3_.Show();
        if (marker.face == face04 && !s4_.IsActive()) {
            s4_.Show();
            s2_.Hide();
        }
        leftImage_.Hide();
        rightImage_.SetSource(marker.face);
        rightImage_.Show();
    }
    // The cuts fall on character ends, so no character is split. Three characters of 3 bytes end
    // at 3, 6 and 9: the loop shows 3 and then 6 bytes, and the full line follows below.
    const std::vector<std::size_t> ends = CharacterEnds(line);
    for (std::size_t letter = 0; !cacelTyping_ && letter + 1 < ends.size(); ++letter) {
        showText_.Set(line.substr(0, ends[letter]));
        co_await Seconds{textSpeed};
    }
    showText_.Set(line);
    textFinished_ = true;
    // Left set, this would cut the next line short and keep OnClickShowNext from starting it.
    cacelTyping_ = false;
    ++index_;
}

void DlalogSystem1::OnClickShowNext() {
    if (index_ == static_cast<int>(textList_.size())) {
        Finish();
    } else if (!textFinished_) {
        // The typing reads the flag after each wait: one tap finishes the line at the next step.
        cacelTyping_ = !cacelTyping_;
    } else if (!cacelTyping_) {
        StartRoutine(SetTextUI());
    }
}

void DlalogSystem1::Back() {
    // An active imageObj_ means loading has begun; Finish would start it again.
    if (returning_ || imageObj_.IsActive()) return;
    Finish();
}

void DlalogSystem1::Finish() {
    // Stopped first, so that a line still typing cannot advance index_ after the reset, and so
    // that the loading routine started below is not stopped too.
    StopRoutines();
    dlalogPanel_.Hide();
    index_ = 0;
    textList_.clear();
    s3_.Hide();
    s4_.Hide();
    imageObj_.Show();
    StartRoutine(StartLoading(objProcessBar_, processTxt_));
}

void AddStoryScene(Engine& engine, const FirstGameData& identity, Random& random) {
    // The scene is built later from these references, so both objects must outlive the engine's
    // use of it.
    engine.AddScene(1, [&identity, &random](Scene& scene) {
        auto& story = scene.Add<DlalogSystem1>(identity, random);
        scene.OnStart([&story] { story.Show(); });
    });
}

}  // namespace dt
