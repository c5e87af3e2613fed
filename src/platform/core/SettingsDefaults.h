#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// What a settings file is read against: the defaults of this version (never written to the
/// file), the defaults earlier versions wrote into every file they saved, and the paths that
/// were renamed since. Paths are dotted, as Settings takes them.
struct SettingsDefaults {
    using Value = std::variant<bool, int, double, std::string>;
    using Entry = std::pair<std::string, Value>;

    /// This version's defaults: a value equal to one of them is not stored.
    std::vector<Entry> current;
    /// Values an unversioned file holds only because an earlier version wrote its defaults:
    /// such a file drops them once, so today's defaults reach it.
    std::vector<Entry> earlier;
    /// Earlier path, today's path: an unversioned file's value moves over once (the value
    /// already at today's path wins).
    std::vector<std::pair<std::string, std::string>> renamed;
};

}  // namespace platform
