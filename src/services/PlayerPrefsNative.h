#pragma once
// Reads values that outside services keep in the device's native preferences (on Android the
// app's default shared preferences, where the consent service stores its IAB TCF keys) through
// the Java bridge and the packaged helper class. Every failure ends in the default; the
// handles that could be made are kept for the rest of the run, the others are tried again at
// the next call. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

namespace platform::sdk {
class JavaObject;
class JavaClass;
}  // namespace platform::sdk

namespace Mw::Utils {

class PlayerPrefsNative {
  public:
    static std::string GetString(const std::string& key, const std::string& valueDefault);
    static std::int32_t GetInt(const std::string& key, std::int32_t valueDefault);

    static std::shared_ptr<platform::sdk::JavaObject> _currentActivity;
    static std::shared_ptr<platform::sdk::JavaClass> _apiClass;
    static std::shared_ptr<platform::sdk::JavaObject> _apiInstance;

  private:
    static void MakeHandles();
};

}  // namespace Mw::Utils
