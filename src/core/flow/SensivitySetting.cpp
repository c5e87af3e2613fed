/*
 * Copies the slider's value one way, into the character; a frame with either reference missing
 * changes nothing.
 */
#include "core/flow/SensivitySetting.h"

#include "frontline/Character.h"
#include "platform/sdk/Analytics.h"
#include "platform/ui/Slider.h"

void SensivitySetting::OnEnable() {
    platform::sdk::Analytics::LogEvent("BUTTON_SETTING");
}

void SensivitySetting::Update() {
    if (character && slider) character->sensitivity = slider->Value();
}
