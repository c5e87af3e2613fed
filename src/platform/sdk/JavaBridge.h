#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform::sdk {

class JavaObject;

/// A value passed to or returned from Java: nothing, a bool, an int, a string or an object.
using JavaValue = std::variant<std::monostate, bool, int, std::string, std::shared_ptr<JavaObject>>;

/// What the bridge throws: no Java VM, an unknown class or member, a wrong argument type.
class JavaException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// An instance of a Java class reached through the bridge.
class JavaObject {
  public:
    using Method = std::function<JavaValue(JavaObject& self, const std::vector<JavaValue>& args)>;
    /// An instance of className whose methods are methods.
    JavaObject(std::string className, std::vector<std::pair<std::string, Method>> methods);
    virtual ~JavaObject() = default;

    /// Calls an instance method; throws JavaException when it does not exist.
    JavaValue Call(const std::string& method, const std::vector<JavaValue>& args);
    /// The same, with the result taken as T (JavaException on another type).
    template <class T>
    T Call(const std::string& method, const std::vector<JavaValue>& args);
    const std::string& ClassName() const { return className_; }

  private:
    std::string className_;
    std::vector<std::pair<std::string, Method>> methods_;
};

/// A Java class reached through the bridge. Classes exist only when the game runs as Android
/// (Application platform Android); elsewhere making one throws JavaException, as there is no
/// Java VM. The local bridge knows the player class (static field "currentActivity") and
/// "com.larkmoor.utility.PlayerPrefsNativeAndroid" (static "instance"; "GetString" and "GetInt"
/// on the native preferences that the consent service writes).
class JavaClass {
  public:
    /// The class named className; throws JavaException when it cannot be found.
    explicit JavaClass(const std::string& className);

    /// Calls a static method.
    JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>& args);
    template <class T>
    T CallStatic(const std::string& method, const std::vector<JavaValue>& args);
    /// Reads a static field.
    JavaValue GetStatic(const std::string& field);
    template <class T>
    T GetStatic(const std::string& field);

    /// Name of the app's Android player class, whose static "currentActivity" is the activity.
    static const char* PlayerClassName();

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

/// T out of a JavaValue, or JavaException naming what.
template <class T>
T JavaCast(const JavaValue& v, const std::string& what) {
    if (const T* p = std::get_if<T>(&v)) return *p;
    throw JavaException("java.lang.ClassCastException: " + what);
}

template <class T>
T JavaObject::Call(const std::string& method, const std::vector<JavaValue>& args) {
    return JavaCast<T>(Call(method, args), className_ + "." + method);
}
template <class T>
T JavaClass::CallStatic(const std::string& method, const std::vector<JavaValue>& args) {
    return JavaCast<T>(CallStatic(method, args), method);
}
template <class T>
T JavaClass::GetStatic(const std::string& field) {
    return JavaCast<T>(GetStatic(field), field);
}

}  // namespace platform::sdk
