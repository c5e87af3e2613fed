#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/AtomicFile.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonFile.h"
#include "platform/core/SettingsDefaults.h"

namespace platform {

class FolderLock;

/// The desktop settings file (`<ConfigDir>/settings.json`): volumes, sensitivity, window, frame
/// cap, key bindings and the behaviour of the local services. Values are addressed by dotted
/// paths into the JSON document ("window.width"). The file holds its format version
/// ("version") and only the values that differ from the defaults given to UseDefaults; those
/// are filled in memory, so a default changed by a later version reaches every player who
/// left it alone. A file without a version (written by an earlier version with every default
/// in it) is migrated once by UseDefaults. A missing file gives an empty document (every
/// getter answers its default); a damaged one (not JSON, larger than 1 MiB, nested deeper than
/// kLimits.maxDepth) is renamed aside with a warning. A file that cannot be read, or a config
/// folder held by another running copy, gives defaults and a run that saves nothing over the
/// file. Main thread only.
class Settings : public EngineSystem {
  public:
    /// What a settings file may be; the document in memory is kept within it too.
    static constexpr JsonLimits kLimits{kDefaultMaxFileBytes, 32};

    /// Loads the engine's settings file.
    explicit Settings(Engine& engine);
    /// Loads the settings file at path, without an engine (the app before it makes one); holds
    /// the file's folder itself.
    explicit Settings(std::string path);
    ~Settings() override;
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// The current engine's settings.
    static Settings& Current();

    /// The format this version writes: 1 keeps only the values that differ from the defaults.
    /// Files without a version are format 0.
    static constexpr int kFormatVersion = 1;
    /// The top-level key holding the format version.
    static constexpr const char* kVersionKey = "version";

    /// Reads the values against defaults from now on (replacing any given before). A file of
    /// format 0 is migrated: renamed paths move over, values equal to an earlier or today's
    /// default are dropped, and the result is saved at once (the migration is logged).
    void UseDefaults(const SettingsDefaults& defaults);
    /// The format of the file as loaded (kFormatVersion for a missing file; a migrated file
    /// still answers its earlier format).
    int LoadedFormat() const { return loadedFormat_; }

    /// Saves the settings when they were changed since loading or the last save.
    void Shutdown() override;

    /// The value at path (the player's, else the default given to UseDefaults), or defaultValue
    /// when both are missing or it is of another type (a value of the
    /// wrong type is reported once per path with a warning). GetInt takes integral numbers that
    /// fit an int; GetFloat takes any number.
    int GetInt(std::string_view path, int defaultValue = 0) const;
    float GetFloat(std::string_view path, float defaultValue = 0.f) const;
    bool GetBool(std::string_view path, bool defaultValue = false) const;
    std::string GetString(std::string_view path, const std::string& defaultValue = "") const;
    /// The value at path when it is a number within [min, max] (GetInt's and GetFloat's rules);
    /// defaultValue when missing, of another type or out of range, each reported once per path
    /// with a warning.
    int GetInt(std::string_view path, int defaultValue, int min, int max) const;
    float GetFloat(std::string_view path, float defaultValue, float min, float max) const;
    /// The string at path; nullopt when missing or of another type (reported as GetString does).
    std::optional<std::string> FindString(std::string_view path) const;
    /// The value at path as compact JSON text (any type), or nullopt when missing.
    std::optional<std::string> GetJson(std::string_view path) const;
    /// The object at path as a flat table of strings (key bindings and the like): strings as they
    /// are, numbers and booleans as JSON text, nested objects with dotted keys, arrays as JSON.
    /// The defaults under path are filled in beneath the stored entries. Empty when missing or
    /// not an object.
    std::map<std::string, std::string> GetStringMap(std::string_view path) const;
    /// True when something is stored at path or a default is given for it.
    bool Has(std::string_view path) const;
    /// True when the player's own value is stored at path (one that differs from the default).
    bool Stored(std::string_view path) const;

    /// Stores value at path, making the objects on the way (a non-object on the way is
    /// replaced); a value equal to the default at path removes the stored one. An empty path, an
    /// empty segment or a path nested deeper than kLimits allows is refused with a warning.
    void SetInt(std::string_view path, int value);
    void SetFloat(std::string_view path, float value);
    void SetBool(std::string_view path, bool value);
    void SetString(std::string_view path, const std::string& value);
    /// Stores parsed JSON text at path; false (nothing changed) when the text is not JSON or
    /// the result would be nested deeper than kLimits allows.
    bool SetJson(std::string_view path, const std::string& jsonText);
    /// Removes the value at path; false when there was none.
    bool Remove(std::string_view path);

    /// Writes the file safely (see AtomicFile): the format version and the values that differ
    /// from the defaults. False when that failed or the document outgrew
    /// kLimits; the error is logged once, not again while later saves fail the same way. False
    /// quietly when !Writable() (said once at loading).
    bool Save();

    /// Where the file lives.
    const std::string& Path() const { return path_; }
    /// Which copy the values were loaded from.
    LoadSource LoadedFrom() const { return loadedFrom_; }
    /// True when values changed since loading or the last successful save.
    bool Changed() const { return changed_; }
    /// False when this run saves nothing: the file could not be read, or another running copy
    /// holds the config folder.
    bool Writable() const { return writable_; }

  private:
    struct Document;
    void Load(bool folderWritable);
    void Migrate(const SettingsDefaults& defaults);

    std::string path_;
    std::unique_ptr<FolderLock> ownLock_;  // only without an engine
    std::unique_ptr<Document> doc_;
    bool writable_ = true;
    LoadSource loadedFrom_ = LoadSource::Defaults;
    int loadedFormat_ = kFormatVersion;
    int format_ = kFormatVersion;  // of the document in memory
    bool changed_ = false;
    SaveFailureReport failures_;
};

}  // namespace platform
