/*
 * Gives the local services a seeded generator, delayed callbacks and range-checked settings, and a
 * line file that keeps what it could not write. A callback given to After waits in timers_ until
 * EarlyUpdate finds it due by the engine's real-time clock and posts it to the engine's queue.
 * JsonLinesFile does not use the runtime: Append queues a line, and Flush either writes the whole
 * queue or keeps all of it for the next call.
 */
#include "platform/sdk/SdkRuntime.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/SavedFiles.h"
#include "platform/core/Settings.h"

namespace platform::sdk {

SdkRuntime::SdkRuntime(Engine& engine) : engine_(engine) {
    // A copy of the engine's generator gives the services a start of their own that follows
    // from the run's, without taking a draw from the game.
    RandomGenerator fromEngine = engine.Rng();
    // A start of 0 or more is the seed itself, so 7 seeds with 7. A negative one, such as the
    // default -1, puts a 32-bit draw from the copy in the seed's upper half and the constant in
    // the lower.
    const int start = engine.System<Settings>().GetInt("services.randomStart", -1);
    rng_ = RandomGenerator(start >= 0 ? static_cast<std::uint64_t>(start)
                                      : (std::uint64_t(fromEngine.NextU32()) << 32u) ^ 0x5dc1u);
}

SdkRuntime& SdkRuntime::Current() { return Engine::Current().System<SdkRuntime>(); }

void SdkRuntime::After(float realSeconds, std::function<void()> fn) {
    if (!fn) return;
    // The negated test also catches NaN, which as a due time would break the ordering that the
    // sort in EarlyUpdate relies on.
    if (!(realSeconds > 0)) {
        engine_.Post(std::move(fn));
        return;
    }
    timers_.push_back({engine_.Clock().realtime + realSeconds, std::move(fn)});
}

void SdkRuntime::EarlyUpdate() {
    const double now = engine_.Clock().realtime;
    // Keep the order of equal due times: move due ones out in insertion order.
    std::vector<Timer> due;
    // Waiting timers move to the front and it marks the first due one. At now = 5, due times 7, 4,
    // 6, 5 become 7, 6 and then 4, 5: a time equal to now is due.
    auto it = std::stable_partition(timers_.begin(), timers_.end(),
                                    [now](const Timer& t) { return t.due > now; });
    std::move(it, timers_.end(), std::back_inserter(due));
    timers_.erase(it, timers_.end());
    std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
    for (auto& t : due) engine_.Post(std::move(t.fn));
}

bool SdkRuntime::Chance(float p) {
    // Drawn before p is looked at, so p = 0 and p = 1 use up a draw too and changing a probability
    // does not shift later draws.
    const float draw = rng_.Next01();
    return draw < std::clamp(p, 0.f, 1.f);
}

float SdkRuntime::Range(float a, float b) { return rng_.Range(a, b); }

float SdkRuntime::Float(const std::string& path, float defaultValue, float min, float max) const {
    float v = engine_.System<Settings>().GetFloat("services." + path, defaultValue);
    // Negated so that NaN, which fails both comparisons, is replaced as well.
    if (!(v >= min && v <= max)) {
        Log::Warning("Settings: services." + path + " = " + std::to_string(v) +
                     " is out of range; using " + std::to_string(std::clamp(defaultValue, min, max)));
        v = std::clamp(defaultValue, min, max);
    }
    return v;
}

int SdkRuntime::Int(const std::string& path, int defaultValue, int min, int max) const {
    int v = engine_.System<Settings>().GetInt("services." + path, defaultValue);
    if (v < min || v > max) {
        Log::Warning("Settings: services." + path + " = " + std::to_string(v) +
                     " is out of range; using " + std::to_string(defaultValue));
        v = std::clamp(defaultValue, min, max);
    }
    return v;
}

bool SdkRuntime::Bool(const std::string& path, bool defaultValue) const {
    return engine_.System<Settings>().GetBool("services." + path, defaultValue);
}

std::string SdkRuntime::String(const std::string& path, const std::string& defaultValue) const {
    return engine_.System<Settings>().GetString("services." + path, defaultValue);
}

JsonLinesFile::JsonLinesFile(std::string path, std::string what)
    : path_(std::move(path)), what_(std::move(what)) {}

bool JsonLinesFile::Append(std::string line) {
    line.push_back('\n');
    pending_.push_back(std::move(line));
    return Flush();
}

bool JsonLinesFile::Flush() {
    if (pending_.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    std::FILE* f = std::fopen(path_.c_str(), "ab");
    std::size_t written = 0;
    bool ok = f != nullptr;
    if (ok) {
        // A failed earlier batch may have left half a line: start the next one on its own.
        if (tornTail_) ok = std::fputc('\n', f) != EOF;
        for (; ok && written < pending_.size(); ++written)
            ok = std::fwrite(pending_[written].data(), 1, pending_[written].size(), f) ==
                 pending_[written].size();
        // fclose stands first so that the file is closed even after a failed write. It also
        // flushes buffered bytes, so its failure fails the batch.
        ok = (std::fclose(f) == 0) && ok;
        if (!ok) written = 0;  // unknown how much reached the disk: keep the batch
    }
    if (ok) {
        if (failing_) Log::Info(what_ + ": " + path_ + " can be written again; kept lines written");
        failing_ = false;
        tornTail_ = false;
        pending_.clear();
        FilesSaved();
        return true;
    }
    // Set only if the file was opened, since a failed fopen wrote nothing. As the whole batch is
    // kept, a retry can repeat lines that did reach the disk.
    if (f) tornTail_ = true;
    if (!failing_)
        Log::Error(what_ + ": cannot write " + path_ + "; lines are kept and written when it can be");
    failing_ = true;
    return false;
}

}  // namespace platform::sdk
