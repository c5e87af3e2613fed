#pragma once
// The start-up registry of the framework's global services, keyed by the simple name of the
// service interface (IGameModeService, IAudioManagerService). Components ask it instead of
// holding scene references.
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frontline/IGameService.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

/// Thrown by ServiceLocator::Get for a service that is not registered.
class InvalidOperationError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class ServiceLocator {
  public:
    /// Replaces the live locator with a new, empty one.
    static void Initialize();
    /// The live locator; an empty one is made when none was initialised.
    static ServiceLocator& Current();

    /// The service registered as T. A missing one (or a component service that has been
    /// destroyed) is logged, then InvalidOperationError is thrown.
    template <class T>
    T& Get() {
        return dynamic_cast<T&>(GetByKey(KeyOf<T>()));
    }
    /// The one lookup framework and game components use: the service registered as T, or
    /// nullptr when there is none, and the caller then goes without it. A missing service is
    /// logged as Get logs it ("<T> not registered with ServiceLocator"), once per kind of caller
    /// and service, so a component that asks every frame says it once; a registration under
    /// the key makes a later loss news again.
    template <class T, class Caller>
    T* Find(const Caller& caller) {
        IGameService* service = FindByKey(KeyOf<T>(), typeid(caller));
        return service ? dynamic_cast<T*>(service) : nullptr;
    }
    /// Registers service as T; the caller keeps it alive (components: their entity). A second
    /// registration under the same key is logged and ignored.
    template <class T>
    void Register(T& service) {
        RegisterByKey(KeyOf<T>(), static_cast<IGameService&>(service), nullptr);
    }
    /// Registers a plain service object that the locator owns.
    template <class T>
    void Register(std::unique_ptr<T> service) {
        T& ref = *service;
        RegisterByKey(KeyOf<T>(), static_cast<IGameService&>(ref),
                      std::unique_ptr<IGameService>(service.release()));
    }
    /// True when a live service is registered as T; looks without logging.
    template <class T>
    bool Has() const {
        return HasKey(KeyOf<T>());
    }

    /// The key of T: its class name without namespaces.
    template <class T>
    static const std::string& KeyOf() {
        static const std::string key = SimpleName(typeid(T));  // demangled once per type
        return key;
    }

  private:
    struct Entry {
        IGameService* service = nullptr;
        std::shared_ptr<platform::LifeToken> life;  ///< set for services that are engine objects
    };

    static std::string SimpleName(const std::type_info& type);
    IGameService& GetByKey(const std::string& key);
    IGameService* FindByKey(const std::string& key, const std::type_info& caller);
    static std::string MissingMessage(const std::string& key);
    void RegisterByKey(const std::string& key, IGameService& service,
                       std::unique_ptr<IGameService> owned);
    bool HasKey(const std::string& key) const;

    std::unordered_map<std::string, Entry> services;
    std::vector<std::unique_ptr<IGameService>> owned_;
    std::set<std::pair<std::string, std::string>> reported_;  ///< (service, caller) said missing
};

}  // namespace Solvane::Frontline
