#include "content/ui/KeyShortcut.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace content::ui {

using namespace platform;

namespace {

// The frame each key last pressed a button in, kept by the engine whose frames they count: a
// later engine, even one made at the same address, starts with no press on record.
class ShortcutPresses : public EngineSystem {
  public:
    explicit ShortcutPresses(Engine&) { frameOf.fill(-1); }
    std::array<long long, std::size_t(KeyCode::Count)> frameOf;
};

}  // namespace

bool KeyShortcut::Reachable(const Button& button) {
    if (!button.IsInteractable()) return false;
    const RectTransform* rt = button.GetComponent<RectTransform>();
    if (!rt) return false;
    const std::vector<RaycastResult> hits =
        EventSystem::Current().RaycastAll(rt->GetScreenRect().Center());
    if (hits.empty() || !hits.front().IsValid()) return false;
    // The topmost graphic must be the button's own or one of its children's.
    for (const Transform* t = &hits.front().graphic->GetTransform(); t; t = t->Parent())
        if (&t->GetEntity() == &button.GetEntity()) return true;
    return false;
}

void KeyShortcut::Update() {
    if (key == KeyCode::None || !button || !Input::GetKeyDown(key)) return;
    // One key press acts once: closing the top popup must not also reach the one below it
    // later in the same frame.
    long long& last = GetEngine().System<ShortcutPresses>().frameOf[std::size_t(key)];
    const long long frame = Time::FrameCount();
    if (last == frame) return;
    if (!Reachable(*button)) return;
    last = frame;
    button->Press();
}

KeyShortcut& AddKeyShortcut(Button& button, KeyCode key) {
    KeyShortcut& shortcut = button.GetEntity().AddComponent<KeyShortcut>();
    shortcut.key = key;
    shortcut.button = Ref<Button>(button);
    return shortcut;
}

}  // namespace content::ui
