#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/AtomicFile.h"
#include "platform/core/Engine.h"

namespace platform {

/// The desktop settings file (`<ConfigDir>/settings.json`): volumes, sensitivity, window, frame
/// cap, key bindings and the behaviour of the local services. Values are addressed by dotted
/// paths into the JSON document ("window.width"). A missing file gives an empty document (every
/// getter answers its default); a damaged one is renamed aside with a warning. Main thread only.
class Settings : public EngineSystem {
  public:
    /// Loads the engine's settings file.
    explicit Settings(Engine& engine);
    /// Loads the settings file at path, without an engine (the app before it makes one).
    explicit Settings(std::string path);
    ~Settings() override;
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// The current engine's settings.
    static Settings& Current();

    /// Saves the settings when they were changed since loading or the last save.
    void Shutdown() override;

    /// The value at path, or defaultValue when it is missing or of another type (a value of the
    /// wrong type is reported once per path with a warning). GetInt takes integral numbers that
    /// fit an int; GetFloat takes any number.
    int GetInt(std::string_view path, int defaultValue = 0) const;
    float GetFloat(std::string_view path, float defaultValue = 0.f) const;
    bool GetBool(std::string_view path, bool defaultValue = false) const;
    std::string GetString(std::string_view path, const std::string& defaultValue = "") const;
    /// The value at path as compact JSON text (any type), or nullopt when missing.
    std::optional<std::string> GetJson(std::string_view path) const;
    /// The object at path as a flat table of strings (key bindings and the like): strings as they
    /// are, numbers and booleans as JSON text, nested objects with dotted keys, arrays as JSON.
    /// Empty when missing or not an object.
    std::map<std::string, std::string> GetStringMap(std::string_view path) const;
    /// True when something is stored at path.
    bool Has(std::string_view path) const;

    /// Stores value at path, making the objects on the way (a non-object on the way is
    /// replaced). An empty path or an empty segment is refused with a warning.
    void SetInt(std::string_view path, int value);
    void SetFloat(std::string_view path, float value);
    void SetBool(std::string_view path, bool value);
    void SetString(std::string_view path, const std::string& value);
    /// Stores parsed JSON text at path; false (nothing changed) when the text is not JSON.
    bool SetJson(std::string_view path, const std::string& jsonText);
    /// Removes the value at path; false when there was none.
    bool Remove(std::string_view path);

    /// Writes the file safely (see AtomicFile). False when that failed; the error is logged once,
    /// not again while later saves fail the same way.
    bool Save();

    /// Where the file lives.
    const std::string& Path() const { return path_; }
    /// Which copy the values were loaded from.
    LoadSource LoadedFrom() const { return loadedFrom_; }
    /// True when values changed since loading or the last successful save.
    bool Changed() const { return changed_; }

  private:
    struct Document;
    std::string path_;
    std::unique_ptr<Document> doc_;
    LoadSource loadedFrom_ = LoadSource::Defaults;
    bool changed_ = false;
    std::string reportedFailure_;  ///< the save failure last logged; "" after a good save
};

}  // namespace platform
