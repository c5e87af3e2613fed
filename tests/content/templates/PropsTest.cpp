// The spawn gun's props as authored: each one rigid body marked as a spawnable object, of its
// own weight and look, with its own icon, standing on the floor where it is placed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/art/PropIcons.h"
#include "content/templates/Props.h"
#include "core/vocabulary/Object_Data.h"
#include "platform/core/Assets.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Texture.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "spawn/PoolingObjectManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;
using content::templates::kProps;
using content::templates::Prop;

class PropsTest : public testing_support::EngineFixture {};

constexpr float kDrop = 0.3f;  ///< metres above the floor

// Dropped a little above the floor, every prop settles standing there: its origin is its foot,
// so it comes to rest with the origin on the floor, neither sunk in nor floating, nor tipped.
TEST_F(PropsTest, each_prop_is_a_marked_body_of_its_own_that_settles_where_it_was_put) {
    Scene& scene = engine().ActiveScene();
    Entity& floor = scene.CreateEntity("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({200, 1, 200});
    Assets& assets = engine().GetAssets();
    std::set<std::string> names;
    std::vector<std::pair<Prop, Entity*>> placed;
    float x = -60;
    for (Prop prop : kProps) {
        const std::string name(content::templates::PropName(prop));
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "two props of one name";
        auto made = content::templates::PropTemplate(assets, prop);
        ASSERT_TRUE(made && made->Valid());
        EXPECT_EQ(content::templates::PropTemplate(assets, prop), made) << "made once";
        Entity& e = Instantiate(*made, {x, kDrop, 0}, Quaternion(1, 0, 0, 0));
        x += 15;
        const auto* body = e.GetComponent<Rigidbody>();
        ASSERT_TRUE(body);
        EXPECT_FLOAT_EQ(body->Mass(), content::templates::PropMass(prop));
        EXPECT_TRUE(e.GetComponent<Object_Data>());
        EXPECT_EQ(e.GetComponents<Collider>().size(), 1u) << "one shape on the body";
        EXPECT_GE(e.GetComponentsInChildren<MeshRenderer>().size(), 1u);
        placed.emplace_back(prop, &e);
    }
    RunFor(4);
    for (auto [prop, e] : placed) {
        SCOPED_TRACE(std::string(content::templates::PropName(prop)));
        const Transform& t = e->GetTransform();
        EXPECT_NEAR(t.Position().y, 0, 0.05f) << "not standing on its foot";
        EXPECT_LT(math::Angle(t.Up(), Vector3(0, 1, 0)), 5.f) << "tipped over";
        EXPECT_LT(math::Magnitude(e->GetComponent<Rigidbody>()->Velocity()), 0.05f);
    }
    // A light prop is thrown about by a push a car shrugs off.
    EXPECT_LT(content::templates::PropMass(Prop::Ball), content::templates::PropMass(Prop::Car));
}

TEST_F(PropsTest, each_prop_has_an_icon_of_its_own) {
    Assets& assets = engine().GetAssets();
    std::set<const Texture*> textures;
    for (Prop prop : kProps) {
        auto icon = content::art::PropIcon(assets, prop);
        ASSERT_TRUE(icon && icon->texture);
        EXPECT_EQ(icon->NativeSize(), Vector2(128, 128));
        EXPECT_TRUE(textures.insert(icon->texture.get()).second);
        EXPECT_EQ(content::art::PropIcon(assets, prop), icon) << "kept, not painted again";
    }
}

TEST_F(PropsTest, the_object_pool_lists_every_prop_in_menu_order_with_its_template_and_icon) {
    PoolingObjectManager& pool = content::templates::BuildObjectPool(engine().ActiveScene());
    Assets& assets = engine().GetAssets();
    ASSERT_EQ(pool.data_Objects.size(), kProps.size());
    for (std::size_t i = 0; i < kProps.size(); ++i) {
        const Data_Object& record = pool.data_Objects[i];
        EXPECT_EQ(record._item, content::templates::PropTemplate(assets, kProps[i]));
        EXPECT_EQ(record.ui_sprite, content::art::PropIcon(assets, kProps[i]));
        EXPECT_TRUE(record.item_List.empty());
    }
    ASSERT_TRUE(pool._parent_item);
    Transform* crate = pool.GetObject({1, 0, 1}, 0);
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->Parent(), pool._parent_item.Get());
}

}  // namespace
