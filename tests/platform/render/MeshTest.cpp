/*
 * Checks mesh data and the renderer that shows it. The built-in shapes are measured for size,
 * centring and winding; a hand-made triangle shows when a mesh counts as valid and how its normals
 * come about. The renderer tests then follow the ownership of materials: shared ones are held by
 * pointer and seen by several renderers, while asking for a renderer's own material puts a private
 * copy in its slot. The last test checks that world bounds take in the entity's scale, rotation
 * and position.
 */
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// One built-in shape with the extents its bounds must have; a flat shape has 0 on the axis it does
// not fill.
struct Primitive {
    const char* name;
    PrimitiveType type;
    Vector3 size;
    bool closed;  // a convex solid around the origin
};

const Primitive kPrimitives[] = {
    {"cube is one metre on each side", PrimitiveType::Cube, {1, 1, 1}, true},
    {"sphere is one metre across", PrimitiveType::Sphere, {1, 1, 1}, true},
    {"capsule is two metres high and one across", PrimitiveType::Capsule, {1, 2, 1}, true},
    {"cylinder is two metres high and one across", PrimitiveType::Cylinder, {1, 2, 1}, true},
    {"plane is ten by ten metres on xz", PrimitiveType::Plane, {10, 0, 10}, false},
    {"quad is one by one metre on xy", PrimitiveType::Quad, {1, 1, 0}, false},
};

TEST(PrimitiveMeshes, SizesBoundsAndFrontFacesAreTheEngineDefaults) {
    for (const Primitive& p : kPrimitives) {
        SCOPED_TRACE(p.name);
        auto mesh = Mesh::Create(p.type);
        ASSERT_TRUE(mesh->IsValid());
        ASSERT_FALSE(mesh->Triangles().empty());
        // Normals and UVs are stored per vertex, so their counts must match the vertex count.
        EXPECT_EQ(mesh->Normals().size(), mesh->Vertices().size());
        EXPECT_EQ(mesh->UV().size(), mesh->Vertices().size());
        const Bounds& b = mesh->GetBounds();
        EXPECT_NEAR(b.Size().x, p.size.x, 1e-4f);
        EXPECT_NEAR(b.Size().y, p.size.y, 1e-4f);
        EXPECT_NEAR(b.Size().z, p.size.z, 1e-4f);
        EXPECT_NEAR(glm::length(b.center), 0.f, 1e-4f);

        const auto& v = mesh->Vertices();
        const auto& t = mesh->Triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            Vector3 a = v[t[i]], bb = v[t[i + 1]], c = v[t[i + 2]];
            // Clockwise seen from the front in a left-handed frame: cross(b - a, c - a) points
            // out of the front face.
            Vector3 face = glm::cross(bb - a, c - a);
            // For a convex solid around the origin the centroid itself points outwards. In a flat
            // shape the centroid lies in the plane, so its dot product with the face would be 0
            // and a fixed direction is needed.
            Vector3 outward = p.closed ? (a + bb + c) / 3.f
                                       : (p.type == PrimitiveType::Plane ? math::kUp : math::kBack);
            // Strictly greater than 0 also rejects a triangle with no area, whose cross product is
            // zero.
            ASSERT_GT(glm::dot(face, outward), 0.f) << "triangle " << i / 3 << " faces inwards";
        }
    }
}

TEST(PrimitiveMeshes, SharedPrimitivesAreOnePerShape) {
    // These compare pointers, not contents: Primitive hands out the same mesh again, while Create
    // builds a new one each time, so changing a created mesh leaves the shared one alone.
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube), Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_NE(Mesh::Primitive(PrimitiveType::Cube), Mesh::Primitive(PrimitiveType::Sphere));
    EXPECT_NE(Mesh::Create(PrimitiveType::Cube), Mesh::Create(PrimitiveType::Cube));
}

TEST(CustomMeshes, ChangesBumpTheVersionAndBadIndicesMakeItInvalid) {
    Mesh m("tri");
    std::uint64_t v0 = m.Version();
    m.SetVertices({{0, 0, 0}, {0, 2, 0}, {3, 0, 1}});
    m.SetTriangles({0, 1, 2});
    EXPECT_GT(m.Version(), v0);
    EXPECT_TRUE(m.IsValid());
    EXPECT_EQ(m.GetBounds().Min(), Vector3(0, 0, 0));
    // The maximum is taken per axis: 3 and 1 come from the third vertex, 2 from the second.
    EXPECT_EQ(m.GetBounds().Max(), Vector3(3, 2, 1));

    m.RecalculateNormals();
    ASSERT_EQ(m.Normals().size(), 3u);
    // (0,2,0) x (3,0,1) = (2, 0, -6): the clockwise front of this triangle faces -z and +x.
    Vector3 n = m.Normals()[0];
    // The length of (2, 0, -6) is the square root of 4 + 36, so the unit normal is about (0.316,
    // 0, -0.949).
    EXPECT_NEAR(n.x, 2.f / std::sqrt(40.f), 1e-5f);
    EXPECT_NEAR(n.z, -6.f / std::sqrt(40.f), 1e-5f);

    // Three vertices allow indices 0 to 2, so 3 is one past the end.
    m.SetTriangles({0, 1, 3});
    EXPECT_FALSE(m.IsValid());
    // Two indices do not make a whole triangle.
    m.SetTriangles({0, 1});
    EXPECT_FALSE(m.IsValid());
    // Good indices are put back first, so the single UV for three vertices is the only thing left
    // that can make the mesh invalid.
    m.SetTriangles({0, 1, 2});
    m.SetUV({{0, 0}});
    EXPECT_FALSE(m.IsValid());
}

class MeshRenderers : public testing_support::EngineFixture {};

TEST_F(MeshRenderers, InstanceMaterialLeavesTheSharedOneAndOtherRenderersAlone) {
    auto shared = std::make_shared<Material>("Metal", Color::Red());
    auto& a = engine().ActiveScene().CreateEntity("a").AddComponent<MeshRenderer>(
        Mesh::Primitive(PrimitiveType::Cube), shared);
    auto& b = engine().ActiveScene().CreateEntity("b").AddComponent<MeshRenderer>(
        Mesh::Primitive(PrimitiveType::Cube), shared);

    // The first call copies the shared material and puts the copy in the renderer's slot, which is
    // why SharedMaterial returns the copy afterwards. The green set on it must not reach the
    // shared material or renderer b.
    Material& own = a.GetMaterial();
    own.color = Color::Green();
    EXPECT_EQ(own.name, "Metal (Instance)");
    EXPECT_EQ(&a.GetMaterial(), &own) << "the copy is made once";
    EXPECT_EQ(a.SharedMaterial().get(), &own);
    EXPECT_EQ(shared->color, Color::Red());
    EXPECT_EQ(b.SharedMaterial(), shared);

    // Assigning a shared material again drops the instance.
    a.SetSharedMaterial(shared);
    EXPECT_EQ(a.SharedMaterial(), shared);
    // With the instance dropped, asking for the renderer's own material copies once more and does
    // not hand out the shared one.
    EXPECT_NE(&a.GetMaterial(), shared.get());
}

TEST_F(MeshRenderers, MaterialSlotsCanBeSwappedByIndex) {
    auto def = std::make_shared<Material>("Default");
    auto hidden = std::make_shared<Material>("Hidden");
    auto& r = engine().ActiveScene().CreateEntity("scope").AddComponent<MeshRenderer>();
    r.SetSharedMaterials({def, def});
    // auto makes a copy of the list, so changing mats does nothing to the renderer until
    // SetMaterials hands it back.
    auto mats = r.SharedMaterials();
    mats[1] = hidden;
    r.SetMaterials(mats);
    EXPECT_EQ(r.SharedMaterials()[0], def);
    EXPECT_EQ(r.SharedMaterials()[1], hidden);
    // Materials makes a private copy for the slots, as GetMaterial does for one, so neither entry
    // is the shared object any more.
    auto own = r.Materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[1]->name, "Hidden (Instance)");
    EXPECT_NE(own[0], def);
}

TEST_F(MeshRenderers, WorldBoundsFollowTheTransform) {
    auto& r = engine().ActiveScene().CreateEntity("box").AddComponent<MeshRenderer>(
        Mesh::Primitive(PrimitiveType::Cube), nullptr);
    Transform& t = r.GetTransform();
    t.SetPosition({5, 0, 0});
    t.SetLocalScale({2, 4, 1});
    t.SetEulerAngles({0, 90, 0});  // x and z swap
    // The unit cube is scaled to 2 x 4 x 1 first and turned afterwards, so the 2 m side ends up
    // along z and the 1 m side along x. The bounds are asked for after the last change to the
    // transform and must reflect it without a frame in between.
    Bounds b = r.WorldBounds();
    EXPECT_NEAR(b.center.x, 5.f, 1e-4f);
    EXPECT_NEAR(b.Size().x, 1.f, 1e-4f);
    EXPECT_NEAR(b.Size().y, 4.f, 1e-4f);
    EXPECT_NEAR(b.Size().z, 2.f, 1e-4f);
}

}  // namespace
