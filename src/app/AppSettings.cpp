/*
 * Builds the settings table for settings.json: current values, superseded defaults and renamed
 * paths, with input entries addressed through the shared bindings root. A path may occur several
 * times among the superseded defaults, once for each old value, as "Look" does.
 */
#include "app/AppSettings.h"

#include <string>

#include "app/InputBindings.h"

namespace app {
namespace {

// Joins the bindings root and an entry name with a dot, so current, earlier and renamed entries
// for one action get an identical path.
std::string Binding(const char* entry) {
    return std::string(kBindingsSettingsPath) + "." + entry;
}

}  // namespace

platform::SettingsDefaults AppSettingsDefaults() {
    platform::SettingsDefaults d;
    d.current = {
        {"window.width", kDefaultWindowWidth},
        {"window.height", kDefaultWindowHeight},
        {"window.fullscreen", false},
        {Binding(kToggleLookEntry), std::string(kDefaultToggleLook)},
    };
    // Default actions come from the shared list, so one added there gets its settings entry
    // without an edit here.
    for (const ActionDefault& a : DefaultActions())
        d.current.emplace_back(Binding(a.name), std::string(a.bindings));
    // Bindings earlier versions wrote as their defaults.
    d.earlier = {
        {Binding("Look"), std::string("Mouse Delta, Gamepad RightStick*10")},
        {Binding("Look"), std::string("Mouse Delta*0.2, Gamepad RightStick*2")},
        {Binding("Look"), std::string("Mouse Delta*0.075, Gamepad RightStick*2")},
        {Binding("Crouch"), std::string("C, Gamepad East")},
        {Binding("Throw Grenade"), std::string("G, Gamepad RightShoulder")},
        {Binding("Lock Cursor"), std::string("Escape, Gamepad Start")},
        {Binding("Next Gun Mode"), std::string("Gamepad DpadLeft")},
        {Binding("Laser"), std::string("T")},
        {Binding("Drone"), std::string("T, Gamepad DpadLeft")},
    };
    // Each pair holds the old path first, then the new one.
    d.renamed = {
        {"services.seed", "services.randomStart"},
        {"analytics.dependencyStatus", "services.analytics.dependencyStatus"},
        // The wheel stepped the whole inventory before it stepped the gun mode's weapons.
        {Binding("Inventory Next"), Binding("Weapon Next")},
    };
    return d;
}

}  // namespace app
