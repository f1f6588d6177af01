#pragma once
// Draws the packed pictures that image widgets show, at the pixel size each widget asks for, and
// keeps pictures drawn ahead of need on worker threads until a widget asks for them. Drawing a
// large SVG picture takes a tenth of a second, and a grid of items asks for a hundred small ones
// at once; drawn ahead, the frame that shows them only hands them over. Widgets reach it through
// "image://pictures/<resource path>"; the scene graph's own cache then shares one drawing among
// all widgets that show the same picture at the same size.

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <utility>

namespace dt {

class PictureStore : public QQuickImageProvider {
public:
    // The provider's name in the widgets' addresses.
    static constexpr const char* kName = "pictures";

    PictureStore();
    ~PictureStore() override;

    // Queues the picture at the resource path (":/assets/...") for a worker thread to draw at the
    // size an image widget asks for; nothing when it is queued or drawn already.
    void DrawAhead(const QString& path, QSize requested);
    // Moves the picture to the head of the queue when it is still queued; nothing otherwise.
    void Hurry(const QString& path, QSize requested);
    // Waits until every queued picture is drawn.
    void WaitForDrawing();
    // The pictures drawn ahead that no widget has taken yet.
    int WaitingCount();
    // How many pictures whose resource path starts so were drawn when a widget asked, for want of
    // one drawn ahead.
    int DrawnOnRequest(const QString& pathStart);

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;

    // The picture at the resource path, fitted within `requested` with its own proportions
    // (its own size when `requested` is empty); a null image when it cannot be read.
    static QImage Draw(const QString& path, QSize requested, QSize* original = nullptr);

private:
    enum class State { Queued, Drawing, Ready };
    struct Entry {
        State state = State::Queued;
        QImage image;
        unsigned long long order = 0;
    };
    using Key = std::pair<QString, std::pair<int, int>>;
    static Key KeyOf(const QString& path, QSize requested);
    void RunQueued(const Key& key);
    // Drops the oldest waiting pictures while they hold more than the budget.
    void Trim();

    std::mutex mutex_;
    std::condition_variable drawn_;
    std::map<Key, Entry> entries_;
    unsigned long long nextOrder_ = 0;
    std::size_t waitingBytes_ = 0;
    std::map<QString, int> drawnOnRequest_;
    QThreadPool workers_;
};

}  // namespace dt
