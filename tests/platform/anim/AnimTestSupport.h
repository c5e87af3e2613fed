#pragma once
// Shared pieces of the animator tests: a fixture that spawns animated entities, a receiver
// that records animation events and a behaviour that records its hooks.
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/anim/AnimatorStateBehaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace anim_test {

using Lines = std::vector<std::string>;

/// Records "frame:Function(int,float,string)" per event; may run extra code per event.
class EventLog : public platform::Component, public platform::AnimationEventReceiver {
  public:
    Lines lines;
    std::function<void(const platform::AnimationEvent&)> onEvent;

    void OnAnimationEvent(const platform::AnimationEvent& e) override {
        std::ostringstream s;
        s << platform::Time::FrameCount() << ":" << e.functionName << "(" << e.intParameter << ","
          << e.floatParameter << "," << e.stringParameter << ")";
        lines.push_back(s.str());
        if (onEvent) onEvent(e);
    }
};

/// Appends "frame:label.Hook" to a shared list.
class HookRecorder : public platform::AnimatorStateBehaviour {
  public:
    /// playOnEnter: a state this behaviour plays when its own state is entered ("" for none).
    HookRecorder(Lines* lines, std::string label, std::string playOnEnter = {})
        : lines_(lines), label_(std::move(label)), playOnEnter_(std::move(playOnEnter)) {}
    int cache = 0;  ///< per-instance state, as a behaviour's cached look-ups would be

    void OnStateEnter(platform::Animator& a, const platform::AnimatorStateInfo&, int) override {
        Record("Enter");
        if (!playOnEnter_.empty()) a.Play(playOnEnter_);
    }
    void OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo&, int) override {
        Record("Update");
    }
    void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) override {
        Record("Exit");
    }

  private:
    void Record(const char* hook) {
        lines_->push_back(std::to_string(platform::Time::FrameCount()) + ":" + label_ + "." + hook);
    }
    Lines* lines_;
    std::string label_;
    std::string playOnEnter_;
};

class AnimFixture : public testing_support::EngineFixture {
  protected:
    /// An active entity with an animator playing controller and an event log.
    platform::Animator& Spawn(std::shared_ptr<const platform::AnimatorController> controller,
                              const std::string& name = "Hero") {
        platform::Entity& e = platform::Entity::Create(name);
        events_ = &e.AddComponent<EventLog>();
        return e.AddComponent<platform::Animator>(std::move(controller));
    }
    /// Frames of a quarter second, so normalised times land exactly on binary fractions.
    void Quarters(int n) { Frames(n, 0.25f); }

    EventLog* events_ = nullptr;
};

inline std::string Current(const platform::Animator& a, int layer = 0) {
    const auto info = a.GetCurrentAnimatorStateInfo(layer);
    for (const char* n : {"A", "B", "C", "Idle", "Walk", "Run", "Dead", "Jump"})
        if (info.IsName(n)) return n;
    return "?";
}

}  // namespace anim_test
