#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace platform::sdk {

/// Shared machinery of the local outside services of one engine: their seeded generator,
/// delivery of their callbacks on the main thread after a simulated latency, and their
/// settings ("services.*" of settings.json). Main thread only.
class SdkRuntime : public EngineSystem {
  public:
    /// Starts the generator from "services.randomStart" (default: from the engine's generator,
    /// which it leaves untouched).
    explicit SdkRuntime(Engine& engine);

    /// The runtime of the current engine.
    static SdkRuntime& Current();

    /// Runs fn on the main thread after realSeconds of real time (through Engine::Post, so
    /// never inside the caller's own call).
    void After(float realSeconds, std::function<void()> fn);
    /// Callbacks waiting for their time, for tests.
    std::size_t Waiting() const { return timers_.size(); }

    /// True with probability p (clamped to [0, 1]); one draw of the services' generator.
    bool Chance(float p);
    /// Uniform in [a, b].
    float Range(float a, float b);
    /// The services' generator.
    RandomGenerator& Rng() { return rng_; }

    /// Settings under "services." + path, with the defaults given (wrong types are warned about
    /// by the settings and answer the default). Numbers are clamped to [min, max].
    float Float(const std::string& path, float defaultValue, float min, float max) const;
    int Int(const std::string& path, int defaultValue, int min, int max) const;
    bool Bool(const std::string& path, bool defaultValue) const;
    std::string String(const std::string& path, const std::string& defaultValue) const;

    /// The engine.
    Engine& GetEngine() const { return engine_; }

    /// Hands due callbacks to the engine's queue.
    void EarlyUpdate() override;

  private:
    struct Timer {
        double due;
        std::function<void()> fn;
    };
    Engine& engine_;
    RandomGenerator rng_;
    std::vector<Timer> timers_;
};

/// An append-only JSON-lines file of a service. Lines that cannot be written are kept and
/// written, in order, with the next line that can be; the first failure of a streak is logged
/// as an error naming what. Not thread-safe by itself.
class JsonLinesFile {
  public:
    /// The file at path; what names the service in log lines ("Analytics").
    JsonLinesFile(std::string path, std::string what);
    /// Appends one line (a newline is added); false when it is kept for later.
    bool Append(std::string line);
    /// Writes kept lines; false when some are still kept.
    bool Flush();
    /// Lines kept for later.
    std::size_t Pending() const { return pending_.size(); }
    const std::string& Path() const { return path_; }

  private:
    std::string path_, what_;
    std::vector<std::string> pending_;
    bool failing_ = false;
    bool tornTail_ = false;
};

}  // namespace platform::sdk
