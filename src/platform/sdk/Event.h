#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform::sdk {

/// A multicast callback as the outside services offer them: handlers are added and removed by
/// id and run in the order they were added. A handler added or removed while the event runs
/// takes effect at the next run. Main thread only.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler; returns its id (never 0). An empty handler is ignored and gives 0.
    int Add(Handler handler) {
        if (!handler) return 0;
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    /// Same as Add.
    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    /// Removes the handler with this id; false when there is none.
    bool Remove(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == id) {
                handlers_.erase(it);
                return true;
            }
        return false;
    }
    /// Removes every handler.
    void Clear() { handlers_.clear(); }
    /// True when at least one handler is subscribed.
    bool HasSubscribers() const { return !handlers_.empty(); }
    explicit operator bool() const { return HasSubscribers(); }
    /// Number of handlers.
    std::size_t Count() const { return handlers_.size(); }
    /// Runs every handler with args, in the order they were added.
    void Invoke(Args... args) const {
        auto copy = handlers_;
        for (auto& [id, h] : copy) h(args...);
    }

  private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace platform::sdk
