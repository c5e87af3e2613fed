#include "core/flow/LoadMap.h"

#include "core/flow/MapLabels.h"
#include "platform/core/Application.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/sdk/Analytics.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/ManagerAds.h"

namespace {
constexpr float kBarSeconds = 2.f;  // the map comes in when the bar is full
}  // namespace

void LoadMap::Start() {
    if (ManagerAds::ins) ManagerAds::ins->ShowBannerAd();
}

void LoadMap::LoadSceneAsyncByName(const std::string& sceneName) {
    asyncOperation = platform::SceneManager::LoadSceneAsync(sceneName);
    asyncOperation->allowSceneActivation = false;
    platform::PlayerPrefs::SetString("Map", sceneName);

    // Only the five maps are counted; any other name still loads.
    if (const auto map = FindMapLabel(platform::PlayerPrefs::GetString("Map"))) {
        const std::string key = "Start" + std::string(map->scene);  // "StartGame_1" ...
        const int count = platform::PlayerPrefs::IncrementInt(key);
        platform::sdk::Analytics::LogEvent("START_" + std::string(map->label) + "_" +
                                           std::to_string(count));
    }
    platform::PlayerPrefs::Save();

    const auto op = asyncOperation;
    if (image)
        platform::Tween::FillAmount(*image, 1.f, kBarSeconds)
            .SetEase(platform::Ease::Linear)
            .OnComplete([op] { op->allowSceneActivation = true; });
    else
        op->allowSceneActivation = true;

    // A second tap must not start a second load.
    for (const auto& button : buttonList)
        if (button) button->interactable = false;
}

void LoadMap::ExitGame() {
    platform::Application::Quit();
}
