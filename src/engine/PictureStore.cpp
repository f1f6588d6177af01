#include "engine/PictureStore.h"

#include <QImageReader>
#include <QThread>
#include <algorithm>

namespace dt {

namespace {
// Pictures drawn ahead and not yet taken may hold this much; past it the oldest go, to be drawn
// again if a widget asks for them after all.
constexpr std::size_t kWaitingBudget = 32u << 20;
// At least two workers, so that a full-screen picture drawn on one does not hold back the small
// ones; more where the machine has the cores, leaving one to the frames, so that the item
// pictures drawn as the game starts are ready before a quick player opens a screen of items.
int WorkerCount() {
    return std::clamp(QThread::idealThreadCount() - 1, 2, 4);
}

std::size_t Bytes(const QImage& image) {
    return static_cast<std::size_t>(image.sizeInBytes());
}
}  // namespace

PictureStore::PictureStore() : QQuickImageProvider(QQuickImageProvider::Image) {
    workers_.setMaxThreadCount(WorkerCount());
}

PictureStore::~PictureStore() {
    workers_.clear();
    workers_.waitForDone();
}

PictureStore::Key PictureStore::KeyOf(const QString& path, QSize requested) {
    return {path, {requested.width(), requested.height()}};
}

QImage PictureStore::Draw(const QString& path, QSize requested, QSize* original) {
    QImageReader reader(path);
    const QSize own = reader.size();
    if (original) *original = own;
    if (own.width() > 0 && own.height() > 0 && (requested.width() > 0 || requested.height() > 0)) {
        // Fitted within the asked size, as the widget shows it; a side not asked for follows the
        // other.
        const double across = static_cast<double>(requested.width()) / own.width();
        const double down = static_cast<double>(requested.height()) / own.height();
        const double ratio = requested.width() <= 0    ? down
                             : requested.height() <= 0 ? across
                                                       : std::min(across, down);
        reader.setScaledSize(
            QSize(std::max(1, qRound(own.width() * ratio)), std::max(1, qRound(own.height() * ratio))));
    }
    return reader.read();
}

void PictureStore::DrawAhead(const QString& path, QSize requested) {
    const Key key = KeyOf(path, requested);
    {
        std::lock_guard lock(mutex_);
        if (!entries_.try_emplace(key).second) return;
    }
    workers_.start([this, key] { RunQueued(key); });
}

void PictureStore::Hurry(const QString& path, QSize requested) {
    const Key key = KeyOf(path, requested);
    {
        std::lock_guard lock(mutex_);
        const auto found = entries_.find(key);
        if (found == entries_.end() || found->second.state != State::Queued) return;
    }
    // A second run of the same picture, ahead of the others; whichever runs later finds it taken.
    workers_.start([this, key] { RunQueued(key); }, 1);
}

void PictureStore::RunQueued(const Key& key) {
    {
        std::lock_guard lock(mutex_);
        const auto found = entries_.find(key);
        // Taken over meanwhile by a widget that could not wait.
        if (found == entries_.end() || found->second.state != State::Queued) return;
        found->second.state = State::Drawing;
    }
    QImage image = Draw(key.first, QSize(key.second.first, key.second.second));
    {
        std::lock_guard lock(mutex_);
        Entry& entry = entries_[key];
        entry.state = State::Ready;
        entry.image = std::move(image);
        entry.order = nextOrder_++;
        waitingBytes_ += Bytes(entry.image);
        Trim();
    }
    drawn_.notify_all();
}

void PictureStore::Trim() {
    while (waitingBytes_ > kWaitingBudget) {
        auto oldest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
            if (entry->second.state == State::Ready &&
                (oldest == entries_.end() || entry->second.order < oldest->second.order))
                oldest = entry;
        if (oldest == entries_.end()) return;
        waitingBytes_ -= Bytes(oldest->second.image);
        entries_.erase(oldest);
    }
}

void PictureStore::WaitForDrawing() {
    workers_.waitForDone();
}

int PictureStore::WaitingCount() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) {
        return entry.second.state == State::Ready;
    }));
}

int PictureStore::DrawnOnRequest(const QString& pathStart) {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (auto entry = drawnOnRequest_.lower_bound(pathStart);
         entry != drawnOnRequest_.end() && entry->first.startsWith(pathStart); ++entry)
        count += entry->second;
    return count;
}

QImage PictureStore::requestImage(const QString& id, QSize* size, const QSize& requested) {
    const QString path = QStringLiteral(":/") + id;
    const Key key = KeyOf(path, requested);
    QImage image;
    {
        std::unique_lock lock(mutex_);
        auto found = entries_.find(key);
        if (found != entries_.end() && found->second.state == State::Queued) {
            // Still in the queue behind others: drawn here, and the worker skips it.
            entries_.erase(found);
        } else if (found != entries_.end()) {
            // Drawn ahead, or being drawn: waiting for the worker costs less than drawing again.
            drawn_.wait(lock, [&] {
                found = entries_.find(key);
                return found == entries_.end() || found->second.state == State::Ready;
            });
            if (found != entries_.end()) {
                image = std::move(found->second.image);
                waitingBytes_ -= Bytes(image);
                entries_.erase(found);
            }
        }
    }
    if (image.isNull()) {
        image = Draw(path, requested);
        std::lock_guard lock(mutex_);
        ++drawnOnRequest_[path];
    }
    if (size) *size = image.size();
    return image;
}

}  // namespace dt
