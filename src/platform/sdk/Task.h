#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"

namespace platform::sdk {

/// How an asynchronous service call ended.
enum class TaskStatus { Running, Completed, Faulted, Canceled };

/// An asynchronous result of an outside service; continuations run on the main thread
/// through Engine::Post. Copies share one state.
template <class T>
class Task {
  public:
    struct State {
        TaskStatus status = TaskStatus::Running;
        T result{};
        std::vector<std::function<void(Task)>> continuations;
    };

    Task() : state_(std::make_shared<State>()) {}

    bool IsCompleted() const { return state_->status != TaskStatus::Running; }
    /// Ended normally (neither faulted nor canceled).
    bool IsCompletedSuccessfully() const { return state_->status == TaskStatus::Completed; }
    bool IsFaulted() const { return state_->status == TaskStatus::Faulted; }
    bool IsCanceled() const { return state_->status == TaskStatus::Canceled; }
    TaskStatus Status() const { return state_->status; }
    /// The result (default until completed).
    const T& Result() const { return state_->result; }

    /// Runs fn(this task) on the main thread once it has ended (next frame when it already has).
    void ContinueWithOnMainThread(std::function<void(Task)> fn) const {
        if (!fn) return;
        if (IsCompleted()) {
            Task self = *this;
            Engine::Current().Post([self, fn = std::move(fn)] { fn(self); });
        } else {
            state_->continuations.push_back(std::move(fn));
        }
    }

    /// Ends the task (the service's side); later calls are ignored.
    void Finish(TaskStatus status, T result = T{}) const {
        if (IsCompleted() || status == TaskStatus::Running) return;
        state_->status = status;
        state_->result = std::move(result);
        auto conts = std::move(state_->continuations);
        state_->continuations.clear();
        Task self = *this;
        for (auto& fn : conts) Engine::Current().Post([self, fn = std::move(fn)] { fn(self); });
    }

  private:
    std::shared_ptr<State> state_;
};

}  // namespace platform::sdk
