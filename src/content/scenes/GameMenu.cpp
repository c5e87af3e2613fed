#include "content/scenes/SceneBuilders.h"
#include "content/ui/MenuLayout.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"

namespace content::scenes {

using namespace platform;

void BuildGameMenu(Scene& scene) {
    ui::BuildMenuLayout(scene);
}

}  // namespace content::scenes
