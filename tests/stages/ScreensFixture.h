#pragma once
// The screens of the stages on the real window, off screen, over a started game with the packed
// enemy templates. The battle is a stand-in that records each fight handed to it and hides the
// screen that started it, as the battle screen does.

#include <QQuickItem>

#include <fstream>

#include "StagesFixture.h"
#include "records/Catalogue.h"
#include "stages/StageScreens.h"
#include "support/GameDriver.h"

namespace dt::testing {

class RecordingBattle : public BattleEntry {
public:
    void Begin(Screen& from, Widget mapEnemy) override {
        from.Hide();
        this->from = &from;
        if (mapEnemy.Valid()) enemy = mapEnemy;
        ++fights;
    }
    Widget& MapEnemy() override { return enemy; }
    void SetRepeatPanel(Screen& sweep) override { repeat = &sweep; }
    // The end of a fight: a victory forgets the stage enemy; either shows the screen again.
    void End(bool won) {
        if (won) enemy = Widget{};
        if (from != nullptr) from->Show();
    }
    Screen* from = nullptr;
    Screen* repeat = nullptr;
    Widget enemy;
    int fights = 0;
};

class RecordingRanking : public LadderRanking {
public:
    void UploadMaxLevel(const RequestBody& summary) override { uploads.push_back(summary); }
    std::vector<RequestBody> uploads;
};

// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): deleted through ::testing::Test
class ScreensFixture : public StagesFixture {
protected:
    ScreensFixture() {
        const Catalogue packed(Catalogue::FolderReader(DT_ASSETS_DIR));
        std::ifstream in(DT_ASSETS_DIR "/enemies.json");
        const auto enemies = nlohmann::json::parse(in);
        for (auto entry = enemies.begin(); entry != enemies.end(); ++entry) {
            const std::string path = "Prefabs/EnemyData/" + entry.key();
            if (const auto text = packed.Read(path)) resources.texts[path] = *text;
        }
        Game();
    }
    StageScreens& Screens() {
        if (!screens_) {
            driver_ = std::make_unique<test::GameDriver>([this](Engine& engine) {
                engine.AddScene(0, [this](Scene& scene) {
                    screens_.emplace(AddStageScreens(scene, Game(), battle, &ranking));
                });
                engine.StartScene(0);
            });
        }
        return *screens_;
    }
    test::GameDriver& Driver() {
        Screens();
        return *driver_;
    }
    // Starts the same folder again. The screens hold the game they were built with and let go of
    // its signals when they end, so they end first; the next use builds them on the new game.
    GameData& Restart() {
        driver_.reset();
        screens_.reset();
        return GameFixture::Restart();
    }
    // Gives the widget of that tag on the screen a name that the driver taps it by.
    void Name(const Screen& screen, const std::string& tag, const std::string& name) {
        const Widget widget = screen.Root().FindByTag(tag);
        ASSERT_TRUE(widget.Valid()) << tag;
        widget.Item()->setObjectName(QString::fromStdString(name));
    }
    void Move(const std::string& slider, float value) {
        QQuickItem* item = Driver().Find(slider);
        ASSERT_NE(item, nullptr);
        item->setProperty("value", value);
        QMetaObject::invokeMethod(item, "moved");
    }
    ~ScreensFixture() override { driver_.reset(); }

    RecordingBattle battle;
    RecordingRanking ranking;

private:
    std::unique_ptr<test::GameDriver> driver_;
    std::optional<StageScreens> screens_;
};

}  // namespace dt::testing
