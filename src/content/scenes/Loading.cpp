#include "content/scenes/SceneBuilders.h"
#include "content/scenes/Services.h"
#include "content/sound/GameSounds.h"
#include "content/ui/LoadingView.h"
#include "content/ui/UiKit.h"
#include "core/flow/LoadingGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

namespace content::scenes {

using namespace platform;

void BuildLoading(Scene& scene) {
    // The menu that follows shows the banner.
    EnsureServices(scene, ServicesBanner::Hide);
    // The game's sounds are made behind the loading bar rather than when the first map opens.
    RegisterGameSounds(scene.GetEngine().GetAssets());
    Entity& canvas = ui::MakeCanvas(scene, "Loading Canvas");
    const ui::LoadingViewParts view = ui::BuildLoadingView(canvas, "LOADING...");
    LoadingGame& loading = canvas.AddComponent<LoadingGame>();
    loading.image = Ref<Image>(*view.bar);
}

}  // namespace content::scenes
