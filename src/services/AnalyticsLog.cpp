/*
 * Sends an event name to analytics and then to the log, with Awake publishing the newest instance
 * through ins.
 */
#include "services/AnalyticsLog.h"

#include "platform/core/Log.h"
#include "platform/sdk/Analytics.h"

platform::Ref<AnalyticsLog> AnalyticsLog::ins;

void AnalyticsLog::Awake() { ins = platform::Ref<AnalyticsLog>(this); }

void AnalyticsLog::LogEvent(const std::string& content) {
    platform::sdk::Analytics::LogEvent(content);
    platform::Log::Info(content);
}
