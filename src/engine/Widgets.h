#pragma once
// Handles to the widgets of a screen's layout, found by name. A handle is small and copied
// freely; it refers to a widget that its screen owns, and is valid while that widget lives.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QQuickItem;
class QQmlComponent;
class QSize;

namespace dt {

class Widget {
public:
    // What Screen::Find names the kind in its errors, and the member a layout part of this kind has.
    static constexpr const char* kKind = "widget";
    static constexpr const char* kMember = nullptr;

    Widget() = default;
    explicit Widget(QQuickItem* item) : item_(item) {}

    bool Valid() const { return item_ != nullptr; }
    std::string Name() const;

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void SetActive(bool shown);
    // Its own flag, whatever its parents.
    bool IsActive() const;
    // Shown and every parent shown.
    bool IsShown() const;

    // A text that the code sets and finds widgets by.
    std::string Tag() const;
    void SetTag(std::string_view tag);
    bool Interactable() const;
    void SetInteractable(bool on);

    // Position of the top-left corner in the parent, in canvas units (y down), and size.
    float X() const;
    float Y() const;
    void SetPosition(float x, float y);
    float Width() const;
    float Height() const;
    float Opacity() const;
    void SetOpacity(float opacity);
    float Scale() const;
    void SetScale(float scale);

    // Children in drawing order: the last is drawn on top.
    int ChildCount() const;
    Widget Child(int index) const;
    Widget Parent() const;
    // A descendant by name, or an invalid handle.
    Widget Find(std::string_view name) const;
    // The first descendant carrying this tag, or an invalid handle.
    Widget FindByTag(std::string_view tag) const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Removed at the end of the frame; until then it counts among its parent's children.
    void Destroy();

    QQuickItem* Item() const { return item_; }
    bool operator==(const Widget& other) const { return item_ == other.item_; }

protected:
    QQuickItem* Checked() const;
    QQuickItem* item_ = nullptr;
};

// A text; <color=...>...</color> tags in it colour their part, and everything else shows as typed.
class Text : public Widget {
public:
    static constexpr const char* kKind = "text";
    static constexpr const char* kMember = "text";
    using Widget::Widget;
    void Set(std::string_view text);
    // The text as set, tags included.
    std::string Get() const;
};

// The own size of the packed picture at `path`, named as an Image takes it; an empty size when
// the path holds no picture.
QSize PackedPictureSize(std::string_view path);

// A picture from the packed resources, by path ("icons/sword" is the SVG icons/sword.svg).
class Image : public Widget {
public:
    static constexpr const char* kKind = "image";
    static constexpr const char* kMember = "source";
    using Widget::Widget;
    void SetSource(std::string_view path);
    std::string Source() const;
    // Draws these pictures (paths as SetSource takes them) on worker threads at the size this
    // widget draws its own, so that a widget of that size finds them drawn when it shows one.
    void DrawAhead(const std::vector<std::string>& paths) const;
    // Those of these pictures still queued to be drawn ahead at this widget's size are drawn
    // before the rest of the queue: a screen about to show them has the workers draw them while
    // it builds, instead of drawing each itself as it comes to it.
    void Hurry(const std::vector<std::string>& paths) const;

private:
    QSize DrawnSize() const;
};

class Button : public Widget {
public:
    static constexpr const char* kKind = "button";
    static constexpr const char* kMember = "clicked";
    using Widget::Widget;
    // Adds a handler; all run, in the order added, when the button is pressed.
    void OnClick(std::function<void()> handler) const;
    std::string Label() const;
    void SetLabel(std::string_view label);
};

class Toggle : public Widget {
public:
    static constexpr const char* kKind = "toggle";
    static constexpr const char* kMember = "checked";
    using Widget::Widget;
    bool IsOn() const;
    void SetOn(bool on);
    // Runs on every change, by a tap or by SetOn.
    void OnChanged(std::function<void(bool)> handler) const;
};

class Slider : public Widget {
public:
    static constexpr const char* kKind = "slider";
    static constexpr const char* kMember = "moved";
    using Widget::Widget;
    // The knob's first and last positions.
    void SetRange(float minimum, float maximum);
    float Value() const;
    void SetValue(float value);
    // Runs when the player moves the knob.
    void OnChanged(std::function<void(float)> handler) const;
};

// A value between a minimum and a maximum, shown as a filled bar; the value is kept within them.
class Bar : public Widget {
public:
    static constexpr const char* kKind = "bar";
    static constexpr const char* kMember = "barValue";
    using Widget::Widget;
    void SetRange(float minimum, float maximum);
    float Minimum() const;
    float Maximum() const;
    void SetValue(float value);
    float Value() const;
};

class InputField : public Widget {
public:
    static constexpr const char* kKind = "input field";
    static constexpr const char* kMember = "accepted";
    using Widget::Widget;
    std::string Get() const;
    void Set(std::string_view text);
    // Enter pressed (never while a Chinese input method is still composing).
    void OnSubmit(std::function<void(const std::string&)> handler) const;
};

// A copy-maker: a layout part instantiated under a parent widget. Each copy is named after the
// part's own object name, or the template's where the part has none, with "(Clone)" appended.
class Template {
public:
    Template() = default;
    Template(QQmlComponent* component, std::string name) : component_(component), name_(std::move(name)) {}
    bool Valid() const { return component_ != nullptr; }
    const std::string& Name() const { return name_; }
    Widget Instantiate(Widget parent) const;

private:
    QQmlComponent* component_ = nullptr;
    std::string name_;
};

// A scrolling grid of cells (wheel and drag), filled from a template. A chosen cell is marked;
// an empty grid shows why it is empty.
class Grid : public Widget {
public:
    static constexpr const char* kKind = "grid";
    static constexpr const char* kMember = "cells";
    using Widget::Widget;
    Widget Add(const Template& cell) const;
    // Every cell goes at the end of the frame.
    void Clear() const;
    int Count() const;
    Widget Cell(int index) const;
    void Select(Widget cell) const;
    void SetEmptyText(std::string_view text) const;
    void ScrollToTop() const;
    // Keeps room for this many cells, built or not: a list whose lower cells are still to be
    // built scrolls as far as the whole list would.
    void Reserve(int cells) const;
    // How many cells, from the first, reach down to the lower edge of the view where it stands;
    // 0 while the grid has no size yet.
    int CellsInView() const;

private:
    QQuickItem* Content() const;
};

// Colours by lower-case colour name, as "#rrggbb".
using TagTones = std::map<std::string, std::string, std::less<>>;

// Turns the colour tags of a game text into the markup the text widgets draw, escaping every
// other character so that names and notices from outside show exactly as typed. A colour name
// found in `tones` is drawn in that tone.
std::string ColorTagsToMarkup(std::string_view text, const TagTones& tones = {});
// The text without its colour tags, as a player reads it.
std::string WithoutColorTags(std::string_view text);

}  // namespace dt
