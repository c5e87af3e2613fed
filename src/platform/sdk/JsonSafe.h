#pragma once
// Parsing of files the outside services read: a size cap and a nesting cap, no exceptions.
// Internal to platform/sdk (nlohmann is a private dependency).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform::sdk::detail {

/// The parsed document, or nullopt with the reason in why.
inline std::optional<nlohmann::json> ParseJsonCapped(const std::string& text, std::size_t maxBytes,
                                                     int maxDepth, std::string& why) {
    if (text.size() > maxBytes) {
        why = "larger than " + std::to_string(maxBytes / 1024) + " KiB";
        return std::nullopt;
    }
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        why = "empty";
        return std::nullopt;
    }
    bool tooDeep = false;
    nlohmann::json::parser_callback_t cb = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > maxDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json j = nlohmann::json::parse(text, cb, /*allow_exceptions=*/false);
    if (tooDeep) {
        why = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    if (j.is_discarded()) {
        why = "not valid JSON";
        return std::nullopt;
    }
    return j;
}

}  // namespace platform::sdk::detail
