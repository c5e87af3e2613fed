/*
 * Turns star taps into a highlighted row and a choice between two buttons. Enabling hides
 * everything, Rate then shows one button or the other, and both button handlers end in Close,
 * which switches the entity off and sets the time scale to 1.
 */
#include "core/flow/PopupRate.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"

namespace {
constexpr std::int32_t kTopStar = 4;  // the fifth star

void SetActive(const platform::Ref<platform::Entity>& e, bool active) {
    if (e) e->SetActive(active);
}

// The identifier as a query value: anything but unreserved characters is percent-encoded.
std::string QueryValue(const std::string& s) {
    std::string out;
    // The unsigned type matters: std::isalnum is undefined for negative values other than EOF.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for '%', two hex digits and the terminator: '/' (0x2F) becomes "%2F".
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}
}  // namespace

void PopupRate::OnEnable() {
    for (const auto& s : star) SetActive(s, false);
    SetActive(buttonRate, false);
    SetActive(buttonOk, false);
}

void PopupRate::Rate(std::int32_t id) {
    SetActive(buttonRate, id == kTopStar);
    SetActive(buttonOk, id != kTopStar);
    // Also switches stars off, so a lower second choice shrinks the row: id 2 leaves 0 to 2 lit.
    for (std::size_t i = 0; i < star.size(); ++i)
        SetActive(star[i], static_cast<std::int32_t>(i) <= id);
}

void PopupRate::ButtonRate() {
    platform::PlayerPrefs::SetInt("Rate", 1);
    platform::PlayerPrefs::Save();
    platform::Application::OpenURL("market://details?id=" +
                                   QueryValue(platform::Application::Identifier()));
    Close();
}

void PopupRate::ButtonOk() {
    Close();
}

void PopupRate::Close() {
    GetEntity().SetActive(false);
    platform::Time::SetTimeScale(1);
}
