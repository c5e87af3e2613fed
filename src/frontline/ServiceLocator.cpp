/*
 * Keeps one process-wide table from a service's simple type name to its pointer, made on first use
 * or replaced by Initialize. The header's templates turn T into a key and call the ByKey functions
 * here. Both lookups go through HasKey, which treats a destroyed component service as absent;
 * GetByKey then logs and throws, while FindByKey logs once per key and caller type and returns
 * null.
 */
#include "frontline/ServiceLocator.h"

#include <cxxabi.h>

#include <cstdlib>

#include "frontline/Log.h"

namespace Solvane::Frontline {

namespace {
// The locator lives for the whole run: a new start-up replaces it.
std::unique_ptr<ServiceLocator>& LiveLocator() {
    static std::unique_ptr<ServiceLocator> current;
    return current;
}
constexpr const char* kClassName = "ServiceLocator";
}  // namespace

void ServiceLocator::Initialize() {
    // Destroys the previous locator together with the services it owns, so references taken from
    // Current before this no longer hold.
    LiveLocator() = std::make_unique<ServiceLocator>();
}

ServiceLocator& ServiceLocator::Current() {
    if (!LiveLocator()) Initialize();
    return *LiveLocator();
}

std::string ServiceLocator::SimpleName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return SimpleTypeName(status == 0 && demangled ? demangled.get() : type.name());
}

std::string ServiceLocator::MissingMessage(const std::string& key) {
    return key + " not registered with " + kClassName;
}

IGameService& ServiceLocator::GetByKey(const std::string& key) {
    if (!HasKey(key)) {
        const std::string message = MissingMessage(key);
        Log::kill(message);
        throw InvalidOperationError(message);
    }
    return *services.at(key).service;
}

IGameService* ServiceLocator::FindByKey(const std::string& key, const std::type_info& caller) {
    if (HasKey(key)) return services.at(key).service;
    // The caller's name is worked out only when something is missing.
    if (reported_.emplace(key, SimpleName(caller)).second) Log::kill(MissingMessage(key));
    return nullptr;
}

bool ServiceLocator::HasKey(const std::string& key) const {
    const auto it = services.find(key);
    // A component service dies with its entity (the engine shutting down); it is then gone.
    return it != services.end() && (!it->second.life || it->second.life->alive);
}

void ServiceLocator::RegisterByKey(const std::string& key, IGameService& service,
                                   std::unique_ptr<IGameService> owned) {
    if (services.contains(key)) {
        Log::kill("Attempted to register service of type " + key +
                  " which is already registered with the " + kClassName + ".");
        // A refused service that was handed over by unique_ptr is destroyed on return.
        return;
    }
    std::erase_if(reported_, [&](const auto& r) { return r.first == key; });
    Entry entry{&service, nullptr};
    // Plain services get no token, so HasKey counts them as live for as long as they are listed.
    if (auto* object = dynamic_cast<platform::Object*>(&service)) entry.life = object->Token();
    services.emplace(key, std::move(entry));
    if (owned) owned_.push_back(std::move(owned));
}

}  // namespace Solvane::Frontline
