/*
 * Implements the widget handles by reading and writing properties, signals and functions of Qt
 * Quick items by name, so a layout part must offer the names used here. Widget methods reach their
 * item through Checked(), which turns an empty handle into an exception. What a handle must
 * remember (its own active flag, its tag, the unconverted text) is stored as a dynamic property on
 * the item, so all copies of a handle agree. Pictures and removal go through the current Engine,
 * and copies made by Template are owned by the widget they are placed under.
 */
#include "engine/Widgets.h"

#include <QColor>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantMap>
#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/PictureStore.h"
#include "engine/QtBridge.h"

namespace dt {

namespace {
// Widgets of a layout are its visual items; repeaters and the like make no drawing of their own.
QList<QQuickItem*> Children(QQuickItem* item) {
    return item->childItems();
}

// Depth first: a child is tested before its descendants, and its whole subtree before the next
// sibling. With children A (holding an X) and a second X, the X inside A is found. The starting
// item itself is not tested.
QQuickItem* FindBelow(QQuickItem* item, const std::function<bool(QQuickItem*)>& match) {
    for (QQuickItem* child : Children(item)) {
        if (match(child)) return child;
        if (QQuickItem* found = FindBelow(child, match)) return found;
    }
    return nullptr;
}

// A signal that cannot be connected throws at once and names the widget, so a wrong layout part
// shows up while the screen is being set up and not as a control that does nothing.
void Connect(QQuickItem* item, const char* signal, std::function<void()> handler) {
    if (!ConnectSignal(item, signal, std::move(handler)))
        throw std::logic_error("widget " + FromQt(item->objectName()) + " has no signal " + signal);
}

// A property that is missing or not a number reads as 0, without an error.
float Real(QQuickItem* item, const char* property) {
    return item->property(property).toFloat();
}
}  // namespace

QQuickItem* Widget::Checked() const {
    // Only a null pointer is caught. A handle kept after its widget was deleted still passes, so
    // callers must not outlive the widget.
    if (!item_) throw std::logic_error("an empty widget handle was used");
    return item_;
}

std::string Widget::Name() const {
    return FromQt(Checked()->objectName());
}

void Widget::SetActive(bool shown) {
    QQuickItem* item = Checked();
    // Qt tells only whether an item is drawn, so the own flag is kept beside it.
    item->setProperty("dtActive", shown);
    item->setVisible(shown);
}

bool Widget::IsActive() const {
    QQuickItem* item = Checked();
    const QVariant own = item->property("dtActive");
    if (own.isValid()) return own.toBool();
    // SetActive() was not called yet, so only Qt's answer is left. Under a hidden parent Qt
    // reports every child as not visible, which says nothing about the child's own flag; it then
    // counts as active.
    QQuickItem* parent = item->parentItem();
    return !parent || parent->isVisible() ? item->isVisible() : true;
}

bool Widget::IsShown() const {
    return Checked()->isVisible();
}

std::string Widget::Tag() const {
    return FromQt(Checked()->property("dtTag").toString());
}

void Widget::SetTag(std::string_view tag) {
    Checked()->setProperty("dtTag", ToQt(tag));
}

bool Widget::Interactable() const {
    return Checked()->isEnabled();
}

void Widget::SetInteractable(bool on) {
    Checked()->setEnabled(on);
}

float Widget::X() const {
    return static_cast<float>(Checked()->x());
}
float Widget::Y() const {
    return static_cast<float>(Checked()->y());
}
void Widget::SetPosition(float x, float y) {
    Checked()->setPosition(QPointF(x, y));
}
float Widget::Width() const {
    return static_cast<float>(Checked()->width());
}
float Widget::Height() const {
    return static_cast<float>(Checked()->height());
}
float Widget::Opacity() const {
    return static_cast<float>(Checked()->opacity());
}
void Widget::SetOpacity(float opacity) {
    Checked()->setOpacity(opacity);
}
float Widget::Scale() const {
    return static_cast<float>(Checked()->scale());
}
void Widget::SetScale(float scale) {
    Checked()->setScale(scale);
}

int Widget::ChildCount() const {
    return static_cast<int>(Children(Checked()).size());
}

Widget Widget::Child(int index) const {
    const auto children = Children(Checked());
    if (index < 0 || index >= children.size())
        throw std::out_of_range("widget " + Name() + " has no child " + std::to_string(index));
    return Widget(children[index]);
}

Widget Widget::Parent() const {
    // A widget without a visual parent gives an empty handle; test Valid() before using it.
    return Widget(Checked()->parentItem());
}

Widget Widget::Find(std::string_view name) const {
    const QString wanted = ToQt(name);
    return Widget(FindBelow(Checked(), [&](QQuickItem* item) { return item->objectName() == wanted; }));
}

Widget Widget::FindByTag(std::string_view tag) const {
    const QString wanted = ToQt(tag);
    return Widget(FindBelow(Checked(), [&](QQuickItem* item) { return item->property("dtTag") == wanted; }));
}

void Widget::SetAsLastSibling() {
    QQuickItem* item = Checked();
    if (QQuickItem* parent = item->parentItem()) {
        const auto siblings = parent->childItems();
        // The item is in its parent's list, so the list is not empty. Qt refuses to stack an item
        // against itself, hence the check. Restacking also changes the indices that Child() takes.
        if (siblings.last() != item) item->stackAfter(siblings.last());
    }
}

void Widget::SetAsFirstSibling() {
    QQuickItem* item = Checked();
    if (QQuickItem* parent = item->parentItem()) {
        const auto siblings = parent->childItems();
        if (siblings.first() != item) item->stackBefore(siblings.first());
    }
}

void Widget::Destroy() {
    // Without an engine nothing happens, and even an empty handle does not throw, since Checked()
    // is not reached.
    if (Engine* engine = Engine::Current()) engine->RemoveAtFrameEnd(Checked());
}

namespace {
// The theme's tones for colour names, for a text of the given colour: a dark text stands on a
// paper card, a light one on the night. Empty without a stage to hold the theme.
TagTones ThemeTagTones(const QColor& textColour) {
    Engine* engine = Engine::Current();
    auto* view = engine ? qobject_cast<QQuickView*>(&engine->Window()) : nullptr;
    QObject* theme =
        view && view->rootObject() ? view->rootObject()->property("theme").value<QObject*>() : nullptr;
    if (!theme) return {};
    // Lightness runs from 0 to 1: #202020 has about 0.13 and takes the paper tones, #e0e0e0 about
    // 0.88 and takes the night tones.
    const bool onPaper = textColour.lightnessF() < 0.5;
    const QVariantMap map = theme->property(onPaper ? "tagTonesOnPaper" : "tagTonesOnNight").toMap();
    TagTones tones;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The theme may give a tone as a colour or as a string such as "#aa3300"; a string that is
        // no colour becomes an invalid QColor and is left out below.
        const QColor tone = it.value().typeId() == QMetaType::QColor ? it.value().value<QColor>()
                                                                     : QColor(it.value().toString());
        if (tone.isValid()) tones.emplace(FromQt(it.key()), FromQt(tone.name()));
    }
    return tones;
}
}  // namespace

void Text::Set(std::string_view text) {
    QQuickItem* item = Checked();
    // Styled text draws the colour markup and nothing else that a text could smuggle in.
    constexpr int kStyledText = 4;
    // The format goes in before the text, so the new markup is not read under the previous format.
    item->setProperty("textFormat", kStyledText);
    // The "text" property will hold escaped markup, so the original is kept here for Get().
    item->setProperty("dtSource", ToQt(text));
    // The theme is looked up only when a colour tag occurs. The tones depend on the widget's
    // colour at this moment; after a change of colour or theme the text must be set again.
    const bool named = text.find("<color=") != std::string_view::npos;
    const TagTones tones = named ? ThemeTagTones(item->property("color").value<QColor>()) : TagTones{};
    // Text without tags is converted too, because the conversion also escapes characters such as
    // "<".
    item->setProperty("text", ToQt(ColorTagsToMarkup(text, tones)));
}

std::string Text::Get() const {
    const QVariant source = Checked()->property("dtSource");
    // A text that was never Set() still has only what its layout gave it.
    return FromQt(source.isValid() ? source.toString() : item_->property("text").toString());
}

namespace {
// The packed file of a picture path: "icons/sword" is assets/icons/sword.svg.
std::string PictureFile(std::string_view path) {
    std::string file = "assets/" + std::string(path);
    // Any dot in the path, even in a folder name, counts as an extension: "icons/sword.png" stays
    // as it is, "icons/sword" gets ".svg".
    if (file.find('.') == std::string::npos) file += ".svg";
    return file;
}
}  // namespace

QSize PackedPictureSize(std::string_view path) {
    // QImageReader takes a ":/" file path, while the QML source property takes a "qrc:/" URL; both
    // lead to the same packed file.
    return QImageReader(ToQt(":/" + PictureFile(path))).size();
}

void Image::SetSource(std::string_view path) {
    Checked()->setProperty("source", QUrl(ToQt("qrc:/" + PictureFile(path))));
}

QSize Image::DrawnSize() const {
    QQuickItem* item = Checked();
    // The size the widget asks its pictures to be drawn at, in the window's device pixels.
    QSize size = item->property("drawnSize").toSize();
    // With a pixel ratio of 1.5, a drawn size of 48x48 becomes 72x72. Outside a window a valid
    // size is returned unscaled.
    if (size.isValid() && item->window()) size *= item->window()->effectiveDevicePixelRatio();
    return size;
}

void Image::DrawAhead(const std::vector<std::string>& paths) const {
    const QSize size = DrawnSize();
    if (!size.isValid()) throw std::logic_error("image " + Name() + " has no drawn size");
    // An engine must be current here. File and size are formed as in Hurry(), so both name a
    // picture to the store in the same way.
    PictureStore& store = Engine::Current()->Pictures();
    for (const std::string& path : paths)
        store.DrawAhead(ToQt(":/" + PictureFile(path)), size);
}

void Image::Hurry(const std::vector<std::string>& paths) const {
    const QSize size = DrawnSize();
    // Not in a window yet: it asks for no picture, so nothing waits.
    if (!size.isValid()) return;
    PictureStore& store = Engine::Current()->Pictures();
    for (const std::string& path : paths)
        store.Hurry(ToQt(":/" + PictureFile(path)), size);
}

std::string Image::Source() const {
    // Returns the full URL, not the path that was set: "icons/sword" comes back as
    // "qrc:/assets/icons/sword.svg", which SetSource() does not take.
    return FromQt(Checked()->property("source").toUrl().toString());
}

void Button::OnClick(std::function<void()> handler) const {
    Connect(Checked(), "clicked", std::move(handler));
}

std::string Button::Label() const {
    return FromQt(Checked()->property("text").toString());
}

void Button::SetLabel(std::string_view label) {
    Checked()->setProperty("text", ToQt(label));
}

bool Toggle::IsOn() const {
    return Checked()->property("checked").toBool();
}

void Toggle::SetOn(bool on) {
    Checked()->setProperty("checked", on);
}

void Toggle::OnChanged(std::function<void(bool)> handler) const {
    QQuickItem* item = Checked();
    // The item is captured, not the handle, which may be a temporary that is gone when the signal
    // fires. The new state is read from the item at that time.
    Connect(item, "checkedChanged", [item, handler] { handler(item->property("checked").toBool()); });
}

void Slider::SetRange(float minimum, float maximum) {
    QQuickItem* item = Checked();
    item->setProperty("from", minimum);
    // A reversed range collapses to its minimum: 5 and 2 give 5 to 5.
    item->setProperty("to", std::max(minimum, maximum));
}

float Slider::Value() const {
    return Real(Checked(), "value");
}

void Slider::SetValue(float value) {
    Checked()->setProperty("value", value);
}

void Slider::OnChanged(std::function<void(float)> handler) const {
    QQuickItem* item = Checked();
    Connect(item, "moved", [item, handler] { handler(Real(item, "value")); });
}

void Bar::SetRange(float minimum, float maximum) {
    QQuickItem* item = Checked();
    item->setProperty("minimum", minimum);
    item->setProperty("maximum", std::max(minimum, maximum));
    // Must come last, as SetValue() reads the new limits back from the item: a value of 80 becomes
    // 50 when the range shrinks to 0 to 50.
    SetValue(Value());
}

float Bar::Minimum() const {
    return Real(Checked(), "minimum");
}

float Bar::Maximum() const {
    return Real(Checked(), "maximum");
}

void Bar::SetValue(float value) {
    // std::clamp needs a minimum no greater than the maximum. SetRange() ensures that; limits
    // written in a layout must keep to it as well.
    Checked()->setProperty("barValue", std::clamp(value, Minimum(), Maximum()));
}

float Bar::Value() const {
    return Real(Checked(), "barValue");
}

std::string InputField::Get() const {
    return FromQt(Checked()->property("text").toString());
}

void InputField::Set(std::string_view text) {
    Checked()->setProperty("text", ToQt(text));
}

void InputField::OnSubmit(std::function<void(const std::string&)> handler) const {
    QQuickItem* item = Checked();
    Connect(item, "accepted", [item, handler] { handler(FromQt(item->property("text").toString())); });
}

Widget Template::Instantiate(Widget parent) const {
    if (!component_) throw std::logic_error("an empty template was used");
    QQuickItem* under = parent.Item();
    if (!under) throw std::logic_error("template " + name_ + " was instantiated under an empty widget");
    // The copy sees the same QML context as its new parent; the component's own context serves
    // where the parent has none.
    QQmlContext* context = QQmlEngine::contextForObject(under);
    QObject* made = component_->beginCreate(context ? context : component_->creationContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        // The object has no owner yet, so it is deleted here; deleting null, when creation failed,
        // does nothing.
        delete made;
        throw std::runtime_error("template " + name_ +
                                 " is not a widget: " + FromQt(component_->errorString()));
    }
    const QString own = item->objectName();
    item->setObjectName((own.isEmpty() ? ToQt(name_) : own) + QStringLiteral("(Clone)"));
    // The visual parent makes the copy drawn and counted among the children; the QObject parent
    // makes it deleted together with that widget.
    item->setParentItem(under);
    item->setParent(under);
    // Creation is completed only now, so bindings and completion handlers in the part already find
    // its name and parent in place.
    component_->completeCreate();
    return Widget(item);
}

QQuickItem* Grid::Content() const {
    // Cells live in an inner item, so Count() and Cell() work on that and not on the grid's own
    // children.
    auto* content = Checked()->property("cells").value<QQuickItem*>();
    if (!content) throw std::logic_error("grid " + Name() + " has no cells");
    return content;
}

Widget Grid::Add(const Template& cell) const {
    Widget added = cell.Instantiate(Widget(Content()));
    return added;
}

void Grid::Clear() const {
    // Removal waits for the frame's end: after clearing 3 cells and adding 2, Count() gives 5
    // until then, and Cell(0) is still an old one.
    for (QQuickItem* child : Content()->childItems())
        Widget(child).Destroy();
    // The mark is dropped at once, so it does not point to a cell that is about to be deleted.
    Checked()->setProperty("selected", QVariant::fromValue<QQuickItem*>(nullptr));
}

int Grid::Count() const {
    return static_cast<int>(Content()->childItems().size());
}

Widget Grid::Cell(int index) const {
    return Widget(Content()).Child(index);
}

void Grid::Select(Widget cell) const {
    // An empty handle clears the mark.
    Checked()->setProperty("selected", QVariant::fromValue<QQuickItem*>(cell.Item()));
}

void Grid::SetEmptyText(std::string_view text) const {
    Checked()->setProperty("emptyText", ToQt(text));
}

void Grid::ScrollToTop() const {
    QMetaObject::invokeMethod(Checked(), "scrollToTop");
}

void Grid::Reserve(int cells) const {
    Checked()->setProperty("reserved", cells);
}

int Grid::CellsInView() const {
    // QML functions return a QVariant, so the result must be received as one. If the call fails it
    // stays invalid and reads as 0.
    QVariant count;
    QMetaObject::invokeMethod(Checked(), "cellsInView", Q_RETURN_ARG(QVariant, count));
    return count.toInt();
}

}  // namespace dt
