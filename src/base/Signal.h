#pragma once
// A list of callbacks, for calls that go up the folder table: a lower folder declares the
// signal, and app/ or a screen connects to it.

#include <functional>
#include <utility>
#include <vector>

namespace dt {

template <typename... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    // Returns an id that Disconnect takes.
    int Connect(Slot slot) {
        slots_.emplace_back(++lastId_, std::move(slot));
        return lastId_;
    }
    void Disconnect(int id) {
        std::erase_if(slots_, [id](const auto& entry) { return entry.first == id; });
    }
    void DisconnectAll() { slots_.clear(); }
    bool Connected() const { return !slots_.empty(); }

    void operator()(Args... args) const {
        // A copy, so that a slot may connect or disconnect while it runs.
        const auto slots = slots_;
        for (const auto& [id, slot] : slots)
            slot(args...);
    }

private:
    std::vector<std::pair<int, Slot>> slots_;
    int lastId_ = 0;
};

}  // namespace dt
