#include "content/worlds/Worlds.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "content/templates/SpectatorCamera.h"
#include "content/worlds/Maps.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace content::worlds {

using namespace platform;

namespace {

struct Entry {
    const char* scene;
    const char* title;
    void (*build)(MapContext&);
};

const Entry kWorlds[] = {
    {"Game_Tutorial", "TUTORIAL", BuildTrainingYard},
    {"Game_1", "BATTLESHIP", BuildBattleship},
    {"Game_2", "SPACECOLONIES", BuildSpaceColonies},
    {"Game_3", "URBANMONTERS", BuildUrbanMonsters},
    {"Game_4", "SURVIVAL", BuildSurvivalArena},
    {"Game_5", "HUNT", BuildHuntTown},
};

// Eye height of a standing player, metres above the floor, for the player's-eye views.
constexpr float kEyeHeight = 1.7f;

const Entry* Find(const std::string& sceneName) {
    for (const Entry& e : kWorlds)
        if (sceneName == e.scene) return &e;
    return nullptr;
}

// The bake every map shares: a man-sized agent on the ground layer only. Cells of 0.5 m and
// 100 m tiles keep the bake of a 200 m map near 100 ms of one core; a 0.4 m step still climbs
// onto pads and kerbs. The widest nextbots (0.91 m) keep to where they fit, so they neither
// rub through walls nor plug the passages the others walk.
NavMeshBuildSettings BakeSettings() {
    NavMeshBuildSettings s;
    s.agentRadius = 0.4f;
    s.agentHeight = 1.8f;
    s.maxClimb = 0.45f;
    s.maxSlope = 40.f;
    s.cellSize = 0.5f;
    s.cellHeight = 0.2f;
    s.tileSize = 200;
    s.minRegionArea = 4.f;
    s.layerMask = kPlaceableLayers;
    s.wideAgentRadius = 0.91f;
    return s;
}

void ApplyLook(Scene& scene, const MapLook& look) {
    SceneRenderSettings& rs = RenderSettings::Of(scene);
    rs.ambientLight = look.ambient;
    rs.fog = true;
    rs.fogMode = SceneRenderSettings::FogMode::Linear;
    rs.fogColor = look.sky;
    rs.fogStartDistance = look.fogStart;
    rs.fogEndDistance = look.fogEnd;
    Entity& sun = scene.CreateEntity("Sun");
    sun.GetTransform().SetEulerAngles(look.sunEuler);
    auto& light = sun.AddComponent<Light>(Light::Type::Directional);
    light.color = look.sunColor;
    light.intensity = look.sunIntensity;
}

void AddSpectator(Scene& scene, const WorldInfo& info, const MapLook& look, SpectatorMode mode) {
    if (mode == SpectatorMode::None) return;
    Entity& e = scene.CreateEntity("Spectator Camera");
    e.GetTransform().SetPosition(info.overviewAt);
    e.GetTransform().LookAt(info.overviewLookAt);
    auto& camera = e.AddComponent<Camera>();
    camera.SetBackgroundColor(look.sky);
    camera.SetFieldOfView(60.f);
    camera.SetFarClipPlane(look.fogEnd + 50.f);
    auto& spectator = e.AddComponent<templates::SpectatorCamera>();
    if (mode == SpectatorMode::MapCamera) {
        e.SetTag("MainCamera");
        return;
    }
    // Standby: drawn over the player's camera while it flies, off otherwise.
    camera.SetDepth(10.f);
    camera.SetEnabled(false);
    spectator.flying = false;
    spectator.cameraOnlyWhileFlying = true;
}

}  // namespace

const std::vector<std::string>& WorldNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Entry& e : kWorlds) out.emplace_back(e.scene);
        return out;
    }();
    return names;
}

bool HasWorld(const std::string& sceneName) {
    return Find(sceneName) != nullptr;
}

WorldInfo BuildWorld(const std::string& sceneName, Scene& scene, SpectatorMode spectator) {
    WorldInfo info;
    info.sceneName = sceneName;
    const Entry* entry = Find(sceneName);
    if (!entry) {
        Log::Error("BuildWorld: no world named '" + sceneName + "'");
        return info;
    }
    info.title = entry->title;
    MapLook look;
    WorldKit kit(scene, "World", kGroundLayer);
    MapContext context{kit, info, look, scene.GetEngine().GetAssets()};
    entry->build(context);
    kit.Finish();
    const Vector4 extent = kit.SolidExtent();
    info.size = {extent.z - extent.x, extent.w - extent.y};

    ApplyLook(scene, look);
    Entity& nav = scene.CreateEntity("Navigation");
    auto& bake = nav.AddComponent<NavMeshSettings>();
    bake.settings = BakeSettings();
    // Only what the player's start joins: tops nothing walks onto (roofs, turrets, crates
    // reached by jetpack) would hold NPCs that can never leave them.
    bake.settings.keepRegionsAt = {info.playerSpawn};
    bake.links = kit.WalkLinks();
    // A map bakes its mesh when it is built, before any agent asks for one.
    NavigationSystem::Of(scene.GetEngine());
    AddSpectator(scene, info, look, spectator);
    return info;
}

void RegisterWorldViews(Engine& engine) {
    for (const Entry& e : kWorlds) {
        const std::string name = e.scene;
        engine.RegisterScene("world/" + name, [name](Scene& scene) { BuildWorld(name, scene); });
        // The same world seen from where the player starts, at eye height.
        engine.RegisterScene("world/" + name + "/player", [name](Scene& scene) {
            const WorldInfo info = BuildWorld(name, scene);
            if (Entity* camera = scene.Find("Spectator Camera"))
                camera->GetTransform().SetPositionAndRotation(
                    info.playerSpawn + Vector3(0, kEyeHeight, 0),
                    math::Euler(0, info.playerYaw, 0));
        });
    }
}

}  // namespace content::worlds
