/*
 * Hands each logged line to the registered sinks, which sit in one process-wide state behind one
 * mutex. The level methods funnel into Write, which builds a record and calls the sinks in turn.
 * Console, file and LogCapture outputs are all lambdas passed to AddSink.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <map>
#include <memory>

#include "platform/core/LogFile.h"

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    // Keyed by rising id, so iteration runs in the order the sinks were added.
    std::map<int, Log::Sink> sinks;
    // Starts at 1, so the -1 of a failed AddFileSink matches no sink and RemoveSink(-1) does
    // nothing.
    int nextId = 1;
};

LogState& State() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Info(std::string_view m) {
    Write(LogLevel::Info, m);
}
void Log::Warning(std::string_view m) {
    Write(LogLevel::Warning, m);
}
void Log::Error(std::string_view m) {
    Write(LogLevel::Error, m);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    const LogRecord record{level, std::string(message)};
    std::lock_guard lock(s.mutex);
    // The mutex is not recursive and is held here: a sink that logs, adds or removes a sink would
    // deadlock.
    for (auto& [id, sink] : s.sinks) sink(record);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

int Log::AddConsoleSink(LogLevel minLevel) {
    return AddSink([minLevel](const LogRecord& r) {
        if (r.level < minLevel) return;
        std::fprintf(stderr, "[%s] %s\n", LevelName(r.level), r.message.c_str());
    });
}

int Log::AddFileSink(const std::string& path, LogFileLimits limits) {
    auto file = std::make_shared<LogFile>(path, limits);
    if (!file->IsOpen()) {
        std::fprintf(stderr, "[error] cannot open log file %s: %s\n", path.c_str(),
                     file->Error().c_str());
        return -1;
    }
    // std::function needs a copyable target and LogFile is not one, so a shared_ptr is captured;
    // the file closes when the last copy of the sink goes.
    return AddSink([file](const LogRecord& r) { file->Write(r); });
}

int Log::AddFileSink(const std::string& path) {
    return AddFileSink(path, LogFileLimits{});
}

LogCapture::LogCapture() {
    sinkId_ = Log::AddSink([this](const LogRecord& r) {
        std::lock_guard lock(mutex_);
        records_.push_back(r);
    });
}

LogCapture::~LogCapture() {
    // Waits for a Write in progress, so no sink call can touch records_ once the members are
    // destroyed.
    Log::RemoveSink(sinkId_);
}

std::vector<LogRecord> LogCapture::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& r : records_)
        if (r.level == level) out.push_back(r.message);
    return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& r : records_)
        if (r.level == level && r.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& r : records_) n += r.level == level;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

}  // namespace platform
