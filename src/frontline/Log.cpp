#include "frontline/Log.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace Solvane::Frontline {

void Log::kill(const char* toKill) {
    kill(toKill ? std::string_view(toKill) : std::string_view(" "));
}

void Log::kill(std::string_view toKill) {
    // A lone space is how an absent message arrives; it reads "Null".
    std::string text = toKill == " " ? "Null" : std::string(toKill);
    platform::Log::Error("You have been warned that: " + text);
}

void Log::ReferenceError(const platform::Component* behaviour, const platform::Entity* gameObject) {
    const std::string type = behaviour ? SimpleTypeName(behaviour->TypeName()) : "Null";
    const std::string name = gameObject ? gameObject->Name() : "Null";
    kill("Component " + type + " on GameObject " + name +
         " has missing references, and will not correctly function. Please fix this so the "
         "component can work properly!");
}

std::string SimpleTypeName(std::string qualified) {
    // Only the last name counts, and template arguments (which hold '::' too) never occur in
    // the framework's classes.
    const auto colon = qualified.rfind("::");
    if (colon != std::string::npos) qualified.erase(0, colon + 2);
    return qualified;
}

}  // namespace Solvane::Frontline
