/*
 * Builds a map out of simple shapes, writing what is drawn and what collides separately. Surfaces
 * are registered first; each shape then adds world-space triangles to the buffer of its surface
 * and, if it is solid, creates a child entity with a collider. Finish comes last and turns each
 * buffer in use into one mesh under the root. All pieces of a surface therefore share a mesh, and
 * moving a piece's entity moves its collider but not its picture. Wall and rim points also widen a
 * shared ground rectangle, which SolidExtent returns.
 */
#include "content/worlds/WorldKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace content::worlds {

using namespace platform;

namespace {

// Segments round domes, corridors, cylinders and pads: few enough to keep the toy look.
constexpr int kRound = 20;
// Rings of a dome from its base to its top.
constexpr int kDomeRings = 6;
// How far drawn-only strips float above their surface, so they never flicker against it.
constexpr float kStripLift = 0.03f;

// Ground plans are given as Vector2, whose y is the world's z.
Vector3 Flat3(const Vector2& p, float y) {
    return {p.x, y, p.y};
}

// Adds the triangle a, b, c to a collision mesh, wound so that it faces along out.
void AddFacing(CollisionMesh& mesh, int a, int b, int c, const Vector3& out) {
    // Vertices must already be in the mesh, as the indices are used at once. The out vector needs
    // no unit length; only the side it points to matters.
    const Vector3& pa = mesh.vertices[std::size_t(a)];
    const Vector3 f =
        math::Cross(mesh.vertices[std::size_t(b)] - pa, mesh.vertices[std::size_t(c)] - pa);
    // Swapping two corners reverses the winding, so callers may list a triangle either way round.
    if (math::Dot(f, out) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

}  // namespace

// Triangles of one surface, in world space, with the winding the renderer and the navigation
// bake expect: cross(b - a, c - a) points out of the front face.
struct WorldKit::Geometry {
    // The three vertex arrays grow together: entry i in each describes the same vertex.
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;

    // Adds a new vertex on every call and never merges equal ones, so faces that meet at an edge
    // can keep their own normals and texture coordinates.
    std::uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& t) {
        positions.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return std::uint32_t(positions.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 face = math::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        // Drops triangles without area, such as the side walls of a box of zero height, since they
        // have no direction to face.
        if (math::Dot(face, face) < 1e-12f) return;
        // The vertex normals decide which side is the front. Callers must therefore pass normals
        // that point outwards, but need not care about corner order.
        if (math::Dot(face, normals[a] + normals[b] + normals[c]) < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    // The corners must follow the edge round; a crosswise order would fold the quad, which is
    // split along a to c.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

// The kit keeps a bare pointer to the root, so it must not be used once that entity is gone.
WorldKit::WorldKit(Scene& scene, const std::string& rootName, int groundLayer)
    : root_(&scene.CreateEntity(rootName)), layer_(groundLayer) {
    root_->SetLayer(groundLayer);
}

// Defined here because the buffers are held by unique_ptr, which can only delete a Geometry where
// the full type is known.
WorldKit::~WorldKit() = default;

// Material and buffer are added side by side, so the returned index fits both lists. The tile size
// is the number of metres one texture repeat covers; texture coordinates are divided by it, so
// neither part may be zero.
int WorldKit::AddSurface(const std::string& name, Color color, std::shared_ptr<Texture> texture,
                         Vector2 tileMetres) {
    auto m = std::make_shared<Material>(name, color);
    m->mainTexture = std::move(texture);
    surfaces_.push_back({std::move(m), tileMetres});
    // Held by pointer, so a reference to a buffer stays good when later surfaces make the list
    // grow.
    geometry_.push_back(std::make_unique<Geometry>());
    return int(surfaces_.size()) - 1;
}

// Returns the material that Finish hands to the renderer, so edits made before then show on every
// piece of the surface.
Material& WorldKit::SurfaceMaterial(int surface) {
    return *surfaces_.at(std::size_t(surface)).material;
}

// The bounds check also catches -1, which becomes a huge index and throws. Shapes call this before
// they read the surface's tile without a check, and that order must be kept.
WorldKit::Geometry& WorldKit::Of(int surface) {
    return *geometry_.at(std::size_t(surface));
}

// Extent is packed as smallest x, smallest z, largest x, largest z; height is ignored.
void WorldKit::Grow(const Vector3& p) {
    // The first point sets both ends. Starting from zeros would wrongly pull the origin into a map
    // that lies away from it.
    if (!anySolid_) {
        extent_ = {p.x, p.z, p.x, p.z};
        anySolid_ = true;
        return;
    }
    extent_.x = std::min(extent_.x, p.x);
    extent_.y = std::min(extent_.y, p.z);
    extent_.z = std::max(extent_.z, p.x);
    extent_.w = std::max(extent_.w, p.z);
}

// Streets and flats add nothing to this rectangle, whereas props do, because they share the box
// code.
Vector4 WorldKit::SolidExtent() const {
    return extent_;
}

// Makes the entity only; each caller adds the collider. One shape can count as several solids: a
// building with a parapet makes five and a corridor two.
Entity& WorldKit::Solid(const std::string& name, const Vector3& position,
                        const Quaternion& rotation) {
    Entity& e = root_->CreateChild(name);
    e.SetLayer(layer_);
    e.GetTransform().SetPositionAndRotation(position, rotation);
    ++solids_;
    return e;
}

// Writes the six faces in world space and makes no entity. Each face gets four vertices of its
// own, so edges stay sharp.
void WorldKit::AddBoxFaces(const Vector3& center, const Quaternion& rotation, const Vector3& size,
                           int side, int top) {
    const Vector3 axes[3] = {rotation * math::kRight, rotation * math::kUp,
                             rotation * math::kForward};
    const Vector3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.f, -1.f}) {
            const Vector3 n = axes[axis] * sign;
            // u runs along the face, v runs up on walls (so storeys line up) and along z on floors.
            const int ua = axis == 1 ? 0 : (axis == 0 ? 2 : 0);
            // An x face takes u along z, a z face takes u along x, and both take v upwards; top
            // and bottom use x and z.
            const int va = axis == 1 ? 2 : 1;
            // Only the upper face can differ. A negative top means the side surface is used there
            // too, and the underside always takes the side surface.
            const int surface = (axis == 1 && sign > 0 && top >= 0) ? top : side;
            Geometry& g = Of(surface);
            const Vector2 tile = surfaces_[std::size_t(surface)].tile;
            const Vector3 c = center + n * half[axis];
            const Vector3 u = axes[ua] * half[ua], v = axes[va] * half[va];
            // The same order serves both signs, so half the faces come out reversed until Quad
            // turns them by their normal.
            const Vector3 corners[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
            std::uint32_t idx[4];
            for (int i = 0; i < 4; ++i) {
                const Vector3& p = corners[i];
                // Coordinates come from the world position, not from the box's corner, so a
                // texture runs on across neighbouring boxes with the same yaw. With a 3.5 m tile,
                // height 7 gives v = 2 on every upright wall.
                const Vector2 t(math::Dot(p, axes[ua]) / tile.x, math::Dot(p, axes[va]) / tile.y);
                idx[i] = g.Vertex(p, n, t);
                // The walls already contain all eight corners, so top and bottom need not be
                // measured again.
                if (axis != 1) Grow(p);
            }
            g.Quad(idx[0], idx[1], idx[2], idx[3]);
        }
}

// Takes the middle of the box, not its foot. The collider has the unrotated size and gets its yaw
// from the entity, while the drawn faces are rotated here.
Entity& WorldKit::Box(const std::string& name, const Vector3& center, const Vector3& size, int side,
                      int top, float yaw) {
    const Quaternion rotation = math::Euler(0, yaw, 0);
    AddBoxFaces(center, rotation, size, side, top);
    Entity& e = Solid(name, center, rotation);
    e.AddComponent<BoxCollider>().SetSize(size);
    return e;
}

// Placed by the middle of its upper face, so thickness grows downwards: a top at 0 with thickness
// 1 puts the box centre at -0.5.
Entity& WorldKit::Deck(const std::string& name, const Vector3& top, const Vector2& size,
                       int surface, float thickness, float yaw) {
    return Box(name, top - Vector3(0, thickness * 0.5f, 0), {size.x, thickness, size.y}, surface,
               surface, yaw);
}

// The two points are the middles of the walking surface's ends. They must differ, as the direction
// is divided by the length between them. A run of 19 m with a rise of 6 m gives a box about 19.9 m
// long.
Entity& WorldKit::Ramp(const std::string& name, const Vector3& bottom, const Vector3& top,
                       float width, int surface, float thickness) {
    const Vector3 along = top - bottom;
    const float length = math::Magnitude(along);
    const Quaternion rotation = math::LookRotation(along / length, math::kUp);
    // The box is lowered along its own up axis, not the world's, so its upper face passes exactly
    // through both points.
    const Vector3 center = (bottom + top) * 0.5f - (rotation * math::kUp) * (thickness * 0.5f);
    const Vector3 size(width, thickness, length);
    AddBoxFaces(center, rotation, size, surface, surface);
    Entity& e = Solid(name, center, rotation);
    e.AddComponent<BoxCollider>().SetSize(size);
    return e;
}

// Height is measured from baseY to the roof, and the parapet stands on top of that. Its four
// pieces are solid boxes too, but only the main block is returned.
Entity& WorldKit::Building(const std::string& name, const Vector2& center, const Vector2& footprint,
                           float height, int facade, int roof, float parapet, float baseY,
                           float yaw) {
    Entity& block = Box(name, Flat3(center, baseY + height * 0.5f),
                        {footprint.x, height, footprint.y}, facade, roof, yaw);
    if (parapet > 0) {
        // A low rim round the roof: seen from the street it gives the block a clean top edge.
        const Quaternion r = math::Euler(0, yaw, 0);
        const float t = 0.3f, y = baseY + height + parapet * 0.5f;
        const Vector3 c = Flat3(center, y);
        // Insets the rim by half its thickness, which makes its outer face flush with the wall:
        // for a 24 m side the centre line lies 11.85 m out.
        const Vector3 ex = r * Vector3(footprint.x * 0.5f - t * 0.5f, 0, 0);
        const Vector3 ez = r * Vector3(0, 0, footprint.y * 0.5f - t * 0.5f);
        Box(name + " Parapet N", c + ez, {footprint.x, parapet, t}, facade, facade, yaw);
        Box(name + " Parapet S", c - ez, {footprint.x, parapet, t}, facade, facade, yaw);
        // The N and S pieces run the full width, so these two are shorter by both thicknesses.
        // Otherwise the corners would overlap in the same planes.
        Box(name + " Parapet E", c + ex, {t, parapet, footprint.y - 2 * t}, facade, facade, yaw);
        Box(name + " Parapet W", c - ex, {t, parapet, footprint.y - 2 * t}, facade, facade, yaw);
    }
    return block;
}

// The wall is a box whose length lies along its local z, centred on the line from a to b.
Entity& WorldKit::Wall(const std::string& name, const Vector2& a, const Vector2& b, float height,
                       float thickness, int surface, float baseY) {
    const Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Yaw is measured from +z towards +x, hence x comes first in atan2: a wall running along +x
    // gets 90 degrees.
    const float yaw = std::atan2(d.x, d.y) * math::kRad2Deg;
    return Box(name, Flat3((a + b) * 0.5f, baseY + height * 0.5f), {thickness, height, length},
               surface, surface, yaw);
}

// Base is the centre of the floor circle. The drawn shell and the collider are built apart: the
// shell needs a doubled seam for its texture, while the collider needs shared points to be closed.
Entity& WorldKit::Dome(const std::string& name, const Vector3& base, float radius, int surface) {
    Geometry& g = Of(surface);
    const Vector2 tile = surfaces_[std::size_t(surface)].tile;
    auto local = std::make_shared<CollisionMesh>();
    // Other pieces may already fill this buffer, so every index below is counted from here.
    const std::uint32_t first = std::uint32_t(g.positions.size());
    for (int ring = 0; ring <= kDomeRings; ++ring) {
        const float lat = float(ring) / float(kDomeRings) * (math::kPi * 0.5f);
        // Runs one step past the last segment: column 20 lies on column 0 but carries the far end
        // of the texture, so the pattern does not run backwards over the last segment.
        for (int s = 0; s <= kRound; ++s) {
            const float lon = float(s) / float(kRound) * 2.f * math::kPi;
            const Vector3 n(std::cos(lat) * std::sin(lon), std::sin(lat),
                            std::cos(lat) * std::cos(lon));
            const Vector3 p = base + n * radius;
            g.Vertex(p, n, {lon * radius / tile.x, lat * radius / tile.y});
            // The base ring is the widest, so the higher ones cannot extend the rectangle.
            if (ring == 0) Grow(p);
        }
    }
    auto at = [&](int ring, int s) { return std::uint32_t(ring * (kRound + 1) + s); };
    for (int ring = 0; ring < kDomeRings; ++ring)
        for (int s = 0; s < kRound; ++s) {
            g.Quad(first + at(ring, s), first + at(ring, s + 1), first + at(ring + 1, s + 1),
                   first + at(ring + 1, s));
        }
    // The collider: the same rings with shared points (one per longitude, one at the top) and
    // a floor, so that it is one closed solid and nothing inside it counts as open ground.
    auto ringPoint = [&](int ring, int s) {
        // All longitudes of the last ring share index 120, the single top point; on lower rings
        // the modulo brings column 20 back to column 0.
        if (ring == kDomeRings) return kDomeRings * kRound;
        return ring * kRound + s % kRound;
    };
    for (int ring = 0; ring < kDomeRings; ++ring)
        for (int s = 0; s < kRound; ++s) {
            const float lat = float(ring) / float(kDomeRings) * (math::kPi * 0.5f);
            const float lon = float(s) / float(kRound) * 2.f * math::kPi;
            local->vertices.push_back(Vector3(std::cos(lat) * std::sin(lon), std::sin(lat),
                                              std::cos(lat) * std::cos(lon)) *
                                      radius);
        }
    // Must be added straight after the 6 * 20 ring points to get the index that ringPoint expects.
    // The floor's hub follows as 121.
    local->vertices.push_back({0, radius, 0});
    const int hub = int(local->vertices.size());
    local->vertices.push_back({0, 0, 0});
    auto outward = [&](int a, int b, int c, const Vector3& out) {
        AddFacing(*local, a, b, c, out);
    };
    for (int ring = 0; ring < kDomeRings; ++ring)
        for (int s = 0; s < kRound; ++s) {
            const int a = ringPoint(ring, s), b = ringPoint(ring, s + 1),
                      c = ringPoint(ring + 1, s + 1), d = ringPoint(ring + 1, s);
            // Points are relative to the middle of the floor, so the sum of two opposite corners
            // points away from the inside.
            const Vector3 out = local->vertices[std::size_t(a)] + local->vertices[std::size_t(c)];
            outward(a, b, c, out);
            // At the top c and d are the same point, so the last ring needs one triangle per
            // segment.
            if (ring + 1 < kDomeRings) outward(a, c, d, out);
        }
    for (int s = 0; s < kRound; ++s)
        outward(hub, ringPoint(0, s), ringPoint(0, s + 1), math::kDown);
    // The collider's points are relative to the base, so the entity stands there, unrotated.
    Entity& e = Solid(name, base, math::Identity());
    e.AddComponent<MeshCollider>().SetMesh(std::move(local));
    return e;
}

// Height is measured to the crown of the roof, and the ends a and b must differ to give a
// direction. The result is two solids: the lower box, which is returned, and the roof.
Entity& WorldKit::Corridor(const std::string& name, const Vector2& a, const Vector2& b, float width,
                           float height, int surface, float baseY) {
    const Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float yaw = std::atan2(d.x, d.y) * math::kRad2Deg;
    const Quaternion rotation = math::Euler(0, yaw, 0);
    // The half round takes up half the width: width 4 and height 5 give walls of 3 m and a roof
    // radius of 2. If height is below half the width the walls shrink to zero and the roof still
    // rises by the full radius.
    const float wallHeight = std::max(0.f, height - width * 0.5f);
    const Vector3 mid = Flat3((a + b) * 0.5f, baseY);
    // The straight lower part is a box; the roof a half cylinder along the corridor.
    Entity& e = Box(name, mid + Vector3(0, wallHeight * 0.5f, 0), {width, wallHeight, length},
                    surface, surface, yaw);
    Geometry& g = Of(surface);
    const Vector2 tile = surfaces_[std::size_t(surface)].tile;
    const Vector3 side = rotation * math::kRight, along = rotation * math::kForward;
    const float r = width * 0.5f;
    const std::uint32_t first = std::uint32_t(g.positions.size());
    // Goes over the top from one side to the other in 10 segments, adding one vertex for each end,
    // so a step is two indices.
    for (int s = 0; s <= kRound / 2; ++s) {
        const float ang = float(s) / float(kRound / 2) * math::kPi;
        const Vector3 n = side * std::cos(ang) + math::kUp * std::sin(ang);
        for (float end : {-0.5f, 0.5f}) {
            const Vector3 p = mid + Vector3(0, wallHeight, 0) + n * r + along * (end * length);
            g.Vertex(p, n, {(end + 0.5f) * length / tile.x, ang * r / tile.y});
        }
    }
    for (int s = 0; s < kRound / 2; ++s) {
        const std::uint32_t i = first + std::uint32_t(s * 2);
        // The last two are swapped to walk round the quad instead of crossing it.
        g.Quad(i, i + 1, i + 3, i + 2);
    }
    // Caps at both ends close the roof.
    for (float end : {-0.5f, 0.5f}) {
        const Vector3 n = along * (end > 0 ? 1.f : -1.f);
        const Vector3 c = mid + Vector3(0, wallHeight, 0) + along * (end * length);
        // The caps use new vertices whose normals point along the corridor. Sharing the roof's
        // vertices would round off the shading at the edge.
        const std::uint32_t hub = g.Vertex(c, n, {0, 0});
        for (int s = 0; s < kRound / 2; ++s) {
            const float a0 = float(s) / float(kRound / 2) * math::kPi;
            const float a1 = float(s + 1) / float(kRound / 2) * math::kPi;
            const std::uint32_t p0 =
                g.Vertex(c + (side * std::cos(a0) + math::kUp * std::sin(a0)) * r, n, {0, 0});
            const std::uint32_t p1 =
                g.Vertex(c + (side * std::cos(a1) + math::kUp * std::sin(a1)) * r, n, {0, 0});
            g.Triangle(hub, p0, p1);
        }
    }
    // The roof collides as drawn, so nothing comes to rest inside it: the same round with
    // shared points, closed by its two ends and a floor into one solid.
    const Vector3 roofBase = mid + Vector3(0, wallHeight, 0);
    auto roof = std::make_shared<CollisionMesh>();
    constexpr int kHalf = kRound / 2;
    for (int s = 0; s <= kHalf; ++s) {
        const float ang = float(s) / float(kHalf) * math::kPi;
        const Vector3 n = side * std::cos(ang) + math::kUp * std::sin(ang);
        for (float end : {-0.5f, 0.5f}) roof->vertices.push_back(n * r + along * (end * length));
    }
    auto point = [](int s, int end) { return s * 2 + end; };
    for (int s = 0; s < kHalf; ++s) {
        // These two points lie at opposite ends, so their offsets along the corridor cancel and
        // only the direction away from the axis remains.
        const Vector3 out =
            roof->vertices[std::size_t(point(s, 0))] + roof->vertices[std::size_t(point(s + 1, 1))];
        AddFacing(*roof, point(s, 0), point(s + 1, 0), point(s + 1, 1), out);
        AddFacing(*roof, point(s, 0), point(s + 1, 1), point(s, 1), out);
    }
    for (int end = 0; end < 2; ++end) {
        const Vector3 out = along * (end ? 1.f : -1.f);
        // A fan from point 0. It starts at 1 because a triangle using point 0 twice would have no
        // area.
        for (int s = 1; s < kHalf; ++s)
            AddFacing(*roof, point(0, end), point(s, end), point(s + 1, end), out);
    }
    // The floor joins the two lower edges, the first and last points of the arc, and closes the
    // solid.
    AddFacing(*roof, point(0, 0), point(kHalf, 0), point(kHalf, 1), math::kDown);
    AddFacing(*roof, point(0, 0), point(kHalf, 1), point(0, 1), math::kDown);
    // The direction of the corridor is already in the points, so the entity takes no rotation; a
    // yaw here would turn the roof twice.
    Solid(name + " Roof", roofBase, math::Identity())
        .AddComponent<MeshCollider>()
        .SetMesh(std::move(roof));
    return e;
}

// Base is the centre of the bottom circle. The wall and the top are drawn, the underside is not,
// but the collider has all three. Height must be positive, because the collider's winding is
// written out by hand and not corrected.
Entity& WorldKit::Cylinder(const std::string& name, const Vector3& base, float radius, float height,
                           int side, int top) {
    if (top < 0) top = side;
    auto local = std::make_shared<CollisionMesh>();
    Geometry& gs = Of(side);
    const Vector2 tile = surfaces_[std::size_t(side)].tile;
    const std::uint32_t first = std::uint32_t(gs.positions.size());
    for (int s = 0; s <= kRound; ++s) {
        const float lon = float(s) / float(kRound) * 2.f * math::kPi;
        const Vector3 n(std::sin(lon), 0, std::cos(lon));
        for (float h : {0.f, height}) {
            const Vector3 p = base + n * radius + Vector3(0, h, 0);
            // The vertical coordinate uses world height, as on box walls, so the texture matches
            // theirs beside it.
            gs.Vertex(p, n, {lon * radius / tile.x, p.y / tile.y});
            if (h == 0.f) Grow(p);
        }
    }
    for (int s = 0; s < kRound; ++s) {
        const std::uint32_t i = first + std::uint32_t(s * 2);
        gs.Quad(i, i + 2, i + 3, i + 1);
    }
    // This may be the same buffer as the wall's. That does no harm, since each index used below
    // comes straight from Vertex.
    Geometry& gt = Of(top);
    const Vector2 ttile = surfaces_[std::size_t(top)].tile;
    const Vector3 c = base + Vector3(0, height, 0);
    const std::uint32_t hub = gt.Vertex(c, math::kUp, {c.x / ttile.x, c.z / ttile.y});
    for (int s = 0; s < kRound; ++s) {
        // Adds a fresh rim point with an upward normal; the wall's points look sideways and would
        // spoil the flat shading of the top.
        auto rim = [&](int k) {
            const float lon = float(k) / float(kRound) * 2.f * math::kPi;
            const Vector3 p = c + Vector3(std::sin(lon), 0, std::cos(lon)) * radius;
            return gt.Vertex(p, math::kUp, {p.x / ttile.x, p.z / ttile.y});
        };
        gt.Triangle(hub, rim(s), rim(s + 1));
    }
    // The collider: the side wall, the top and the bottom, in the entity's space.
    for (int s = 0; s < kRound; ++s) {
        const float lon = float(s) / float(kRound) * 2.f * math::kPi;
        const Vector3 n(std::sin(lon), 0, std::cos(lon));
        local->vertices.push_back(n * radius);
        local->vertices.push_back(n * radius + Vector3(0, height, 0));
    }
    const int bottomHub = int(local->vertices.size());
    local->vertices.push_back({0, 0, 0});
    local->vertices.push_back({0, height, 0});
    for (int s = 0; s < kRound; ++s) {
        // Bottom points have even numbers and top points odd ones. The modulo closes the circle:
        // for s = 19, b0 is 38 and b1 is 0.
        const int b0 = s * 2, t0 = b0 + 1, b1 = ((s + 1) % kRound) * 2, t1 = b1 + 1;
        // Outward wall: cross(b - a, c - a) points away from the axis.
        local->indices.insert(local->indices.end(), {b0, t1, t0, b0, b1, t1});
        local->indices.insert(local->indices.end(), {bottomHub + 1, t0, t1});
        local->indices.insert(local->indices.end(), {bottomHub, b1, b0});
    }
    Entity& e = Solid(name, base, math::Identity());
    e.AddComponent<MeshCollider>().SetMesh(std::move(local));
    return e;
}

// Placed by the middle of its upper face. The rim surface covers the wall and the painted ring,
// while surface covers the deck, so the two swap places in the Cylinder call.
Entity& WorldKit::Pad(const std::string& name, const Vector3& top, float radius, int surface,
                      int rim, float height) {
    Entity& pad = Cylinder(name, top - Vector3(0, height, 0), radius, height, rim, surface);
    // A painted ring on the deck: drawn only, a hair above it.
    Geometry& g = Of(rim);
    for (int s = 0; s < kRound; ++s) {
        auto at = [&](int k, float r) {
            const float lon = float(k) / float(kRound) * 2.f * math::kPi;
            return top + Vector3(std::sin(lon) * r, kStripLift, std::cos(lon) * r);
        };
        // For a radius of 10 the ring lies between 5.5 and 6.5 m from the middle.
        const float r0 = radius * 0.55f, r1 = radius * 0.65f;
        const std::uint32_t a = g.Vertex(at(s, r0), math::kUp, {0, 0});
        const std::uint32_t b = g.Vertex(at(s + 1, r0), math::kUp, {1, 0});
        const std::uint32_t c = g.Vertex(at(s + 1, r1), math::kUp, {1, 1});
        const std::uint32_t d = g.Vertex(at(s, r1), math::kUp, {0, 1});
        g.Quad(a, b, c, d);
    }
    return pad;
}

// The outline may go round either way, but its mean point must lie inside and see each side whole,
// because the top and bottom are fans from that point and the outward direction is judged from it.
Entity& WorldKit::Prism(const std::string& name, const std::vector<Vector2>& outline, float baseY,
                        float topY, int side, int top) {
    if (top < 0) top = side;
    const std::size_t n = outline.size();
    Vector2 centre(0);
    for (const Vector2& p : outline) centre += p / float(n);
    auto local = std::make_shared<CollisionMesh>();
    const Vector3 origin = Flat3(centre, baseY);
    const float height = topY - baseY;
    Geometry& gs = Of(side);
    const Vector2 tile = surfaces_[std::size_t(side)].tile;
    float run = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % n];
        const Vector2 d = b - a;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // A repeated point gives a side without length, which would divide by zero in the normal.
        // Nothing is lost, as the next side starts at the same place.
        if (length <= 0) continue;
        // Outward normal: away from the centre, whichever way round the outline goes.
        Vector3 normal(d.y / length, 0, -d.x / length);
        const Vector2 mid = (a + b) * 0.5f - centre;
        // The side's middle seen from the centre tells which of the two normals is the outer one.
        if (normal.x * mid.x + normal.z * mid.y < 0) normal = -normal;
        const std::uint32_t i0 = gs.Vertex(Flat3(a, baseY), normal, {run / tile.x, baseY / tile.y});
        const std::uint32_t i1 =
            gs.Vertex(Flat3(b, baseY), normal, {(run + length) / tile.x, baseY / tile.y});
        const std::uint32_t i2 =
            gs.Vertex(Flat3(b, topY), normal, {(run + length) / tile.x, topY / tile.y});
        const std::uint32_t i3 = gs.Vertex(Flat3(a, topY), normal, {run / tile.x, topY / tile.y});
        gs.Quad(i0, i1, i2, i3);
        // Carries the texture on round the corners instead of starting afresh on each side.
        run += length;
        // Each corner is the start of some side, so measuring a alone covers the outline.
        Grow(Flat3(a, baseY));
    }
    Geometry& gt = Of(top);
    const Vector2 ttile = surfaces_[std::size_t(top)].tile;
    const std::uint32_t hub =
        gt.Vertex(Flat3(centre, topY), math::kUp, {centre.x / ttile.x, centre.y / ttile.y});
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % n];
        gt.Triangle(hub, gt.Vertex(Flat3(a, topY), math::kUp, {a.x / ttile.x, a.y / ttile.y}),
                    gt.Vertex(Flat3(b, topY), math::kUp, {b.x / ttile.x, b.y / ttile.y}));
    }
    // The collider in the entity's space: a fan on top and bottom and a quad per side, each
    // wound so that it faces out of the solid.
    for (const Vector2& p : outline) {
        // Stored in pairs, bottom then top, relative to the centre; the index sums below rely on
        // this.
        local->vertices.push_back(Flat3(p - centre, 0));
        local->vertices.push_back(Flat3(p - centre, height));
    }
    const int hubs = int(local->vertices.size());
    local->vertices.push_back({0, 0, 0});
    local->vertices.push_back({0, height, 0});
    auto facing = [&](int a, int b, int c, const Vector3& out) { AddFacing(*local, a, b, c, out); };
    for (std::size_t i = 0; i < n; ++i) {
        const int b0 = int(i) * 2, t0 = b0 + 1, b1 = int((i + 1) % n) * 2, t1 = b1 + 1;
        // The sum is twice the side's middle as seen from the centre, so it points outwards.
        const Vector3 out = local->vertices[std::size_t(b0)] + local->vertices[std::size_t(b1)];
        facing(b0, b1, t1, out);
        facing(b0, t1, t0, out);
        facing(hubs + 1, t0, t1, math::kUp);
        facing(hubs, b0, b1, math::kDown);
    }
    Entity& e = Solid(name, origin, math::Identity());
    e.AddComponent<MeshCollider>().SetMesh(std::move(local));
    return e;
}

// A roof shape with a rectangular foot: base is the middle of that rectangle and the ridge runs
// along the local z axis at height size.y. The underside is not drawn, but the collider includes
// it.
Entity& WorldKit::Wedge(const std::string& name, const Vector3& base, const Vector3& size,
                        int slopes, int ends, float yaw) {
    const Quaternion rotation = math::Euler(0, yaw, 0);
    const float hx = size.x * 0.5f, hz = size.z * 0.5f;
    // Local corners: the bottom rectangle and the ridge line.
    const Vector3 local[6] = {{-hx, 0, -hz}, {hx, 0, -hz}, {0, size.y, -hz},
                              {-hx, 0, hz},  {hx, 0, hz},  {0, size.y, hz}};
    Vector3 world[6];
    for (int i = 0; i < 6; ++i) world[i] = base + rotation * local[i];
    const Vector3 along = rotation * math::kForward;
    for (float side : {-1.f, 1.f}) {
        Geometry& g = Of(slopes);
        const Vector2 tile = surfaces_[std::size_t(slopes)].tile;
        // Swapping rise and run gives a vector square to the slope: half width 3 and height 4 give
        // (4, 3) / 5 on the right side, and the slant is 5.
        const Vector3 n = math::Normalized(rotation * Vector3(side * size.y, hx, 0));
        const int low = side < 0 ? 0 : 1;
        const Vector3 corners[4] = {world[low], world[low + 3], world[5], world[2]};
        const float slant = std::sqrt(hx * hx + size.y * size.y);
        const Vector2 uv[4] = {
            {0, 0}, {size.z / tile.x, 0}, {size.z / tile.x, slant / tile.y}, {0, slant / tile.y}};
        std::uint32_t idx[4];
        for (int i = 0; i < 4; ++i) idx[i] = g.Vertex(corners[i], n, uv[i]);
        g.Quad(idx[0], idx[1], idx[2], idx[3]);
        // The ridge lies above the foot, so the four lower corners are enough for the extent.
        Grow(world[low]);
        Grow(world[low + 3]);
    }
    for (int end = 0; end < 2; ++end) {
        Geometry& g = Of(ends);
        const Vector2 tile = surfaces_[std::size_t(ends)].tile;
        const Vector3 n = along * (end ? 1.f : -1.f);
        const int o = end * 3;
        std::uint32_t idx[3];
        for (int i = 0; i < 3; ++i)
            idx[i] = g.Vertex(world[o + i], n,
                              {(local[o + i].x + hx) / tile.x, world[o + i].y / tile.y});
        g.Triangle(idx[0], idx[1], idx[2]);
    }
    auto mesh = std::make_shared<CollisionMesh>();
    // Local points are used here because the entity carries both position and yaw; the world
    // points above serve only the drawn faces.
    mesh->vertices.assign(std::begin(local), std::end(local));
    // The two slopes, the two ends and the bottom, each wound to face away from the middle.
    const int faces[8][3] = {{0, 3, 5}, {0, 5, 2}, {1, 5, 4}, {1, 2, 5},
                             {0, 1, 2}, {3, 4, 5}, {0, 3, 4}, {0, 4, 1}};
    // The centroid of the end triangle lies inside the solid, so a normal leading away from it
    // faces out. The faces can therefore be listed in any winding.
    const Vector3 middle(0, size.y / 3.f, 0);
    for (const auto& f : faces) {
        int a = f[0], b = f[1], c = f[2];
        const Vector3 normal = math::Cross(local[b] - local[a], local[c] - local[a]);
        if (math::Dot(normal, (local[a] + local[b] + local[c]) / 3.f - middle) < 0) std::swap(b, c);
        mesh->indices.insert(mesh->indices.end(), {a, b, c});
    }
    Entity& e = Solid(name, base, rotation);
    e.AddComponent<MeshCollider>().SetMesh(std::move(mesh));
    return e;
}

// Unlike Box, this takes the middle of the foot, so a piece with base y 0 stands on the ground.
Entity& WorldKit::Cover(const std::string& name, const Vector3& base, const Vector3& size,
                        int surface, float yaw) {
    return Box(name, base + Vector3(0, size.y * 0.5f, 0), size, surface, surface, yaw);
}

// Drawn only: no entity, no collider and no change to the extent. Strips with the same y lie in
// one plane, so where two overlap one needs a different y to avoid flicker.
void WorldKit::Street(const Vector2& a, const Vector2& b, float width, int surface, float y) {
    const Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Without this check two equal points would divide by zero below.
    if (length <= 0) return;
    const Vector2 dir = d / length;
    const Vector3 side(dir.y * width * 0.5f, 0, -dir.x * width * 0.5f);
    const Vector3 pa = Flat3(a, y + kStripLift), pb = Flat3(b, y + kStripLift);
    Geometry& g = Of(surface);
    const Vector2 tile = surfaces_[std::size_t(surface)].tile;
    // The texture starts at a and follows the strip, so it turns with the street instead of lying
    // on the world grid.
    const std::uint32_t i0 = g.Vertex(pa - side, math::kUp, {0, 0});
    const std::uint32_t i1 = g.Vertex(pa + side, math::kUp, {width / tile.x, 0});
    const std::uint32_t i2 = g.Vertex(pb + side, math::kUp, {width / tile.x, length / tile.y});
    const std::uint32_t i3 = g.Vertex(pb - side, math::kUp, {0, length / tile.y});
    g.Quad(i0, i1, i2, i3);
}

// Drawn only, at exactly the given height: no lift is added, so the caller must keep it clear of
// other surfaces. World coordinates let the texture run on between neighbouring flats.
void WorldKit::Flat(const Vector3& center, const Vector2& size, int surface) {
    Geometry& g = Of(surface);
    const Vector2 tile = surfaces_[std::size_t(surface)].tile;
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    const Vector3 p[4] = {center + Vector3(-hx, 0, -hz), center + Vector3(hx, 0, -hz),
                          center + Vector3(hx, 0, hz), center + Vector3(-hx, 0, hz)};
    std::uint32_t i[4];
    for (int k = 0; k < 4; ++k)
        i[k] = g.Vertex(p[k], math::kUp, {p[k].x / tile.x, p[k].z / tile.y});
    g.Quad(i[0], i[1], i[2], i[3]);
}

// Goes straight into the surface's buffer without an entity or collider, so a prop can be walked
// through and cannot be moved on its own.
void WorldKit::Prop(const Vector3& center, const Vector3& size, int surface, float yaw) {
    AddBoxFaces(center, math::Euler(0, yaw, 0), size, surface, surface);
}

// Only records the link in the kit's list; nothing is created in the scene.
void WorldKit::WalkLink(const Vector3& from, const Vector3& to) {
    OffMeshLinkData link;
    link.start = from;
    link.end = to;
    link.radius = 0.6f;
    links_.push_back(link);
}

// Call this after the last piece, as later pieces stay undrawn until it runs again. A further call
// makes extra meshes only for what was added in between.
void WorldKit::Finish() {
    for (std::size_t i = 0; i < surfaces_.size(); ++i) {
        Geometry& g = *geometry_[i];
        // Surfaces that were registered but never drawn on get no entity.
        if (g.triangles.empty()) continue;
        auto mesh = std::make_shared<Mesh>(surfaces_[i].material->name);
        mesh->SetVertices(std::move(g.positions));
        mesh->SetNormals(std::move(g.normals));
        mesh->SetUV(std::move(g.uv));
        mesh->SetTriangles(std::move(g.triangles));
        Entity& e = root_->CreateChild(surfaces_[i].material->name + " Mesh");
        e.AddComponent<MeshRenderer>(std::move(mesh), surfaces_[i].material);
        // Moved-from vectors have no promised contents, so the buffer is reset; leftovers would
        // put later indices out of step.
        g = Geometry{};
    }
}

}  // namespace content::worlds
