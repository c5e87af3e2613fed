#pragma once
// The framework's warnings, on the platform log at error level.
#include <string>
#include <string_view>

namespace platform {
class Component;
class Entity;
}  // namespace platform

namespace Solvane::Frontline {

class Log {
  public:
    /// Writes "You have been warned that: " + toKill to the error log; a missing (null)
    /// message, or one that is exactly one space, reads "Null".
    static void kill(const char* toKill);
    static void kill(std::string_view toKill);
    /// Reports that behaviour (on gameObject) lacks a reference it needs to work.
    static void ReferenceError(const platform::Component* behaviour,
                               const platform::Entity* gameObject);
};

/// The class name of an object without its namespaces ("Inventory", not
/// "Solvane::Frontline::Inventory").
std::string SimpleTypeName(std::string qualified);

}  // namespace Solvane::Frontline
