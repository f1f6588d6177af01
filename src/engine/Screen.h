#pragma once
// Base of every screen. A screen is three files side by side: its layout (a QML file that says how
// it looks), and this class's header and source (what it does). The layout is loaded when the
// screen is first shown; the class finds its widgets by name and holds no coordinate or colour.
//
// Three hooks, all run synchronously on the main thread:
//   Created()     once, right after the layout is loaded (before the first Shown());
//   Shown()       each time the screen goes from hidden to shown, also when a hidden parent shows;
//   Update(dt)    every frame while the screen is shown.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "engine/Widgets.h"

namespace dt {

class Engine;

class Screen : public RoutineOwner {
public:
    // `layout` is the layout's path under src/ without ".qml", e.g. "items/ShopPanel". A child
    // screen is laid inside its parent's layout, and shown only while the parent is.
    explicit Screen(std::string layout, Screen* parent = nullptr);
    ~Screen() override;

    const std::string& Layout() const { return layout_; }
    // The layout's file name, as error messages give it.
    std::string Name() const;

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void SetActive(bool shown);
    bool IsActive() const { return active_; }
    // Active, and every parent shown.
    bool IsShown() const;
    bool IsLoaded() const { return root_ != nullptr; }
    // Draws this screen above its siblings.
    void SetAsLastSibling();

    // The layout's root and any widget of it by name; a name the layout lacks, or a widget of
    // another kind, fails at once with both names.
    Widget Root() const;
    template <typename W = Widget>
    W Find(std::string_view name) const {
        return W(FindItem(name, W::kKind, W::kMember));
    }
    // A template declared in the layout as `property Component name: ...`.
    Template FindTemplate(std::string_view name) const;

protected:
    virtual void Created() {}
    virtual void Shown() {}
    virtual void Update(float /*dt*/) {}
    // Back button, Escape or the back key; hides the screen unless a screen says otherwise.
    virtual void Back() { Hide(); }

private:
    friend class Engine;
    // Finds the item and checks that it has the member that its kind of widget needs.
    QQuickItem* FindItem(std::string_view name, const char* kind, const char* member) const;
    void Load();
    // Runs Shown() on this screen and on its shown children, after a change to shown.
    void NotifyShown();
    void NotifyHidden();
    void RunUpdate(float dt);

    std::string layout_;
    Screen* parent_;
    std::vector<Screen*> children_;
    QQuickItem* host_ = nullptr;  // engine-owned holder of a root screen, hidden when covered
    QQuickItem* root_ = nullptr;
    bool active_ = false;
    bool creating_ = false;
    bool shownNow_ = false;  // Shown() has run since the screen last went hidden
};

}  // namespace dt
