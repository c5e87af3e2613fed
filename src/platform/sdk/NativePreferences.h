#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform::sdk {

/// The device's native key-value store that outside services write to and the game's own
/// preferences do not read (on Android the app's default shared preferences). Kept as a JSON
/// object of strings and integers in `<DataDir>/native/shared_prefs.json`, written safely.
/// A damaged file is set aside and read as empty. Main thread only.
class NativePreferences {
  public:
    using Value = std::variant<std::string, int>;

    /// The file of the current engine.
    static std::string Path();
    /// Every value in the file (empty when there is none or it is damaged).
    static std::map<std::string, Value> ReadAll();
    /// The text under key, or nullopt when there is none or it is no text.
    static std::optional<std::string> GetString(const std::string& key);
    /// The integer under key, or nullopt.
    static std::optional<int> GetInt(const std::string& key);
    /// Stores a value and writes the file; false when it could not be written (logged).
    static bool Set(const std::string& key, const Value& value);
    /// Removes a key; false when it could not be written.
    static bool Remove(const std::string& key);
};

}  // namespace platform::sdk
