/*
 * Answers each preference read by calling a Java helper object with the current activity, the key
 * and the default. Both getters first run MakeHandles, which fills static handles they share, and
 * go on only when the helper instance and the activity are both present. A missing handle or a
 * thrown std::exception is logged and becomes the caller's default.
 */
#include "services/PlayerPrefsNative.h"

#include "platform/core/Log.h"
#include "platform/sdk/JavaBridge.h"

using namespace platform;
using namespace platform::sdk;

namespace Mw::Utils {

namespace {
constexpr const char* kHelperClass = "com.larkmoor.utility.PlayerPrefsNativeAndroid";
}

std::shared_ptr<JavaObject> PlayerPrefsNative::_currentActivity;
std::shared_ptr<JavaClass> PlayerPrefsNative::_apiClass;
std::shared_ptr<JavaObject> PlayerPrefsNative::_apiInstance;

// Each handle is tested on its own, so if the instance was obtained but the activity came back
// null, the next call asks for the activity alone. An exception leaves for the getter's catch, and
// what was assigned before it stays. The getters therefore call this inside their try block.
void PlayerPrefsNative::MakeHandles() {
    if (!_apiInstance) {
        if (!_apiClass) _apiClass = std::make_shared<JavaClass>(kHelperClass);
        _apiInstance = _apiClass->CallStatic<std::shared_ptr<JavaObject>>("instance", {});
    }
    if (!_currentActivity) {
        JavaClass player(JavaClass::PlayerClassName());
        _currentActivity = player.GetStatic<std::shared_ptr<JavaObject>>("currentActivity");
    }
}

std::string PlayerPrefsNative::GetString(const std::string& key, const std::string& valueDefault) {
    try {
        MakeHandles();
        if (_apiInstance && _currentActivity) {
            auto value = _apiInstance->Call<std::string>("GetString", {_currentActivity, key, valueDefault});
            Log::Info("SharePref " + key + " : " + value);
            return value;
        }
        Log::Info("remainMemory nullllll");
        return valueDefault;
    } catch (const std::exception& e) {
        Log::Error(std::string("PlayerPrefsNative GetString is error: ") + e.what() +
                   "\n  at Mw::Utils::PlayerPrefsNative::GetString(" + key + ")");
        return valueDefault;
    }
}

std::int32_t PlayerPrefsNative::GetInt(const std::string& key, std::int32_t valueDefault) {
    try {
        MakeHandles();
        if (_apiInstance && _currentActivity) {
            const int value = _apiInstance->Call<int>("GetInt", {_currentActivity, key, valueDefault});
            Log::Info("SharePref " + key + " : " + std::to_string(value));
            return value;
        }
        Log::Info("remainMemory nullllll");
        return valueDefault;
    } catch (const std::exception& e) {
        Log::Error(std::string("PlayerPrefsNative GetInt is error: ") + e.what() +
                   "\n  at Mw::Utils::PlayerPrefsNative::GetInt(" + key + ")");
        return valueDefault;
    }
}

}  // namespace Mw::Utils
