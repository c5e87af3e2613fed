/*
 * Stands in for a Java VM with C++ closures. Building a JavaClass by name fills its tables of
 * static methods and static fields; CallStatic and GetStatic then look up a name and run the
 * closure stored under it. The player class yields an activity object, which callers pass back as
 * the first argument to the preferences helper, and that helper reads NativePreferences. Unknown
 * names and rejected arguments surface as JavaException.
 */
#include "platform/sdk/JavaBridge.h"

#include <map>

#include "platform/core/Application.h"
#include "platform/sdk/NativePreferences.h"

namespace platform::sdk {

namespace {

constexpr const char* kPlayerClass = "com.solvane.spawnfield.GamePlayer";
constexpr const char* kPrefsClass = "com.larkmoor.utility.PlayerPrefsNativeAndroid";

// The app's default shared preferences, as the packaged helper class reads them.
std::shared_ptr<JavaObject> MakePrefsHelper() {
    // The size test comes first because || stops early, so args[0] is read only when there are
    // three arguments. The last test rejects a null object pointer, which get_if alone would
    // accept.
    auto checkActivity = [](const std::vector<JavaValue>& args, const char* m) {
        if (args.size() != 3 || !std::get_if<std::shared_ptr<JavaObject>>(&args[0]) ||
            !std::get<std::shared_ptr<JavaObject>>(args[0]))
            throw JavaException(std::string("java.lang.IllegalArgumentException: ") + m +
                                "(activity, key, default) expected");
    };
    return std::make_shared<JavaObject>(
        kPrefsClass,
        std::vector<std::pair<std::string, JavaObject::Method>>{
            {"GetString",
             [checkActivity](JavaObject&, const std::vector<JavaValue>& a) -> JavaValue {
                 checkActivity(a, "GetString");
                 const auto key = JavaCast<std::string>(a[1], "GetString key");
                 const auto def = JavaCast<std::string>(a[2], "GetString default");
                 // The default covers a missing key and also a key that holds an integer, since
                 // the lookup gives nullopt for both.
                 return NativePreferences::GetString(key).value_or(def);
             }},
            {"GetInt",
             [checkActivity](JavaObject&, const std::vector<JavaValue>& a) -> JavaValue {
                 checkActivity(a, "GetInt");
                 const auto key = JavaCast<std::string>(a[1], "GetInt key");
                 const int def = JavaCast<int>(a[2], "GetInt default");
                 // Text is not converted: a key stored as the string "7" gives the default, not 7.
                 return NativePreferences::GetInt(key).value_or(def);
             }},
        });
}

}  // namespace

JavaObject::JavaObject(std::string className, std::vector<std::pair<std::string, Method>> methods)
    : className_(std::move(className)), methods_(std::move(methods)) {}

JavaValue JavaObject::Call(const std::string& method, const std::vector<JavaValue>& args) {
    // A linear search in list order, so the first entry wins if a name is listed twice.
    for (auto& [name, fn] : methods_)
        if (name == method) return fn(*this, args);
    throw JavaException("java.lang.NoSuchMethodError: " + className_ + "." + method);
}

// Held by shared_ptr, so copies of a JavaClass use the same tables. Fields are functions, so their
// value is made at each read.
struct JavaClass::Impl {
    std::string name;
    std::map<std::string, std::function<JavaValue(const std::vector<JavaValue>&)>> statics;
    std::map<std::string, std::function<JavaValue()>> fields;
};

JavaClass::JavaClass(const std::string& className) : impl_(std::make_shared<Impl>()) {
    // Tested before the name, so off Android even a known class reports the absent VM and not
    // ClassNotFoundException.
    if (Application::GetPlatform() != RuntimePlatform::Android)
        throw JavaException("java bridge: no Java VM on " +
                            std::string(Application::PlatformName(Application::GetPlatform())));
    impl_->name = className;
    if (className == kPlayerClass) {
        // Each read makes a new object with no methods: two reads give different pointers, and
        // Call on either throws NoSuchMethodError.
        impl_->fields["currentActivity"] = [] {
            return JavaValue(std::make_shared<JavaObject>(
                "android.app.Activity", std::vector<std::pair<std::string, JavaObject::Method>>{}));
        };
    } else if (className == kPrefsClass) {
        impl_->statics["instance"] = [](const std::vector<JavaValue>&) { return JavaValue(MakePrefsHelper()); };
    } else {
        throw JavaException("java.lang.ClassNotFoundException: " + className);
    }
}

JavaValue JavaClass::CallStatic(const std::string& method, const std::vector<JavaValue>& args) {
    auto it = impl_->statics.find(method);
    if (it == impl_->statics.end())
        throw JavaException("java.lang.NoSuchMethodError: " + impl_->name + "." + method);
    return it->second(args);
}

JavaValue JavaClass::GetStatic(const std::string& field) {
    auto it = impl_->fields.find(field);
    if (it == impl_->fields.end())
        throw JavaException("java.lang.NoSuchFieldError: " + impl_->name + "." + field);
    return it->second();
}

const char* JavaClass::PlayerClassName() { return kPlayerClass; }

}  // namespace platform::sdk
