#pragma once
// Forwards one event name to the analytics service and the log; bound to controls by name.

#include <string>

#include "platform/core/Component.h"

class AnalyticsLog : public platform::Component {
  public:
    /// The live instance: the last one created.
    static platform::Ref<AnalyticsLog> ins;

    void Awake() override;
    /// Sends the event named content (no parameters) and logs content.
    void LogEvent(const std::string& content);
};
