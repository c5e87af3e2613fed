#include "content/scenes/HuntPlayer.h"

#include <array>
#include <string>

#include "content/art/HuntArt.h"
#include "content/scenes/MapScene.h"
#include "content/sound/HuntChase.h"
#include "content/sound/SoundNames.h"
#include "content/ui/SpawnMenu.h"
#include "core/flow/IsFightCanvas.h"
#include "core/vocabulary/Layers.h"
#include "modes/HuntNpcMod.h"
#include "modes/Hunt_Popup_Ads.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "platform/input/joystick/FixedJoystick.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "spawn/PoolingManager.h"
#include "tools/Player_Gun_Controller.h"
#include "tools/Switch_Gun_Box.h"
#include "tools/UI_Change_Gun.h"
#include "tools/WeaponHolderManager.h"

namespace content::scenes {

using namespace platform;

namespace {

constexpr float kFaceSize = 2.2f;     // metres across the player's face
constexpr float kTouchRadius = 1.2f;  // metres: the body that kills, round the face
constexpr float kTurnRate = 8.f;      // share of the face's turn per second
const Vector3 kViewOffset{0, 2.2f, -6.f};
constexpr float kViewPitch = 14.f;  // degrees the camera looks down at the face  // the camera over
                                    // and behind the face, metres

// The player's actions a nextbot has no use for: off while the hunt's player lives. Moving,
// looking, running, pausing and the cursor lock stay.
constexpr std::array<const char*, 18> kWeaponActions = {
    "Player/Fire",      "Player/Aim",           "Player/Reload",   "Player/Inspect",
    "Player/Holster",   "Player/Throw Grenade", "Player/Melee",    "Player/Inventory Next",
    "Player/Jump",      "Player/Crouch",        "Player/Jetpack",  "Player/Weapon Next",
    "Player/Spawn Gun", "Player/Default Gun",   "Player/Tool Gun", "Player/Next Gun Mode",
    "Player/Lower",     "Player/Drag"};

// Switches the weapon's actions off while it lives and back on when the map closes.
class HuntActionsOff : public Component {
  public:
    // Again on the first frame: the character binds its actions only as the map starts.
    void OnEnable() override { Set(false); }
    void Start() override { Set(false); }
    void OnDisable() override { Set(true); }

  private:
    static void Set(bool on) {
        for (const char* path : kWeaponActions)
            if (InputAction* a = Input::Actions().FindAction(path)) on ? a->Enable() : a->Disable();
    }
};

void Hide(Entity* e) {
    if (e) e->SetActive(false);
}

}  // namespace

void BuildHuntPlayer(MapSceneParts& parts) {
    templates::PlayerRigParts& player = parts.player;
    Entity& root = *player.root;
    Assets& assets = root.GetEngine().GetAssets();
    const std::vector<art::HuntFace> faces = art::HuntPlayerFaces(assets);

    // The face on its pivot; the picture's front looks back at the camera behind it.
    Entity& pivot = root.CreateChild("Nextbot");
    pivot.GetTransform().SetLocalPosition({0, kFaceSize / 2, 0});
    Entity& picture = pivot.CreateChild("Face");
    picture.GetTransform().SetLocalScale(Vector3(kFaceSize));
    auto& face = picture.AddComponent<SpriteRenderer>(faces.front().sprite);

    // The touch body: a trigger round the face that moves with the player.
    Entity& body = root.CreateChild("Nextbot Body");
    body.GetTransform().SetLocalPosition({0, kFaceSize / 2, 0});
    auto& rb = body.AddComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    auto& touch = body.AddComponent<SphereCollider>();
    touch.SetRadius(kTouchRadius);
    touch.SetIsTrigger(true);
    body.SetLayer(GameLayer::player);
    auto& chase = body.AddComponent<AudioSource>();
    chase.SetLoop(true);
    chase.SetPlayOnAwake(false);

    HuntNpcMod& mod = body.AddComponent<HuntNpcMod>();
    mod.layerNpc = 1u << GameLayer::enemyBody;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        mod.sprites.push_back(faces[i].sprite);
        mod.audioClips.push_back(
            assets.Get<AudioClip>(std::string(sound::names::kHuntChase) + "_" +
                                  std::to_string(i % sound::kHuntChaseClips + 1)));
    }
    mod.audioSource = Ref<AudioSource>(chase);
    mod.spriteRenderer = Ref<SpriteRenderer>(face);
    mod.parentNpc = parts.pooling->parentNPC;
    mod.joystick = Ref<Joystick>(*parts.controls.joystick);
    mod.rotationSpeed = kTurnRate;
    mod.nextbox_rot = Ref<Transform>(pivot.GetTransform());
    mod.text = Ref<Text>(ui::BuildRoundBanner(parts.canvas, "KILL 0"));

    // The view: raised and behind the face, no arms or weapon.
    player.cameraWorld->GetTransform().SetLocalPosition(kViewOffset);
    player.cameraWorld->GetTransform().SetLocalRotation(math::Euler(kViewPitch, 0, 0));
    player.cameraDepth->SetEnabled(false);
    player.arms->SetActive(false);

    // Only the joystick and the look panel stay; so does nothing of the weapon's display.
    ui::TouchControlsParts& c = parts.controls;
    for (EventTrigger* t : {c.jump, c.crouch, c.jetpack}) Hide(&t->GetEntity());
    for (Entity* e : {c.modes.row, c.modes.spawnPanel, c.modes.gunPanel, c.modes.toolPanel})
        Hide(e);
    // The gun modes keep their panels down, and there are no weapon boxes to walk into.
    for (Entity* e : root.GetScene().AllEntities()) {
        if (auto* guns = e->GetComponent<Player_Gun_Controller>())
            guns->ui_Gun = guns->ui_Spawn_Gun = guns->ui_Tool_Gun = guns->drag_ui = {};
        if (auto* modes = e->GetComponent<UI_Change_Gun>()) modes->ui_Guns.clear();
        if (e->GetComponent<Switch_Gun_Box>() || e->GetComponent<WeaponHolderManager>()) Hide(e);
    }
    Hide(parts.canvas.hud.crosshairLayer);
    Hide(parts.canvas.hud.root);
    Entity& canvas = *parts.canvas.safeArea;
    Hide(canvas.GetScene().Find(kSpawnButton));
    // A nextbot holds no spawn gun: the spawn menu is not offered.
    for (ui::SpawnMenu* menu : parts.canvas.canvas->GetComponentsInChildren<ui::SpawnMenu>(true))
        menu->openButton = {};
    Hide(canvas.GetScene().Find(ui::kSpawnMenuButton));
    // No fight to call: the hunt's NPCs never wait for one.
    if (auto* fight = parts.canvas.canvas->GetComponent<IsFightCanvas>()) fight->fightButton = {};
    Hide(parts.canvas.fightButton);
    root.AddComponent<HuntActionsOff>();

    // The ad popup offers a face in place of the map's usual reward.
    Entity& popupRoot = *parts.canvas.adsPopup.root;
    Hunt_Popup_Ads& offer = popupRoot.AddComponent<Hunt_Popup_Ads>();
    for (const art::HuntFace& f : faces) {
        offer.sprites.push_back(f.sprite);
        offer.nameNextBot.emplace_back(f.name);
    }
    offer.npcMod = Ref<HuntNpcMod>(mod);
    Transform& card = parts.canvas.adsPopup.card->GetTransform();
    if (Transform* icon = card.Find("Badge/Icon")) {
        offer.image = Ref<Image>(icon->GetEntity().GetComponent<Image>());
        icon->SetLocalScale(Vector3(1.4f));
    }
    if (Transform* line = card.Find("Offer"))
        offer.text = Ref<Text>(line->GetEntity().GetComponentInChildren<Text>(true));
    const Ref<Hunt_Popup_Ads> o(offer);
    parts.canvas.watchAd->onClick.AddListener([o] {
        if (o) o->Reward_Ads();
    });
}

}  // namespace content::scenes
