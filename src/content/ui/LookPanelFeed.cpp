#include "content/ui/LookPanelFeed.h"

#include "controls/CameraInputHandle.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "platform/ui/PointerEventData.h"

namespace content::ui {

using namespace platform;

namespace {
// Pointer id of the fed drags: none of the mouse's or the fingers'.
constexpr int kFeedPointer = -101;
}  // namespace

void LookPanelFeed::Update() {
    if (!panel) return;
    const InputAction* a = Input::Actions().FindAction(action);
    const Vector2 look = a ? a->ReadVector2() : Vector2(0);
    PointerEventData data;
    data.pointerId = kFeedPointer;
    if (look != Vector2(0)) {
        data.delta = look;
        panel->OnDrag(data);
        feeding_ = true;
    } else if (feeding_) {
        // The mouse stopped: the panel lets go, as when a finger lifts.
        panel->OnPointerUp(data);
        feeding_ = false;
    }
}

LookPanelFeed& AddLookPanelFeed(CameraInputHandle& panel, const std::string& action) {
    LookPanelFeed& feed = panel.GetEntity().AddComponent<LookPanelFeed>();
    feed.action = action;
    feed.panel = platform::Ref<CameraInputHandle>(panel);
    return feed;
}

}  // namespace content::ui
