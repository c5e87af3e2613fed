/*
 * Turns the hooks a component receives into "label.Hook" entries in a log, so one log shared by
 * several probes shows their relative order. Optional callbacks let a test act from inside a hook.
 * Frame hooks are counted in any case but logged on request.
 */
#pragma once
// A component that records every hook it receives, for lifecycle tests.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Entity.h"

namespace testing_support {

using HookLog = std::vector<std::string>;

class Probe : public platform::Component {
  public:
    Probe(HookLog* log, std::string label) : log_(log), label_(std::move(label)) {}

    std::function<void()> onAwake, onStart, onUpdate, onEnable, onDisable;
    int updates = 0, lateUpdates = 0, fixedUpdates = 0, starts = 0;

    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override {
        ++starts;
        Record("Start", onStart);
    }
    void Update() override {
        ++updates;
        // onUpdate runs on both paths; recordFrames decides just whether an entry is logged.
        if (recordFrames)
            Record("Update", onUpdate);
        else if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override {
        ++lateUpdates;
        if (recordFrames) Record("LateUpdate", {});
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (recordFrames) Record("FixedUpdate", {});
    }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", {}); }

    bool recordFrames = false;

  private:
    // The entry goes in before the callback, so hooks set off by the callback appear after it.
    void Record(const char* hook, const std::function<void()>& then) {
        if (log_) log_->push_back(label_ + "." + hook);
        if (then) then();
    }
    // Borrowed and may be null; otherwise it must outlive the probe, whose OnDestroy still writes
    // to it.
    HookLog* log_;
    std::string label_;
};

}  // namespace testing_support
