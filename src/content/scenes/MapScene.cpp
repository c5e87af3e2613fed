/*
 * Assembles a playable map: world, player, canvas, on-screen controls, pools, managers and sound,
 * all created in the scene and cross-linked by hand. BuildMapScene sets the order and the helpers
 * above it each build or wire one part, passing results along in a MapSceneParts whose pointers
 * are filled as the build goes. After that, control runs through listeners: a press on the canvas
 * calls the player, the game manager, the pools or the sound front. Order matters because several
 * steps look up by name or component what an earlier step added, and the tap sounds reach just the
 * buttons present when they are bound.
 */
#include "content/scenes/MapScene.h"

#include "audio/ModSfxGame.h"
#include "audio/SFXManager.h"
#include "content/records/NpcKinds.h"
#include "content/scenes/HuntPlayer.h"
#include "content/scenes/HuntSetup.h"
#include "content/scenes/MapGuns.h"
#include "content/scenes/MapPools.h"
#include "content/scenes/MapShip.h"
#include "content/scenes/Services.h"
#include "content/scenes/SurvivalSetup.h"
#include "content/sound/GameSounds.h"
#include "content/sound/SoundNames.h"
#include "content/templates/DragTool.h"
#include "content/templates/JetpackBox.h"
#include "content/templates/Props.h"
#include "content/templates/SpectatorCamera.h"
#include "content/ui/ActionHold.h"
#include "content/ui/DragControl.h"
#include "content/ui/HelpText.h"
#include "content/ui/KeyShortcut.h"
#include "content/ui/LookPanelFeed.h"
#include "content/ui/MenuLayout.h"
#include "content/ui/SpawnMenu.h"
#include "content/worlds/Worlds.h"
#include "controls/CameraInputHandle.h"
#include "core/flow/BloodUIFX.h"
#include "core/flow/Dead_Live_Player.h"
#include "core/flow/DeathObjectController.h"
#include "core/flow/Fps_Init.h"
#include "core/flow/GameManager.h"
#include "core/flow/HealthBarPlayer.h"
#include "core/flow/IsFightCanvas.h"
#include "core/flow/LimitFramerate.h"
#include "core/flow/Player_Hp.h"
#include "core/flow/PopupRate.h"
#include "core/flow/SensivitySetting.h"
#include "frontline/Character.h"
#include "frontline/Movement.h"
#include "frontline/PowerFlyImage.h"
#include "frontline/interface/Crosshair_ChangeColor.h"
#include "modes/Game_Tutorial_Manager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundCueCatalogue.h"
#include "platform/audio/SoundCuePlayer.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/Transform.h"
#include "platform/input/InputAction.h"
#include "platform/input/joystick/FixedJoystick.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "spawn/PoolingManager.h"
#include "spawn/Spawn_Character.h"
#include "spawn/UiManager.h"
#include "tools/UiButton_Gun_Ingame.h"

namespace content::scenes {

using namespace platform;

namespace {

// The frame rate a map is held to on a phone.
constexpr int kMapFramerate = 60;
// The corpse's weight, kilograms: light enough for the death push to roll it over.
constexpr float kCorpseMass = 8.f;
// Height of the fall check's ray origin above the player's feet, metres.
constexpr float kFallCheckHeight = 0.9f;

// Puts the cue player, the music source and the manager on one entity, then hands the first two to
// the manager. The reference returned points at a component of that entity, so it is good only as
// long as the entity lives.
SFXManager& BuildSoundFront(Scene& scene, const MapSceneSetup& setup) {
    Entity& e = scene.CreateEntity("SFXManager");
    Assets& assets = scene.GetEngine().GetAssets();
    RegisterGameSounds(assets);  // made once; the loading scene usually did it already
    SoundCuePlayer& cues = e.AddComponent<SoundCuePlayer>();
    cues.catalogue = assets.Get<SoundCueCatalogue>("GameSounds");
    AudioSource& music = e.AddComponent<AudioSource>();
    music.SetClip(assets.Get<AudioClip>("chase_music"));
    music.SetLoop(true);
    // The source neither plays on awake nor has any volume, so building the map starts no audible
    // music; whoever wants it must both start it and raise the volume.
    music.SetPlayOnAwake(false);
    music.SetVolume(0);
    SFXManager& sound = e.AddComponent<SFXManager>();
    sound.isSFX = true;
    sound.isMusic = true;
    sound.soundController = Ref<SoundCuePlayer>(cues);
    sound.audioSourceUI = Ref<AudioSource>(music);
    sound.jeckpart = assets.Get<AudioClip>("pickup");
    if (setup.mode == MapMode::Hunt) e.AddComponent<ModSfxGame>();  // the kill-streak announcer
    return sound;
}

// The switches of the pause panel and the tap of every button go to the sound front.
void BindSound(SFXManager& sound, const ui::GameCanvasParts& canvas) {
    // The listeners capture this reference by value, so they do not depend on the function's
    // arguments outliving the call, and each tests it before use.
    const Ref<SFXManager> s(sound);
    // The button names the state it shows, not the one it asks for: pressing soundOn switches the
    // effects off, pressing soundOff switches them on. The music pair below works the same way.
    canvas.soundOn->onClick.AddListener([s] {
        if (s) s->IsSFX(false);
    });
    canvas.soundOff->onClick.AddListener([s] {
        if (s) s->IsSFX(true);
    });
    canvas.musicOn->onClick.AddListener([s] {
        if (s) s->IsMusic(false);
    });
    canvas.musicOff->onClick.AddListener([s] {
        if (s) s->IsMusic(true);
    });
    // Walks the canvas once, as it stands at this call. A button added later gets no tap from
    // here, and one that must be skipped has to carry its UiButton_Gun_Ingame already.
    for (Button* b : canvas.canvas->GetComponentsInChildren<Button>(true)) {
        if (b->GetComponent<UiButton_Gun_Ingame>()) continue;  // the mode change taps itself
        b->onClick.AddListener([s] {
            if (s) s->PlayOnshotUI();
        });
    }
}

// Called while parts is half filled: the world, player, canvas, controls and pooling are there,
// but game and sound are still null. A manager built here must not read those two during the
// build. Sandbox adds no manager at all, and the hunt gets just the world.
void BuildModeManager(Scene& scene, MapMode mode, const MapSceneParts& parts) {
    switch (mode) {
        case MapMode::Sandbox:
            return;
        case MapMode::Survival:
            BuildSurvivalManager(scene, parts);
            return;
        case MapMode::Hunt:
            BuildHuntManager(scene, parts.world);
            return;
        case MapMode::Tutorial:
            scene.CreateEntity("Game_Tutorial_Manager").AddComponent<Game_Tutorial_Manager>();
            return;
    }
}

// Gives the manager its popups and the player's movement, then routes the ad, home and pause
// buttons to it. The ads_gun_box is not set here; BuildMapGuns, which runs later, needs this
// manager to exist for that.
GameManager& BuildGameManager(Scene& scene, const ui::GameCanvasParts& canvas,
                              const templates::PlayerRigParts& player, MapMode mode) {
    Entity& e = scene.CreateEntity("GameManager");
    GameManager& game = e.AddComponent<GameManager>();
    game.adsPopup = Ref<Entity>(*canvas.adsPopup.root);
    game.popupNotAds = Ref<Entity>(*canvas.noAdsPopup.root);
    game.popopRate = Ref<Entity>(*canvas.ratePopup.root);
    game.movement = Ref<Solvane::Frontline::Movement>(*player.movement);
    // The reward's weapon box comes with the weapon boxes of the map.

    const Ref<GameManager> g(game);
    // The hunt's popup offers a face for the ad instead (BuildHuntPlayer).
    if (mode != MapMode::Hunt)
        canvas.watchAd->onClick.AddListener([g] {
            if (g) g->RewardInterAds();
        });
    canvas.closeAd->onClick.AddListener([g] {
        if (g) g->CloseInterAds(true);
    });
    canvas.home->onClick.AddListener([g] {
        if (g) g->LoadSceneAsyncByName();
    });
    // The pause panel stops the clock while it is up.
    Entity* panel = canvas.pausePanel.root;
    // The panel is switched outside the test of the manager, so it opens and closes even when the
    // manager is gone; only the clock call is then skipped. The resume listener mirrors this, and
    // the two must stay paired or the clock would stay stopped behind a closed panel.
    canvas.pause->onClick.AddListener([g, panel] {
        panel->SetActive(true);
        if (g) g->PauseGame();
    });
    canvas.resume->onClick.AddListener([g, panel] {
        panel->SetActive(false);
        if (g) g->ResumeGame();
    });
    return game;
}

// Adds the components that live on the canvas itself and need no manager passed in: the fight
// button's, the rating popup's and the sensitivity slider's.
void BindCanvasComponents(const ui::GameCanvasParts& canvas,
                          const templates::PlayerRigParts& player) {
    IsFightCanvas& fight = canvas.canvas->AddComponent<IsFightCanvas>();
    fight.fightButton = Ref<Entity>(*canvas.fightButton);
    // Looks the pooling manager up at the moment of the click instead of capturing it, so the
    // press reaches the current instance and does nothing when there is none.
    canvas.fight->onClick.AddListener([] {
        if (PoolingManager::ins) PoolingManager::ins->InitNPCAttack(true);
    });

    PopupRate& rate = canvas.ratePopup.root->AddComponent<PopupRate>();
    for (Entity* star : canvas.stars) rate.star.emplace_back(*star);
    rate.buttonRate = Ref<Entity>(*canvas.buttonRate);
    rate.buttonOk = Ref<Entity>(*canvas.buttonOk);
    const Ref<PopupRate> r(rate);
    // The number sent is the button's zero-based place in starButtons: the first star sends 0 and
    // the third sends 2. Reordering the buttons changes the rating they give, and stars above is
    // filled in its own order, so the two lists have to agree.
    for (std::size_t i = 0; i < canvas.starButtons.size(); ++i) {
        const auto id = std::int32_t(i);
        canvas.starButtons[i]->onClick.AddListener([r, id] {
            if (r) r->Rate(id);
        });
    }
    canvas.rate->onClick.AddListener([r] {
        if (r) r->ButtonRate();
    });
    canvas.ok->onClick.AddListener([r] {
        if (r) r->ButtonOk();
    });
    // Putting the rating off takes the same path as confirming with OK, so a change to ButtonOk
    // affects both buttons.
    canvas.rateLater->onClick.AddListener([r] {
        if (r) r->ButtonOk();
    });

    SensivitySetting& sensitivity = canvas.pausePanel.root->AddComponent<SensivitySetting>();
    sensitivity.slider = Ref<Slider>(*canvas.sensitivity);
    sensitivity.character = Ref<Solvane::Frontline::Character>(*player.character);
}

// The player stands at the map's start; its camera sees the map as the spectator's does.
templates::PlayerRigParts BuildPlayer(Scene& scene, const worlds::WorldInfo& world) {
    // The root is placed before the rig is built on it, so the rig is assembled at the start
    // position. The turn is about the vertical axis only, which leaves the player upright.
    Entity& root = scene.CreateEntity("Player");
    root.GetTransform().SetPositionAndRotation(world.playerSpawn,
                                               math::Euler(0, world.playerYaw, 0));
    templates::PlayerRigParts player = templates::BuildPlayerRig(root);
    // Needs the world to be built first, since the spectator camera is found by name. If the
    // entity or its camera is absent, the rig keeps its own background colour and far plane.
    if (Entity* spectator = scene.Find("Spectator Camera"))
        if (const Camera* look = spectator->GetComponent<Camera>()) {
            player.cameraWorld->SetBackgroundColor(look->BackgroundColor());
            player.cameraWorld->SetFarClipPlane(look->FarClipPlane());
        }
    return player;
}

// The map's pools: one record per kind of every side, the clones under one parent.
PoolingManager& BuildPooling(Scene& scene) {
    Assets& assets = scene.GetEngine().GetAssets();
    // Has to come before the loop below, which asks the same assets for the record of each kind by
    // name.
    records::RegisterNpcKinds(assets);  // made once; later maps find them registered
    Entity& e = scene.CreateEntity("PoolingManager");
    PoolingManager& pooling = e.AddComponent<PoolingManager>();
    pooling.parentNPC = Ref<Transform>(scene.CreateEntity("NPCs").GetTransform());
    for (const records::NpcKind& kind : records::NpcKinds()) {
        DataPooling record;
        record.Name = std::string(kind.name);
        record.npc_data = records::NpcRecord(assets, kind.name);
        // Sorts the records into three lists, each keeping the order of NpcKinds. For kinds in the
        // order enemy, alliance, enemy, the enemy list gets the first and third and the ally list
        // the second. A side without a case here would be dropped silently, so a new side needs
        // its own list and case.
        switch (kind.side) {
            case TitleNpc::enemy:
                pooling.dataPoolings.push_back(std::move(record));
                break;
            case TitleNpc::nextbox:
                pooling.dataPoolingNextBox.push_back(std::move(record));
                break;
            case TitleNpc::alliance:
                pooling.dataPoolingAlly.push_back(std::move(record));
                break;
        }
    }
    return pooling;
}

// The spawn button, shown while the crosshair points at the ground. It sits under the popups,
// like the fight button.
void BuildSpawnButtons(MapSceneParts& parts, PoolingManager& pooling) {
    // The aiming component goes on the safe area while the button it shows and hides sits in the
    // spawn panel. Hiding the button or the panel therefore does not switch off the entity that
    // the aiming runs on.
    Entity& canvas = *parts.canvas.safeArea;
    Entity& panel = *parts.controls.modes.spawnPanel;  // shown with the spawn gun
    Assets& assets = canvas.GetScene().GetEngine().GetAssets();

    ui::ButtonLook look;
    look.label = "SPAWN";
    look.color = ui::palette::kGreen;
    look.fontSize = 50;
    look.radius = 40;
    ui::ButtonParts spawn = ui::MakeButton(panel, kSpawnButton, Vector2(1, 0.5f), Vector2(-300, 25),
                                           Vector2(300, 120), look);
    // The key acts through the button rather than calling the spawn itself, so the click listener
    // below stays the one place where a spawn is requested.
    ui::AddKeyShortcut(*spawn.button, kSpawnKey);

    Spawn_Character& aim = canvas.AddComponent<Spawn_Character>();
    aim.pooling = Ref<PoolingManager>(pooling);
    aim._camera = Ref<Camera>(*parts.player.cameraWorld);
    // Limits the aim to the layers the worlds declare placeable; ground on another layer would not
    // bring up the button.
    aim.layerMask = LayerMask(worlds::kPlaceableLayers);
    aim.button_spawn = Ref<Entity>(*spawn.entity);
    aim.clip = assets.Get<AudioClip>(std::string(sound::names::kSpawnPlace) + "_1");
    const Ref<Spawn_Character> a(aim);
    spawn.button->onClick.AddListener([a] {
        if (a) a->Spawn_NPC();
    });
}

// The on-screen controls reach the player through its public operations; the desktop's keys
// hold the same controls (ActionHold) or feed the same input actions.
void BindPlayerControls(const ui::TouchControlsParts& controls,
                        const templates::PlayerRigParts& player) {
    using Solvane::Frontline::Movement;
    // Movement and the character are both handed the same joystick, here and further down.
    // Replacing the stick means updating both.
    Movement& movement = *player.movement;
    movement.joystick = Ref<Joystick>(*controls.joystick);
    const Ref<Movement> m(movement);

    // Press and release are a pair: OnFly starts the flight and EndFly ends it, so the jetpack
    // runs for as long as the button is held. Dropping the release listener would leave it
    // running.
    controls.jetpack->onPointerDown.AddListener([m](const PointerEventData&) {
        if (m) m->OnFly();
    });
    controls.jetpack->onPointerUp.AddListener([m](const PointerEventData&) {
        if (m) m->EndFly();
    });
    ui::AddActionHold(*controls.jetpack, "Player/Jetpack");
    auto& gauge =
        controls.jetpackFuel->GetEntity().AddComponent<Solvane::Frontline::PowerFlyImage>();
    gauge.imageFlyPower = Ref<Image>(*controls.jetpackFuel);
    gauge.movement = m;

    controls.jump->onPointerDown.AddListener([m](const PointerEventData&) {
        if (m) m->Jump();
    });
    controls.crouch->onPointerDown.AddListener([m](const PointerEventData&) {
        if (m) m->TryToggleCrouch();
    });

    using Solvane::Frontline::Character;
    Character& character = *player.character;
    character.joystick = Ref<Joystick>(*controls.joystick);
    // One handle collects the look input: the panel carries it, the feed writes the Player/Look
    // action into it, and the character reads it. Mouse and touch thus reach the character by the
    // same route.
    auto& look = controls.lookPanel->AddComponent<CameraInputHandle>();
    character.m_cameraInputHandle = Ref<CameraInputHandle>(look);
    ui::AddLookPanelFeed(look, "Player/Look");
    const Ref<Character> c(character);
    // Firing is held state, not a single shot: true on press and false on release. The tool's fire
    // button below differs, making one call per press with nothing to release.
    controls.fire->onPointerDown.AddListener([c](const PointerEventData&) {
        if (c) c->IsShot(true);
    });
    controls.fire->onPointerUp.AddListener([c](const PointerEventData&) {
        if (c) c->IsShot(false);
    });
    controls.reload->onPointerDown.AddListener([c](const PointerEventData&) {
        if (c) c->PlayReload();
    });
    // Aim is a toggle on the screen: a thumb cannot hold it and fire at once.
    controls.aim->onPointerDown.AddListener([c](const PointerEventData&) {
        if (c) c->holdingButtonAim = !c->holdingButtonAim;
    });
    controls.grenade->onPointerDown.AddListener([c](const PointerEventData&) {
        // OnTryThrowGrenade takes an input action's context, so the button makes one up. The phase
        // is set to Performed to pass the press off as a completed action; the other fields keep
        // their defaults.
        InputActionContext throwNow;
        throwNow.phase = InputActionPhase::Performed;
        if (c) c->OnTryThrowGrenade(throwNow);
    });
    controls.toolFire->onPointerDown.AddListener([c](const PointerEventData&) {
        if (c) c->IsShotTool();
    });
}

// The player's health with its bar and blood flash, the corpse that takes its place at death,
// and the death view whose buttons revive the player at the map's start or restart the map.
void BuildPlayerHealth(Scene& scene, const ui::GameCanvasParts& canvas,
                       const ui::TouchControlsParts& controls,
                       const templates::PlayerRigParts& player, const worlds::WorldInfo& world) {
    // This manager must be on the canvas before BuildShipAndTeleporters runs, which fetches it
    // from there to add the ship's controls and skips that step if it finds none.
    UiManager& panels = canvas.canvas->AddComponent<UiManager>();
    panels.deadUi = Ref<Entity>(*canvas.deathView.root);
    panels.control_Player = Ref<Entity>(*controls.root);

    Entity& corpse = scene.CreateEntity("Player Corpse");
    // Switched off before its parts are added, so the body does not fall or collide in the map
    // while the player is alive. Player_Hp gets it below as dead_model.
    corpse.SetActive(false);
    Rigidbody& body = corpse.AddComponent<Rigidbody>();
    body.SetMass(kCorpseMass);
    CapsuleCollider& shape = corpse.AddComponent<CapsuleCollider>();
    shape.SetHeight(templates::kPlayerHeight);
    shape.SetRadius(templates::kPlayerRadius);
    // The corpse's origin is at its feet, as the player's is, so the shape is raised by half its
    // height to stand on that point. The mesh child below is raised by the same amount and must
    // stay in step.
    shape.SetCenter({0, templates::kPlayerHeight / 2, 0});
    Entity& look = corpse.CreateChild("Corpse Mesh");
    look.GetTransform().SetLocalPosition({0, templates::kPlayerHeight / 2, 0});
    // Fits a capsule mesh two units tall and one across to the collider. For a height of 1.8 and a
    // radius of 0.3 the scale is 0.6, 0.9, 0.6, which gives a mesh 1.8 tall and 0.6 wide.
    look.GetTransform().SetLocalScale(
        {templates::kPlayerRadius * 2, templates::kPlayerHeight / 2, templates::kPlayerRadius * 2});
    look.AddComponent<MeshRenderer>(
        Mesh::Primitive(PrimitiveType::Capsule),
        std::make_shared<Material>("Corpse", Color(0.35f, 0.3f, 0.28f)));
    corpse.AddComponent<DeathObjectController>().rb = Ref<Rigidbody>(body);

    Entity& root = *player.root;
    // A child of the player, so the point travels with it and stays at the set height above its
    // feet.
    Entity& fallCheck = root.CreateChild("Fall Check");
    fallCheck.GetTransform().SetLocalPosition({0, kFallCheckHeight, 0});
    HealthBarPlayer& bar = canvas.healthBar->AddComponent<HealthBarPlayer>();
    bar.image = Ref<Image>(*canvas.healthFill);
    bar.text = Ref<Text>(*canvas.healthText);
    for (Text* copy : canvas.healthOutline) bar.outline.emplace_back(*copy);
    canvas.bloodOverlay->AddComponent<BloodUIFX>().animator =
        Ref<Animator>(canvas.bloodOverlay->GetComponent<Animator>());
    // Health and bar refer to each other, so neither can be complete when it is added. Init comes
    // last, once the bar has its image, texts and player_hp.
    Player_Hp& hp = root.AddComponent<Player_Hp>();
    hp.dead_model = Ref<Entity>(corpse);
    hp.pos_fly_die = Ref<Transform>(fallCheck.GetTransform());
    hp.bloodEffect = Ref<Entity>(*canvas.bloodOverlay);
    hp.health = Ref<HealthBarPlayer>(bar);
    bar.player_hp = Ref<Player_Hp>(hp);
    bar.Init();

    // The reviving component has an entity of its own, apart from the player and the death view
    // that it is given as live and dead. Switching either of those off leaves it active. Only the
    // position is set, not the start's yaw.
    Entity& point = scene.CreateEntity("Revive Point");
    point.GetTransform().SetPosition(world.playerSpawn);
    Dead_Live_Player& revive = point.AddComponent<Dead_Live_Player>();
    revive.dead = Ref<Entity>(*canvas.deathView.root);
    revive.live = Ref<Entity>(root);
    revive.player = Ref<Player_Hp>(hp);
    const Ref<Dead_Live_Player> r(revive);
    // Both buttons of the death view go through one call, and the flag alone tells a revival
    // (true) from a restart of the map (false).
    canvas.revive->onClick.AddListener([r] {
        if (r) r->Init_Live_Player(true);
    });
    canvas.restart->onClick.AddListener([r] {
        if (r) r->Init_Live_Player(false);
    });
}

}  // namespace

// The parts come back by value, but the pointers in them lead to objects that the scene holds, so
// they must not be used after it is torn down.
MapSceneParts BuildMapScene(Scene& scene, const MapSceneSetup& setup) {
    MapSceneParts parts;
    // Comes first because nearly everything after it reads the world: the start position, the
    // pickup spots, the ship spots and the spectator camera.
    parts.world = worlds::BuildWorld(setup.sceneName, scene, worlds::SpectatorMode::Standby);
    parts.player = BuildPlayer(scene, parts.world);
    parts.canvas = ui::BuildGameCanvas(scene, ui::MapDisplayName(setup.sceneName));
    ui::GameCanvasParts& canvas = parts.canvas;
    parts.controls = ui::BuildTouchControls(*canvas.safeArea);
    ui::BuildHelpText(*canvas.safeArea, *parts.controls.root);
    canvas.hud.tint->camera = Ref<Camera>(*parts.player.cameraWorld);
    BindPlayerControls(parts.controls, parts.player);
    templates::BindDragControl(*templates::BuildDragTool(parts.player).tool,
                               ui::BuildDragControl(*parts.controls.modes.dragUi));
    // The setting is read once, here, and counts as true when no entry exists. Changing it later
    // has no effect through this line until a map is built again.
    ui::SetShown(parts.controls,
                 scene.GetEngine().System<Settings>().GetBool(kShowTouchControlsSetting, true));

    // The first pickup spot of every map holds a jetpack box.
    if (!parts.world.pickupSpots.empty())
        templates::BuildJetpackBoxes(scene, {parts.world.pickupSpots.front()});

    // The free camera (F2) starts each flight at the player's view and clears the screen of
    // the HUD and the controls while it flies.
    if (Entity* free = scene.Find("Spectator Camera"))
        if (auto* spectator = free->GetComponent<templates::SpectatorCamera>()) {
            spectator->startView = Ref<Transform>(parts.player.cameraWorld->GetTransform());
            spectator->hiddenWhileFlying.emplace_back(*canvas.canvas->GetComponent<Canvas>());
        }

    EnsureServices(scene);
    // Must precede BuildShipAndTeleporters, which finds the "Pools" entity by name and gives the
    // ship no bullets if it is not there.
    BuildMapPools(scene);
    parts.pooling = &BuildPooling(scene);
    templates::BuildObjectPool(scene);
    BuildSpawnButtons(parts, *parts.pooling);
    BuildModeManager(scene, setup.mode, parts);
    // The game manager and the pooling manager both have to exist before BuildMapGuns, which hangs
    // a weapon box on each.
    parts.game = &BuildGameManager(scene, canvas, parts.player, setup.mode);
    BuildMapGuns(scene, parts);
    BindCanvasComponents(canvas, parts.player);
    BuildPlayerHealth(scene, canvas, parts.controls, parts.player, parts.world);
    BuildShipAndTeleporters(scene, parts);

    parts.sound = &BuildSoundFront(scene, setup);
    // Bound after the canvas, controls and ship buttons are in place so that they get their tap,
    // and before the spawn menu, whose buttons would otherwise sound twice.
    BindSound(*parts.sound, canvas);
    ui::BuildSpawnMenu(canvas, *parts.pooling);  // its buttons make their own tap sounds
    if (setup.mode == MapMode::Hunt) BuildHuntPlayer(parts);

    Entity& pacing = scene.CreateEntity("LimitFramerate");
    pacing.AddComponent<Solvane::Frontline::LimitFramerate>().framerate = kMapFramerate;

    Fps_Init& fps = canvas.fpsLabel->AddComponent<Fps_Init>();
    fps.fpsText = Ref<Text>(*canvas.fpsText);
    return parts;
}

}  // namespace content::scenes
