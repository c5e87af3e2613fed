#include "app/web/PageBridge.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace app::web {
namespace {

platform::Engine* gEngine = nullptr;
std::string gReportedScene;
bool gReported = false;

}  // namespace

void ReportFrame(platform::Engine& engine) {
    gEngine = &engine;
    const std::string& name = engine.ActiveScene().Name();
    if (gReported && name == gReportedScene) return;
    gReported = true;
    gReportedScene = name;
    EM_ASM(
        {
            if (Module["spawnfieldScene"]) Module["spawnfieldScene"](UTF8ToString($0));
        },
        name.c_str());
}

}  // namespace app::web

extern "C" {

/// The page was hidden (0) or shown again (1): the game pauses while hidden, saving its
/// preferences as the desktop does when its window is minimised. The browser runs no frame
/// while a page is hidden, so this cannot wait for one.
EMSCRIPTEN_KEEPALIVE void spawnfield_page_visible(int visible) {
    if (!app::web::gEngine) return;
    const bool paused = visible == 0;
    if (app::web::gEngine->ApplicationPaused() != paused)
        app::web::gEngine->SetApplicationPaused(paused);
}

/// The screen rectangle of the UI element called name (in the active scene, else among those
/// kept across loads), in drawable pixels from the bottom left, into out[0..3] (x, y, width,
/// height); 0 when there is no such element shown.
EMSCRIPTEN_KEEPALIVE int spawnfield_element_rect(const char* name, float* out) {
    using namespace platform;
    if (!app::web::gEngine || !name || !out) return 0;
    Entity* e = app::web::gEngine->ActiveScene().Find(name);
    if (!e) e = app::web::gEngine->PersistentScene().Find(name);
    if (!e || !e->ActiveInHierarchy()) return 0;
    const RectTransform* rect = e->GetComponent<RectTransform>();
    if (!rect) return 0;
    const ScreenRect r = rect->GetScreenRect();
    out[0] = r.min.x;
    out[1] = r.min.y;
    out[2] = r.size.x;
    out[3] = r.size.y;
    return 1;
}

/// Where the main camera is and where it looks, into out[0..3]: its world position (x, y, z,
/// metres) and its heading (world yaw, degrees in [0, 360)); 0 when no camera renders. Tests
/// read from it that the player moved and that the view turned.
EMSCRIPTEN_KEEPALIVE int spawnfield_camera_pose(float* out) {
    using namespace platform;
    if (!app::web::gEngine || !out) return 0;
    const Camera* camera = Camera::Main(*app::web::gEngine);
    if (!camera) return 0;
    const Transform& t = camera->GetTransform();
    const Vector3 p = t.Position();
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
    out[3] = t.EulerAngles().y;
    return 1;
}

/// The game's clock into out[0..1]: the time scale (0 while the game is paused) and the scaled
/// seconds played so far; 0 before the game runs. Tests read from it that play holds or goes on.
EMSCRIPTEN_KEEPALIVE int spawnfield_clock(float* out) {
    if (!app::web::gEngine || !out) return 0;
    out[0] = platform::Time::TimeScale();
    out[1] = platform::Time::GameTime();
    return 1;
}
}
