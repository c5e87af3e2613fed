#pragma once
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/AtomicFile.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonFile.h"

namespace platform {

/// The engine's persisted key-value preferences: typed int, float and string values kept in
/// `<DataDir>/prefs.json`. Loaded when first used; saved by Save, when the application is
/// paused and at shutdown. A file that cannot be read, or a data folder held by another running
/// copy, gives a run that keeps its values in memory only and saves nothing over the file. A
/// value that does not fit its section is dropped on its own with a warning; a file of a newer
/// layout version keeps what it holds and is saved as that version.
/// Main thread only. Game code uses the PlayerPrefs view.
class PlayerPrefsStore : public EngineSystem {
  public:
    /// What a preferences file may be: 1 MiB, and no more nesting than its sections need.
    static constexpr JsonLimits kLimits{kDefaultMaxFileBytes, 8};

    /// Loads the store from the engine's data folder, falling back to the backup, then to an
    /// empty store; never fails.
    explicit PlayerPrefsStore(Engine& engine);

    /// Runs after the other systems so that what they write on pause or shutdown is saved.
    int Order() const override { return 1000; }
    void ApplicationPause(bool paused) override;
    void Shutdown() override;

    /// Stores value under key, replacing a value of any type.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    /// The value under key, or defaultValue when the key is missing or holds another type (said
    /// once per key with a warning).
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    /// Adds 1 to the int under key (missing, or of another type: 0) and returns the new count;
    /// a count at the largest int stays there rather than wrapping to a negative one.
    int IncrementInt(const std::string& key);
    /// True when key holds a value of any type.
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Writes the values to disk when they changed since the last save. False (and an error
    /// logged) when the write failed or the file would exceed kLimits; the values stay in
    /// memory and a later Save retries. False quietly when !Writable() (said once at loading).
    bool Save();

    /// All keys, sorted.
    std::vector<std::string> Keys() const;
    /// `<DataDir>/prefs.json`.
    const std::string& Path() const { return path_; }
    /// Which copy the values were loaded from.
    LoadSource LoadedFrom() const { return loadedFrom_; }
    /// True when values changed since the last successful save or load.
    bool Dirty() const { return dirty_; }
    /// False when this run saves nothing: the file could not be read, or another running copy
    /// holds the data folder.
    bool Writable() const { return writable_; }
    /// Test seam: faults to inject into the following writes. After a simulated crash the
    /// store writes nothing more, as a dead process would not.
    void SetWriteFaultHook(WriteFaultHook hook) { faultHook_ = std::move(hook); }

  private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    T Get(const std::string& key, T defaultValue) const;
    void Put(const std::string& key, Value value);

    std::string path_;
    std::map<std::string, Value> values_;
    int version_ = 1;  ///< the file's layout version; a newer one is kept, never written lower
    std::map<std::string, std::string> extra_;       ///< members this build does not know, as JSON
    mutable std::set<std::string> wrongTypeWarned_;  ///< keys read as another type, said once
    LoadSource loadedFrom_ = LoadSource::Defaults;
    bool dirty_ = false;
    bool writable_ = true;
    bool crashed_ = false;
    SaveFailureReport failures_;
    WriteFaultHook faultHook_;
};

/// Static view of the current engine's preferences store (see PlayerPrefsStore).
class PlayerPrefs {
  public:
    static void SetInt(const std::string& key, int value);
    /// The int under key, or defaultValue when missing or of another type.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    /// The float under key, or defaultValue when missing or of another type.
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetString(const std::string& key, const std::string& value);
    /// The string under key, or defaultValue when missing or of another type.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    /// Adds 1 to the int under key and returns the new count, staying at the largest int.
    static int IncrementInt(const std::string& key);
    /// True when key holds a value of any type.
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes the values to disk; false (and an error logged) when that failed.
    static bool Save();
    /// The current engine's store.
    static PlayerPrefsStore& Store();
};

}  // namespace platform
