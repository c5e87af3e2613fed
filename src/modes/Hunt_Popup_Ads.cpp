#include "modes/Hunt_Popup_Ads.h"

#include <cctype>

#include "core/flow/GameManager.h"
#include "modes/HuntNpcMod.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ManagerAds.h"

void Hunt_Popup_Ads::OnEnable() {
    Init();
}

void Hunt_Popup_Ads::OnDisable() {
    if (npcMod) npcMod->SetClip(npcMod->index_nextbot);
}

void Hunt_Popup_Ads::Init() {
    // A list of one face could never offer another: the draw would not end.
    if (sprites.size() < 2 || !npcMod) {
        platform::Log::Warning("Hunt_Popup_Ads: needs two faces and the player's nextbot");
        return;
    }
    do {
        index = platform::Random::Range(0, int(sprites.size()));
    } while (index == npcMod->index_nextbot);
    if (image) image->sprite = sprites[std::size_t(index)];
    if (text) {
        const std::size_t i = std::size_t(index);
        std::string line = "Become " + (i < nameNextBot.size() ? nameNextBot[i] : "") + " !";
        for (char& c : line) c = char(std::toupper(static_cast<unsigned char>(c)));
        text->SetText(line);
    }
    npcMod->SetClip(index);
}

void Hunt_Popup_Ads::Reward_Ads() {
    // With ads off (or no ads manager) the face comes at once: no ad is asked for, so no
    // "not available" popup covers the reward.
    if (!ManagerAds::ins || !ManagerAds::ins->isAds) return Become();
    const platform::Ref<Hunt_Popup_Ads> self(this);
    ManagerAds::ins->ShowRewarded([self](bool rewarded) {
        if (rewarded && self) self->Become();
    });
}

void Hunt_Popup_Ads::Become() {
    if (npcMod) npcMod->InitNextBox(index);
    if (GameManager::ins) GameManager::ins->CloseInterAds(false);
    platform::Time::SetTimeScale(1);
}
