#pragma once
// Drives the real game window off screen, as a player would: it taps, types, waits in game time
// and reads texts by widget name. It refuses to tap what a player could not (hidden, covered by
// another screen or widget, off the canvas) and reports it through Fail(), which throws unless a
// subclass says otherwise; the QML warnings are collected.
//
// Unless told a folder, each driver runs in a fresh data folder whose path holds Chinese
// characters and a space, removed at the end.
//
// A widget is named by its object name, or by a path for the widgets that a screen makes from a
// template: "enemies/2" is the third shown child of "enemies" (of a grid, its third cell),
// "road/stage7" the widget tagged or named "stage7" within "road", and "enemies/2/enemyTitle" a
// named part of that child.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "engine/Engine.h"

class QQuickItem;

namespace dt::test {

class Driver {
public:
    using Setup = std::function<void(Engine&)>;

    // What a frame passes on to, besides the engine: the tools move their clock with it.
    using FrameHook = std::function<void(float seconds)>;

    struct Options {
        // Empty: a fresh folder of its own.
        std::string dataFolder;
        GameOptions game;
        FrameHook onFrame;
        // The game time of a frame: the game's 50 frames a second, or longer frames for long runs
        // (the rules count time by the length of each frame).
        float frameSeconds = 0.02f;
    };

    // The game itself, from its first scene.
    explicit Driver(Options options);
    // An engine with what `setup` adds and starts (tests of the engine's own parts).
    explicit Driver(const Setup& setup);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    virtual ~Driver();

    Engine& Game() { return *engine_; }
    const std::string& DataFolder() const { return dataFolder_; }

    // Steps the frame loop, at 50 frames a second unless told otherwise.
    void Wait(float seconds);
    void Frames(int count);
    // Game time stepped so far.
    double Seconds() const { return seconds_; }

    // Why a player could not tap the widget now, or empty when they could.
    std::string WhyNotTappable(std::string_view name);
    // As WhyNotTappable, but judged by the layout as last drawn, as Press does.
    std::string WhyNotPressable(std::string_view name) { return Refusal(name); }
    // Taps the widget's centre; one a player could not tap fails the test instead.
    void Tap(std::string_view name);
    // As Tap, but judged by the layout as last drawn: for long runs that have just drawn.
    void TapAsDrawn(std::string_view name);
    // Presses a button as Tap does, but without drawing first or a pointer, for long runs; it
    // trusts the layout as last drawn.
    void Press(std::string_view name);
    // Every shown button (and other item that takes taps, a slider too) that a player could press
    // now, as last laid out: in view, on the canvas and not covered. For long runs that tap at
    // random.
    std::vector<QQuickItem*> PressableItems();
    // Presses one of those: a button as Press does, anything else by a tap at its centre.
    void PressItem(QQuickItem* item);
    // Taps the field, then types the text as an input method commits it.
    void Type(std::string_view name, std::string_view text);
    // An input method's unfinished text (pinyin being composed) in the focused field.
    void Compose(std::string_view preedit);
    void PressKey(int key, int modifiers = 0);
    // Drags a finger from the widget's centre by so many canvas units.
    void Drag(std::string_view name, float dx, float dy);
    // As Drag, but judged by the layout as last drawn, as TapAsDrawn is.
    void DragAsDrawn(std::string_view name, float dx, float dy);
    // Turns the mouse wheel over the widget; positive notches scroll down.
    void Scroll(std::string_view name, int notches);

    // The text a player reads on the widget (a text, a button's label or a field's content).
    std::string TextOf(std::string_view name);
    bool IsShown(std::string_view name);
    // How many shown widgets the named one holds directly: the places that a path may name. A
    // grid still building the cells below its view is first let finish, a frame at a time, as a
    // player's look down the whole list would.
    int ShownParts(std::string_view name);
    // The widget of that name that a player sees; with several, the one on the top screen.
    QQuickItem* Find(std::string_view name);
    // Where that widget lies on the canvas, in canvas units; fails when it is not shown.
    QRectF Bounds(std::string_view name);

    // Hides the window (false) so that frames draw nothing, or shows it again; Grab() and the
    // taps still lay out and draw a hidden window when they need to. Long runs draw only then.
    // A hidden window asks for no pictures: one that a widget changes to meanwhile is drawn
    // once the window shows again, and Grab() leaves it out. It is small too (Grab() gives a
    // small picture); shown again, it takes back its size.
    void SetDrawing(bool drawing);

    QImage Grab();
    void SavePicture(const std::string& path);
    // The QML warnings so far, which then no longer count against the run.
    std::vector<std::string> TakeQmlWarnings() { return std::exchange(warnings_, {}); }

protected:
    // A tap, a text or a button that a player could not use.
    virtual void Fail(const std::string& why);
    // Ends the engine first, so that what it warns of on the way out is collected too.
    void Stop();

private:
    void Start(const std::string& dataFolder, const Setup& setup);
    std::string Refusal(std::string_view name);
    // A tap or a drag of a widget that a player could use, as the refusal given tells.
    void TapChecked(std::string_view name, const std::string& refusal);
    void DragChecked(std::string_view name, float dx, float dy, const std::string& refusal);
    // Every widget that the name or path stands for, shown or not.
    std::vector<QQuickItem*> Named(std::string_view name);

    class NameIndex;

    std::unique_ptr<QTemporaryDir> folder_;
    std::string dataFolder_;
    std::unique_ptr<Engine> engine_;
    // The widgets below the canvas by name; made at the first look.
    std::unique_ptr<NameIndex> names_;
    std::vector<std::string> warnings_;
    // The size of a hidden window, and the size it had when shown.
    static constexpr QSize kHiddenSize{320, 180};
    QSize shownSize_;
    FrameHook onFrame_;
    float frameSeconds_ = 0.02f;
    double seconds_ = 0;
};

// What Fail() throws by default.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace dt::test
