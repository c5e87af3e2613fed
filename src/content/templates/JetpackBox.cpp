/*
 * Creates one manager entity and then, for each spot, a box with a trigger, a drawn cube and a
 * pickup script. The manager comes first because the boxes and the manager point at each other:
 * each pickup stores the manager's address, and the manager's list gets each pickup. With no spots
 * the manager is still returned, with nothing added to its list.
 */
#include "content/templates/JetpackBox.h"

#include <memory>
#include <string>

#include "frontline/JeckpackHolderManager.h"
#include "frontline/Jeckpack_Box.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace content::templates {

using namespace platform;
using Solvane::Frontline::Jeckpack_Box;
using Solvane::Frontline::JeckpackHolderManager;

namespace {
constexpr float kBoxSize = 0.6f;      ///< edge of the drawn box, metres
constexpr float kTriggerSize = 1.2f;  ///< edge of the trigger round it, metres
constexpr float kHover = 0.5f;        ///< height of the box's centre above the spot
}  // namespace

JeckpackHolderManager& BuildJetpackBoxes(Scene& scene, const std::vector<Vector3>& spots) {
    // One material serves all boxes of this call.
    auto material = std::make_shared<Material>("Jetpack Box", Color{1.f, 0.55f, 0.1f, 1.f});
    material->emissionColor = Color{0.35f, 0.18f, 0.02f, 1.f};

    Entity& holder = scene.CreateEntity("JeckpackHolderManager");
    auto& manager = holder.AddComponent<JeckpackHolderManager>();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        Entity& box = scene.CreateEntity("Jeckpack_Box " + std::to_string(i + 1));
        // The spot is on the floor. With the centre 0.5 m up, the drawn cube floats 0.2 m above
        // it, while the 1.2 m trigger reaches from 0.1 m below the floor to 1.1 m above.
        box.GetTransform().SetPosition(spots[i] + Vector3(0, kHover, 0));
        auto& trigger = box.AddComponent<BoxCollider>();
        trigger.SetSize(Vector3(kTriggerSize));
        trigger.SetIsTrigger(true);

        Entity& look = scene.CreateEntity("Model");
        look.GetTransform().SetParent(&box.GetTransform(), false);
        // The scale sits on the child, so the trigger's size on the parent stays in plain metres.
        look.GetTransform().SetLocalScale(Vector3(kBoxSize));
        look.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), material);

        auto& pickup = box.AddComponent<Jeckpack_Box>();
        pickup.holderManager = &manager;
        manager.jeckpack_Boxes.emplace_back(&pickup);
    }
    return manager;
}

}  // namespace content::templates
