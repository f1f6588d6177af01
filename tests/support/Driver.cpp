#include "support/Driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/Game.h"
#include "engine/Widgets.h"

namespace dt::test {

namespace {
std::vector<std::string>* activeWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;

void CatchQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool fromQml = QString::fromLatin1(context.category).startsWith(QLatin1String("qt.qml")) ||
                         QLatin1String(context.category) == QLatin1String("qml") ||
                         QLatin1String(context.category) == QLatin1String("js") ||
                         message.contains(QLatin1String(".qml:"));
    if (activeWarnings && type != QtDebugMsg && type != QtInfoMsg && fromQml)
        activeWarnings->push_back(message.toStdString());
    if (previousHandler) previousHandler(type, context, message);
}

// One application for the whole test program, off screen and drawn in software.
void EnsureApplication() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    static int argc = 1;
    static char name[] = "dreamtrail-test";
    static char* argv[] = {name, nullptr};
    auto* app = new QGuiApplication(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("dreamtrail"));
    (void)app;  // kept to the end of the process
}

QString Name(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The few properties that the looks by name read on each widget they pass.
enum Known : std::size_t { kTag, kHost, kFull, kCells, kKnownCount };
constexpr std::array<const char*, kKnownCount> kKnownNames{"dtTag", "dtHost", "full", "cells"};
constexpr int kNotLooked = -2;
// Where each of them lies in a type, looked up once a type instead of by name at each read. The
// items of one layout share their property table, which therefore tells their type; the places
// are forgotten with the engine whose layouts they were found in.
std::unordered_map<const uint*, std::array<int, kKnownCount>> knownPlaces;

QVariant Read(const QObject* object, Known property) {
    const QMetaObject* type = object->metaObject();
    const auto [places, added] = knownPlaces.try_emplace(type->d.data);
    if (added) places->second.fill(kNotLooked);
    int& place = places->second[property];
    // A table freed with its layout may be made again in its place for another type.
    if (place == kNotLooked ||
        (place >= 0 && (place >= type->propertyCount() ||
                        std::strcmp(type->property(place).name(), kKnownNames[property]) != 0)))
        place = type->indexOfProperty(kKnownNames[property]);
    if (place >= 0) return type->property(place).read(object);
    // One that code set on an item whose type does not have it.
    if (object->dynamicPropertyNames().isEmpty()) return {};
    return object->property(kKnownNames[property]);
}

// The widgets below `item` named or tagged `part`.
void CollectPart(QQuickItem* item, const QString& part, std::vector<QQuickItem*>& found) {
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == part || Read(child, kTag).toString() == part) found.push_back(child);
        CollectPart(child, part, found);
    }
}

// The shown children of an item; of a grid, its shown cells.
std::vector<QQuickItem*> ShownChildren(QQuickItem* item) {
    if (auto* cells = Read(item, kCells).value<QQuickItem*>()) item = cells;
    std::vector<QQuickItem*> shown;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        if (child->isVisible()) shown.push_back(child);
    return shown;
}

// What a path names below `from`: its first part is a place among the shown children or a name
// or tag within; the rest goes on from each shown widget that the first part found.
std::vector<QQuickItem*> Below(QQuickItem* from, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    std::vector<QQuickItem*> found;
    if (!part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const std::vector<QQuickItem*> shown = ShownChildren(from);
        const std::size_t place = std::stoul(std::string(part));
        if (place < shown.size()) found.push_back(shown[place]);
    } else {
        CollectPart(from, Name(part), found);
    }
    if (slash == std::string_view::npos) return found;
    std::vector<QQuickItem*> further;
    for (QQuickItem* item : found)
        if (item->isVisible())
            for (QQuickItem* below : Below(item, path.substr(slash + 1)))
                further.push_back(below);
    return further;
}

// Where the screen that an item lies in is drawn: first the place of the root screen holder, from
// the bottom; then, for a screen or panel shown within another one (a panel opened from it), its
// place among its siblings, outermost first, so that it ranks above the one it lies in.
std::vector<int> ScreenLevel(QQuickItem* item) {
    std::vector<int> order;
    for (QQuickItem* up = item; up && up->parentItem(); up = up->parentItem()) {
        const bool host = Read(up, kHost).toBool();
        if (!host && !Read(up, kFull).isValid()) continue;
        const auto siblings = up->parentItem()->childItems();
        order.insert(order.begin(),
                     static_cast<int>(up->z() * 10000) + static_cast<int>(siblings.indexOf(up)));
        if (host) return order;
    }
    return {-1};
}

// Of the widgets found, the one that a player sees: with several, the one on the top screen.
QQuickItem* TopShown(std::vector<QQuickItem*> found) {
    std::erase_if(found, [](QQuickItem* item) { return !item->isVisible(); });
    if (found.size() <= 1) return found.empty() ? nullptr : found.front();
    // Each item's screen is looked up once, not at each comparison.
    QQuickItem* top = nullptr;
    std::vector<int> topLevel;
    for (QQuickItem* item : found)
        if (std::vector<int> level = ScreenLevel(item); !top || topLevel < level) {
            top = item;
            topLevel = std::move(level);
        }
    return top;
}

bool Within(QQuickItem* inner, QQuickItem* ancestor) {
    for (QQuickItem* up = inner; up; up = up->parentItem())
        if (up == ancestor) return true;
    return false;
}

// An item's children from the lowest z to the highest, at equal z in the order they were made.
QList<QQuickItem*> ByZ(QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    const auto byZ = [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); };
    // Siblings mostly share one z, and are then in order already: sorting would copy the list.
    if (!std::is_sorted(children.cbegin(), children.cend(), byZ))
        std::stable_sort(children.begin(), children.end(), byZ);
    return children;
}

// The items that take mouse presses in a window, in the order Qt Quick tries them for a press:
// the top-most first. A press goes to the first that holds the point and lies within each of its
// clipping ancestors; one walk of the tree then answers every point, which the long runs ask for
// every button on the screen at each step.
class PressTargets {
public:
    explicit PressTargets(QQuickItem* root) { Walk(root, kNone); }

    // The visible, enabled item that a press at this window point goes to, or null.
    QQuickItem* At(QPointF scenePoint) const {
        for (const Target& target : targets_)
            if (Holds(target.item, scenePoint) && WithinClips(target.clip, scenePoint)) return target.item;
        return nullptr;
    }

private:
    static constexpr int kNone = -1;
    struct Target {
        QQuickItem* item;
        int clip;  // the innermost clipping item around it (itself included), or kNone
    };
    struct Clip {
        QQuickItem* item;
        int outer;
    };

    static bool Holds(QQuickItem* item, QPointF scenePoint) {
        return item->contains(item->mapFromScene(scenePoint));
    }

    bool WithinClips(int clip, QPointF scenePoint) const {
        for (; clip != kNone; clip = clips_[static_cast<std::size_t>(clip)].outer)
            if (!Holds(clips_[static_cast<std::size_t>(clip)].item, scenePoint)) return false;
        return true;
    }

    // An item's subtree: hidden or disabled takes nothing; children above the item itself, the
    // highest z first and, at equal z, the last made first.
    void Walk(QQuickItem* item, int clip) {
        if (!item->isVisible() || !item->isEnabled()) return;
        if (item->clip()) {
            clips_.push_back({item, clip});
            clip = static_cast<int>(clips_.size()) - 1;
        }
        const QList<QQuickItem*> children = ByZ(item);
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            Walk(*child, clip);
        if (item->acceptedMouseButtons() & Qt::LeftButton) targets_.push_back({item, clip});
    }

    std::vector<Target> targets_;
    std::vector<Clip> clips_;
};

// The item that a press at one window point goes to, in the order of PressTargets, but found
// without listing them all: the walk stops at the first, and a clipping item that does not hold
// the point rules out everything below it.
QQuickItem* ItemAt(QQuickItem* item, QPointF scenePoint) {
    if (!item->isVisible() || !item->isEnabled()) return nullptr;
    if (item->clip() && !item->contains(item->mapFromScene(scenePoint))) return nullptr;
    const QList<QQuickItem*> children = ByZ(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* hit = ItemAt(*child, scenePoint)) return hit;
    if ((item->acceptedMouseButtons() & Qt::LeftButton) && item->contains(item->mapFromScene(scenePoint)))
        return item;
    return nullptr;
}

// A widget by its name, or the screen whose ground it is.
std::string Describe(QQuickItem* item) {
    if (!item) return "nothing";
    for (QQuickItem* up = item; up && up->parentItem(); up = up->parentItem()) {
        // Built as Qt texts: g++ 12 at -O3 warns wrongly on a literal added to a std::string.
        if (!up->objectName().isEmpty()) return QStringLiteral("'%1'").arg(up->objectName()).toStdString();
        if (Read(up->parentItem(), kHost).toBool() || Read(up, kFull).isValid()) {
            const QQmlContext* context = qmlContext(up);
            const QString file =
                context ? context->baseUrl().fileName().section(QLatin1Char('.'), 0, 0) : QStringLiteral("?");
            return QStringLiteral("screen %1").arg(file).toStdString();
        }
    }
    return std::string(item->metaObject()->className());
}
}  // namespace

// Every widget below the canvas by its name. A widget is indexed when first seen and watched from
// then on: a widget whose children change is looked through again at the next look (only its new
// children, as the others are watched themselves), a renamed one moves in the index, and a
// destroyed one leaves it. A widget taken out of the tree may stay in the index, so a look keeps
// only what lies below the canvas now; the order of siblings, which moves without a signal, is
// read afresh too.
class Driver::NameIndex {
public:
    explicit NameIndex(QQuickItem& canvas) : canvas_(canvas) {
        Watch(&canvas_);
        changed_.insert(&canvas_);
    }
    NameIndex(const NameIndex&) = delete;
    NameIndex& operator=(const NameIndex&) = delete;

    // The widgets of that name below the canvas, shown or not, in the tree's order.
    std::vector<QQuickItem*> Named(const QString& name) {
        for (QQuickItem* item : std::exchange(changed_, {}))
            AddNewChildren(item);
        const auto found = byName_.find(name);
        if (found == byName_.end()) return {};
        // Most names stand for one widget: it needs no place to be ordered by.
        if (found->second.size() == 1) {
            QQuickItem* only = found->second.front();
            return Within(only, &canvas_) ? std::vector<QQuickItem*>{only} : std::vector<QQuickItem*>{};
        }
        std::vector<std::pair<std::vector<qsizetype>, QQuickItem*>> placed;
        for (QQuickItem* item : found->second) {
            std::vector<qsizetype> place;
            if (PlaceBelowCanvas(item, place)) placed.emplace_back(std::move(place), item);
        }
        std::sort(placed.begin(), placed.end());
        std::vector<QQuickItem*> named;
        for (auto& [place, item] : placed)
            named.push_back(item);
        return named;
    }

private:
    // Where an item stands below the canvas: its place among its siblings and that of each item
    // above it, from the top. False when it is not below the canvas.
    bool PlaceBelowCanvas(QQuickItem* item, std::vector<qsizetype>& place) const {
        QQuickItem* up = item;
        for (; up && up != &canvas_; up = up->parentItem()) {
            QQuickItem* parent = up->parentItem();
            if (!parent) return false;
            place.push_back(parent->childItems().indexOf(up));
        }
        std::reverse(place.begin(), place.end());
        return up == &canvas_;
    }

    // Indexes the children not seen before, with all below them.
    void AddNewChildren(QQuickItem* item) {
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children)
            if (Watch(child)) {
                Index(child, child->objectName());
                AddNewChildren(child);
            }
    }

    void Index(QQuickItem* item, const QString& name) {
        nameOf_[item] = name;
        if (!name.isEmpty()) byName_[name].push_back(item);
    }

    void Unindex(QQuickItem* item) {
        const auto named = nameOf_.find(item);
        if (named == nameOf_.end()) return;
        if (const auto found = byName_.find(named->second); found != byName_.end()) {
            std::erase(found->second, item);
            if (found->second.empty()) byName_.erase(found);
        }
        nameOf_.erase(named);
    }

    // False when the item was watched already.
    bool Watch(QQuickItem* item) {
        if (!watched_.insert(item).second) return false;
        QObject::connect(item, &QQuickItem::childrenChanged, &watcher_,
                         [this, item] { changed_.insert(item); });
        QObject::connect(item, &QObject::objectNameChanged, &watcher_, [this, item](const QString& name) {
            Unindex(item);
            Index(item, name);
        });
        QObject::connect(item, &QObject::destroyed, &watcher_, [this, item] {
            Unindex(item);
            watched_.erase(item);
            changed_.erase(item);
        });
        return true;
    }

    QQuickItem& canvas_;
    // Ends the watching when the index goes.
    QObject watcher_;
    std::unordered_set<QQuickItem*> watched_;
    // The widgets whose children changed since the last look.
    std::unordered_set<QQuickItem*> changed_;
    std::unordered_map<QQuickItem*, QString> nameOf_;
    std::unordered_map<QString, std::vector<QQuickItem*>> byName_;
};

Driver::Driver(Options options) : onFrame_(std::move(options.onFrame)), frameSeconds_(options.frameSeconds) {
    Start(options.dataFolder, [game = options.game](Engine& engine) { StartGame(engine, game); });
}

Driver::Driver(const Setup& setup) {
    Start({}, setup);
}

void Driver::Start(const std::string& dataFolder, const Setup& setup) {
    EnsureApplication();
    if (dataFolder.empty()) {
        folder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/踏梦 存档-XXXXXX"));
        dataFolder_ = folder_->path().toStdString();
    } else {
        dataFolder_ = dataFolder;
    }
    knownPlaces.clear();
    activeWarnings = &warnings_;
    // The QML engine writes its warnings to Qt's message log, where they are caught.
    previousHandler = qInstallMessageHandler(CatchQmlWarnings);
    engine_ = std::make_unique<Engine>(EngineOptions{.dataFolder = dataFolder_, .runTimer = false});
    setup(*engine_);
    QCoreApplication::processEvents();
}

Driver::~Driver() {
    Stop();
}

void Driver::Stop() {
    if (!engine_) return;
    names_.reset();
    engine_.reset();
    QCoreApplication::processEvents();
    qInstallMessageHandler(previousHandler);
    activeWarnings = nullptr;
}

void Driver::Fail(const std::string& why) {
    throw DriverError(why);
}

void Driver::Wait(float seconds) {
    Frames(static_cast<int>(std::lround(seconds / frameSeconds_)));
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (onFrame_) onFrame_(frameSeconds_);
        engine_->Tick(frameSeconds_);
        seconds_ += frameSeconds_;
        QCoreApplication::processEvents();
    }
}

std::vector<QQuickItem*> Driver::Named(std::string_view name) {
    const std::size_t slash = name.find('/');
    std::vector<QQuickItem*> found;
    if (slash == std::string_view::npos) {
        if (!names_) names_ = std::make_unique<NameIndex>(engine_->Canvas());
        return names_->Named(Name(name));
    }
    QQuickItem* outer = Find(name.substr(0, slash));
    return outer ? Below(outer, name.substr(slash + 1)) : found;
}

int Driver::ShownParts(std::string_view name) {
    const QPointer<QQuickItem> item = Find(name);
    if (!item) return 0;
    // A long list builds the cells below its view in the frames after it first shows.
    constexpr int kMostFrames = 100;
    for (int frame = 0;
         item && frame < kMostFrames && item->property("count").toInt() < item->property("reserved").toInt();
         ++frame)
        Frames(1);
    return item ? static_cast<int>(ShownChildren(item).size()) : 0;
}

QRectF Driver::Bounds(std::string_view name) {
    QQuickItem* item = Find(name);
    if (!item) {
        Fail(std::string(name) + " is not shown");
        return {};
    }
    return item->mapRectToItem(&engine_->Canvas(), QRectF(0, 0, item->width(), item->height()));
}

QQuickItem* Driver::Find(std::string_view name) {
    return TopShown(Named(name));
}

std::string Driver::WhyNotTappable(std::string_view name) {
    // As the player sees it: laid out and drawn.
    Grab();
    return Refusal(name);
}

std::string Driver::Refusal(std::string_view name) {
    const std::vector<QQuickItem*> named = Named(name);
    if (named.empty()) return "there is no widget " + std::string(name);
    QQuickItem* item = TopShown(named);
    if (!item) return std::string(name) + " is hidden";
    QQuickItem& canvas = engine_->Canvas();
    const QPointF centre = item->mapToItem(&canvas, QPointF(item->width() / 2, item->height() / 2));
    if (!QRectF(0, 0, canvas.width(), canvas.height()).contains(centre))
        return std::string(name) + " is off the canvas";
    const QPointF scenePoint = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QQuickItem* hit = ItemAt(engine_->Window().contentItem(), scenePoint);
    if (!hit || !Within(hit, item)) {
        for (QQuickItem* up = item; up; up = up->parentItem())
            if (up->clip() && !up->contains(up->mapFromScene(scenePoint)))
                return std::string(name) + " is scrolled out of view";
        return std::string(name) + " is covered by " + Describe(hit);
    }
    return {};
}

void Driver::Tap(std::string_view name) {
    TapChecked(name, WhyNotTappable(name));
}

void Driver::TapAsDrawn(std::string_view name) {
    TapChecked(name, Refusal(name));
}

void Driver::TapChecked(std::string_view name, const std::string& refusal) {
    if (!refusal.empty()) {
        Fail("cannot tap: " + refusal);
        return;
    }
    QQuickItem* item = Find(name);
    const QPoint point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(&engine_->Window(), Qt::LeftButton, Qt::NoModifier, point);
    QCoreApplication::processEvents();
}

void Driver::Press(std::string_view name) {
    if (const std::string why = Refusal(name); !why.empty()) {
        Fail("cannot press: " + why);
        return;
    }
    if (!QMetaObject::invokeMethod(Find(name), "clicked")) Fail(std::string(name) + " is not a button");
}

std::vector<QQuickItem*> Driver::PressableItems() {
    std::vector<QQuickItem*> found;
    QQuickItem& canvas = engine_->Canvas();
    const QRectF bounds(0, 0, canvas.width(), canvas.height());
    const PressTargets targets(engine_->Window().contentItem());
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible() || !child->isEnabled()) continue;
            const bool takesTaps = child->inherits("QQuickAbstractButton") ||
                                   child->inherits("QQuickMouseArea") || child->inherits("QQuickSlider");
            if (takesTaps && child->width() > 0 && child->height() > 0) {
                const QPointF middle(child->width() / 2, child->height() / 2);
                QQuickItem* hit = targets.At(child->mapToScene(middle));
                if (bounds.contains(child->mapToItem(&canvas, middle)) && hit && Within(hit, child))
                    found.push_back(child);
            }
            walk(child);
        }
    };
    walk(&canvas);
    return found;
}

void Driver::PressItem(QQuickItem* item) {
    if (item->inherits("QQuickAbstractButton")) {
        QMetaObject::invokeMethod(item, "clicked");
    } else {
        const QPoint point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(&engine_->Window(), Qt::LeftButton, Qt::NoModifier, point);
    }
    QCoreApplication::processEvents();
}

void Driver::Type(std::string_view name, std::string_view text) {
    Tap(name);
    QInputMethodEvent commit;
    commit.setCommitString(Name(text));
    if (QObject* target = engine_->Window().focusObject()) QCoreApplication::sendEvent(target, &commit);
    QCoreApplication::processEvents();
}

void Driver::Compose(std::string_view preedit) {
    QInputMethodEvent composing(Name(preedit), {});
    if (QObject* target = engine_->Window().focusObject()) QCoreApplication::sendEvent(target, &composing);
    QCoreApplication::processEvents();
}

void Driver::PressKey(int key, int modifiers) {
    QTest::keyClick(&engine_->Window(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCoreApplication::processEvents();
}

void Driver::Drag(std::string_view name, float dx, float dy) {
    DragChecked(name, dx, dy, WhyNotTappable(name));
}

void Driver::DragAsDrawn(std::string_view name, float dx, float dy) {
    DragChecked(name, dx, dy, Refusal(name));
}

void Driver::DragChecked(std::string_view name, float dx, float dy, const std::string& refusal) {
    if (!refusal.empty()) {
        Fail("cannot drag: " + refusal);
        return;
    }
    QQuickItem* item = Find(name);
    const QPointF from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF to = item->mapToScene(QPointF(item->width() / 2 + dx, item->height() / 2 + dy));
    QQuickWindow* window = &engine_->Window();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    constexpr int kSteps = 10;
    for (int step = 1; step <= kSteps; ++step)
        QTest::mouseMove(window, (from + (to - from) * step / kSteps).toPoint(), 16);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to.toPoint(), 16);
    QCoreApplication::processEvents();
}

void Driver::Scroll(std::string_view name, int notches) {
    if (const std::string why = WhyNotTappable(name); !why.empty()) {
        Fail("cannot scroll: " + why);
        return;
    }
    QQuickItem* item = Find(name);
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QQuickWindow* window = &engine_->Window();
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
    QCoreApplication::processEvents();
}

std::string Driver::TextOf(std::string_view name) {
    const std::vector<QQuickItem*> all = Named(name);
    if (all.empty()) {
        Fail("there is no widget " + std::string(name));
        return {};
    }
    QQuickItem* item = TopShown(all);
    if (!item) item = all.front();
    const QVariant source = item->property("dtSource");
    if (source.isValid()) return WithoutColorTags(source.toString().toStdString());
    return item->property("text").toString().toStdString();
}

bool Driver::IsShown(std::string_view name) {
    return Find(name) != nullptr;
}

void Driver::SetDrawing(bool drawing) {
    QQuickWindow& window = engine_->Window();
    // A hidden window asks for no pictures, and a small one is drawn cheaply when a tap needs
    // it drawn. The canvas keeps its size, scaled to the window, so the layout, the taps and what
    // they find stay the same. A hidden window takes a new size only once shown, so it shrinks
    // before it hides.
    if (!drawing && window.isVisible()) {
        shownSize_ = window.size();
        window.resize(kHiddenSize);
    } else if (drawing && !window.isVisible() && shownSize_.isValid()) {
        window.resize(shownSize_);
    }
    window.setVisible(drawing);
    QCoreApplication::processEvents();
}

QImage Driver::Grab() {
    return engine_->Window().grabWindow();
}

void Driver::SavePicture(const std::string& path) {
    Grab().save(QString::fromStdString(path));
}

}  // namespace dt::test
