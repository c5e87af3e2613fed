#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

/// A list of listeners that UI controls call (`onClick`, `onValueChanged`). Listeners run in
/// the order they were added; adding or removing during a call takes effect for the next one.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;
    /// Handle of one listener for RemoveListener; never 0.
    using ListenerId = std::uint64_t;

    /// Adds a listener; returns its handle.
    ListenerId AddListener(Listener listener) {
        listeners_.push_back({++nextId_, std::move(listener)});
        return nextId_;
    }
    /// Removes one listener; unknown handles are ignored.
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    /// Removes every listener.
    void RemoveAllListeners() { listeners_.clear(); }
    /// Number of listeners.
    std::size_t ListenerCount() const { return listeners_.size(); }
    /// Calls every listener with args.
    void Invoke(Args... args) {
        const auto snapshot = listeners_;
        for (const Entry& e : snapshot) e.fn(args...);
    }

  private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace platform
