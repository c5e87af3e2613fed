#include "content/scenes/SceneBuilders.h"
#include "content/ui/LoadingView.h"
#include "content/ui/UiKit.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"

namespace content::scenes {

using namespace platform;

void BuildLoading(Scene& scene) {
    Entity& canvas = ui::MakeCanvas(scene, "Loading Canvas");
    ui::BuildLoadingView(canvas, "LOADING...");
}

}  // namespace content::scenes
