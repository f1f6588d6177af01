#pragma once
// Drives the real game window off screen, as a player would: it taps, types, waits in game time
// and reads texts by widget name. It refuses to tap what a player could not (hidden, covered by
// another screen or widget, off the canvas), and any QML warning fails the test.
//
// Each driver runs in a fresh data folder whose path holds Chinese characters and a space.

#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"

class QQuickItem;

namespace dt::test {

class GameDriver {
public:
    using Setup = std::function<void(Engine&)>;

    // The game itself, from its first scene.
    GameDriver();
    // An engine with what `setup` adds and starts (tests of the engine's own parts).
    explicit GameDriver(const Setup& setup);
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;
    ~GameDriver();

    Engine& Game() { return *engine_; }
    const std::string& DataFolder() const { return dataFolder_; }

    // Steps the frame loop at 50 frames a second.
    void Wait(float seconds);
    void Frames(int count);

    // Why a player could not tap the widget now, or empty when they could.
    std::string WhyNotTappable(std::string_view name);
    // Taps the widget's centre; one a player could not tap fails the test instead.
    void Tap(std::string_view name);
    // Presses a button as Tap does, but without drawing first or a pointer, for long runs; it
    // trusts the layout as last drawn.
    void Press(std::string_view name);
    // Taps the field, then types the text as an input method commits it.
    void Type(std::string_view name, std::string_view text);
    // An input method's unfinished text (pinyin being composed) in the focused field.
    void Compose(std::string_view preedit);
    void PressKey(int key, int modifiers = 0);
    // Drags a finger from the widget's centre by so many canvas units.
    void Drag(std::string_view name, float dx, float dy);
    // Turns the mouse wheel over the widget; positive notches scroll down.
    void Scroll(std::string_view name, int notches);

    // The text a player reads on the widget (a text, a button's label or a field's content).
    std::string TextOf(std::string_view name);
    bool IsShown(std::string_view name);
    // The widget of that name that a player sees; with several, the one on the top screen.
    QQuickItem* Find(std::string_view name);

    QImage Grab();
    void SavePicture(const std::string& path);
    // The QML warnings so far, which then no longer fail the test (for tests that expect one).
    std::vector<std::string> TakeQmlWarnings() { return std::exchange(warnings_, {}); }

private:
    void Start(const Setup& setup);
    std::string Refusal(std::string_view name);

    std::unique_ptr<QTemporaryDir> folder_;
    std::string dataFolder_;
    std::unique_ptr<Engine> engine_;
    std::vector<std::string> warnings_;
};

}  // namespace dt::test
