/*
 * Loads a screen's QML layout on its first showing, finds items in it by name, and passes showing
 * and hiding down the tree of screens. SetActive records the wanted state, while NotifyShown and
 * NotifyHidden act on it and keep Shown() to one run per showing. A child is loaded into its
 * parent's root item, so the parent has to be loaded first. Screens register with the running
 * engine when constructed and leave it when destroyed.
 */
#include "engine/Screen.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <algorithm>

#include "engine/Engine.h"
#include "engine/QtBridge.h"

namespace dt {

namespace {
Engine& RunningEngine() {
    Engine* engine = Engine::Current();
    if (!engine) throw std::logic_error("a screen needs a running engine");
    return *engine;
}

// Searches depth first and returns the first match, so with duplicate names the earlier branch
// wins. The starting item itself is not tested.
QQuickItem* FindByName(QQuickItem* item, const QString& name) {
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name) return child;
        if (QQuickItem* found = FindByName(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

Screen::Screen(std::string layout, Screen* parent) : layout_(std::move(layout)), parent_(parent) {
    if (parent_) parent_->children_.push_back(this);
    RunningEngine().RememberScreen(this);
}

Screen::~Screen() {
    StopRoutines();
    Engine* engine = Engine::Current();
    if (engine) engine->ForgetScreen(this);
    if (parent_) std::erase(parent_->children_, this);
    // The children's layouts lie inside this one and go with it.
    for (Screen* child : children_) {
        // A child destroyed later then neither reaches for this object nor deletes items that went
        // with this layout.
        child->parent_ = nullptr;
        child->root_ = nullptr;
    }
    // The holder is the QObject parent of root_, so deleting it deletes the layout too; a child
    // screen has no holder and deletes its own root.
    delete (host_ ? host_ : root_);
    if (engine && !parent_ && host_) engine->UpdateCovering();
}

std::string Screen::Name() const {
    return FromQt(QFileInfo(ToQt(layout_)).fileName());
}

bool Screen::IsShown() const {
    return active_ && (!parent_ || parent_->IsShown());
}

// With a hidden parent just the flag changes; the parent's NotifyShown picks the child up later.
void Screen::SetActive(bool shown) {
    if (active_ == shown) return;
    active_ = shown;
    if (shown) {
        if (!parent_ || parent_->IsShown()) {
            if (!parent_ && root_) SetAsLastSibling();
            NotifyShown();
        }
    } else {
        // Read before setFocus(false) below, which would make the answer false.
        const bool hadFocus = root_ && root_->hasActiveFocus();
        if (root_) {
            root_->setVisible(false);
            // Else the parent's focus scope would hand the keys straight back to this screen.
            root_->setFocus(false);
        }
        NotifyHidden();
        // Keys go back to the screen below.
        if (hadFocus && parent_ && parent_->IsShown()) parent_->root_->forceActiveFocus();
    }
    if (!parent_ && Engine::Current()) Engine::Current()->UpdateCovering();
}

void Screen::SetAsLastSibling() {
    Widget(host_ ? host_ : root_).SetAsLastSibling();
    if (!parent_) RunningEngine().UpdateCovering();
}

Widget Screen::Root() const {
    if (!root_) throw std::logic_error("screen " + Name() + " is not loaded yet: it loads when first shown");
    return Widget(root_);
}

QQuickItem* Screen::FindItem(std::string_view name, const char* kind, const char* member) const {
    QQuickItem* item = FindByName(Root().Item(), ToQt(name));
    if (!item) throw std::logic_error("screen " + Name() + " has no widget " + std::string(name));
    if (member && !HasMember(item, member))
        throw std::logic_error("widget " + std::string(name) + " of screen " + Name() + " is not a " + kind);
    return item;
}

Template Screen::FindTemplate(std::string_view name) const {
    const QVariant value = Root().Item()->property(std::string(name).c_str());
    auto* component = value.value<QQmlComponent*>();
    if (!component) throw std::logic_error("screen " + Name() + " has no template " + std::string(name));
    return Template(component, std::string(name));
}

void Screen::Load() {
    Engine& engine = RunningEngine();
    QQmlComponent& component = engine.Component(layout_);
    QQuickItem* under = nullptr;
    if (parent_) {
        under = parent_->root_;
    } else {
        // A root screen sits in a holder of its own, which the engine hides when it is covered.
        host_ = new QQuickItem(&engine.Canvas());
        host_->setProperty("dtHost", true);
        host_->setSize(engine.Canvas().size());
        under = host_;
    }
    // Creation is split in two so that the item has its parent before completeCreate() finishes
    // the bindings and runs Component.onCompleted.
    QObject* made = component.beginCreate(engine.Qml().rootContext());
    root_ = qobject_cast<QQuickItem*>(made);
    if (!root_) {
        delete made;
        throw std::runtime_error("layout " + layout_ + " has no visual root");
    }
    root_->setParent(under);
    root_->setParentItem(under);
    component.completeCreate();
    // Inside the holder the layout's z would not order it against other root screens, so the
    // holder takes it over.
    if (host_) host_->setZ(root_->z());
    if (root_->size().isEmpty()) root_->setSize(under->size());
    ConnectSignal(root_, "back", [this] { Back(); });
    Created();
}

void Screen::NotifyShown() {
    // Created() may show this screen's children, which then run their own Shown() at once.
    if (creating_) return;
    if (!root_) {
        creating_ = true;
        try {
            Load();
        } catch (...) {
            creating_ = false;
            throw;
        }
        creating_ = false;
    }
    // Created() may have hidden the screen again, and shownNow_ stops a second Shown() within one
    // showing.
    if (!active_ || shownNow_) return;
    shownNow_ = true;
    root_->setVisible(true);
    // A newly shown screen takes the keys (Escape, back), unless one of its fields holds them.
    if (!root_->hasActiveFocus()) root_->forceActiveFocus();
    Shown();
    // Walks a copy, because a child screen constructed inside a Shown() is appended to children_.
    for (Screen* child : std::vector<Screen*>(children_))
        if (child->active_ && child->IsShown()) child->NotifyShown();
}

// Leaves active_ alone throughout the subtree: a child that was active when its parent hid gets
// Shown() again when the parent returns.
void Screen::NotifyHidden() {
    shownNow_ = false;
    for (Screen* child : children_)
        child->NotifyHidden();
}

void Screen::RunUpdate(float dt) {
    Update(dt);
}

}  // namespace dt
