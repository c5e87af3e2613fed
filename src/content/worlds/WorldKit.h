#pragma once
// The builders a map is written with, so a map file reads like its plan: decks, ramps,
// buildings, walls, domes, corridors, pads, streets and cover. Every solid piece gets a static
// collider on the ground layer (one entity per piece, named after it, under the map's root);
// what it looks like goes into one merged mesh per surface, made by Finish(), so a whole map is
// drawn in a handful of calls. Textures repeat in world space (metres per repeat set on the
// surface), so neighbouring pieces line up and nothing is stretched.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/nav/NavMeshData.h"

namespace platform {
class Entity;
class Scene;
struct Material;
class Texture;
}  // namespace platform

namespace content::worlds {

/// A look given to pieces: a material and how many metres one texture repeat covers.
struct Surface {
    std::shared_ptr<platform::Material> material;
    platform::Vector2 tile{4, 4};  ///< metres per texture repeat along u and v
};

/// Builds the geometry of one map under a root entity of the scene.
class WorldKit {
  public:
    /// Pieces go under a new root entity named rootName; colliders on layer groundLayer.
    WorldKit(platform::Scene& scene, const std::string& rootName, int groundLayer);
    ~WorldKit();
    WorldKit(const WorldKit&) = delete;
    WorldKit& operator=(const WorldKit&) = delete;

    /// Registers a surface; the returned index names it in the piece calls.
    int AddSurface(const std::string& name, platform::Color color,
                   std::shared_ptr<platform::Texture> texture = nullptr,
                   platform::Vector2 tileMetres = {4, 4});
    /// The material of a surface (to tint or make emissive after the fact).
    platform::Material& SurfaceMaterial(int surface);

    // ---- Solid pieces: drawn and collided --------------------------------------------------
    /// An axis-aligned box turned by yaw degrees about y; sides and top may differ.
    platform::Entity& Box(const std::string& name, const platform::Vector3& center,
                          const platform::Vector3& size, int side, int top = -1, float yaw = 0);
    /// A floor slab whose walkable top is at top.y, size.x by size.y metres, thickness deep.
    platform::Entity& Deck(const std::string& name, const platform::Vector3& top,
                           const platform::Vector2& size, int surface, float thickness = 0.4f,
                           float yaw = 0);
    /// A sloping slab whose top surface runs from the middle of its bottom edge to the middle
    /// of its top edge, width metres wide. Keep walkable ramps at about 20 degrees or less:
    /// at the maps' bake settings a steeper ramp loses its foot and walkers cannot get on.
    platform::Entity& Ramp(const std::string& name, const platform::Vector3& bottom,
                           const platform::Vector3& top, float width, int surface,
                           float thickness = 0.3f);
    /// A block standing on baseY: facade on the sides, roof slab on top (its top is walkable
    /// at baseY + height) with a low parapet when parapet > 0.
    platform::Entity& Building(const std::string& name, const platform::Vector2& center,
                               const platform::Vector2& footprint, float height, int facade,
                               int roof, float parapet = 0, float baseY = 0, float yaw = 0);
    /// A straight wall from a to b (ground plan), standing on baseY.
    platform::Entity& Wall(const std::string& name, const platform::Vector2& a,
                           const platform::Vector2& b, float height, float thickness, int surface,
                           float baseY = 0);
    /// A closed half sphere of radius metres standing on base.
    platform::Entity& Dome(const std::string& name, const platform::Vector3& base, float radius,
                           int surface);
    /// A straight tube from a to b (ground plan, floor at baseY): walls and a round roof.
    platform::Entity& Corridor(const std::string& name, const platform::Vector2& a,
                               const platform::Vector2& b, float width, float height, int surface,
                               float baseY = 0);
    /// An upright cylinder standing on base; its top is walkable when wide enough.
    platform::Entity& Cylinder(const std::string& name, const platform::Vector3& base, float radius,
                               float height, int side, int top = -1);
    /// A round landing pad: a low disc whose top is at top.y, with a rim surface round it.
    platform::Entity& Pad(const std::string& name, const platform::Vector3& top, float radius,
                          int surface, int rim, float height = 0.3f);
    /// An upright prism: the convex ground-plan outline (in order, either way round) extruded
    /// from baseY to topY; sides and top may differ. Hulls, wedges, odd-shaped blocks.
    platform::Entity& Prism(const std::string& name, const std::vector<platform::Vector2>& outline,
                            float baseY, float topY, int side, int top = -1);
    /// A gabled roof: a solid triangular prism standing on base (middle of its bottom), size.x
    /// wide, size.y high at the ridge, size.z long with the ridge along its z, turned by yaw;
    /// slopes drawn with `slopes`, the two gable ends with `ends`.
    platform::Entity& Wedge(const std::string& name, const platform::Vector3& base,
                            const platform::Vector3& size, int slopes, int ends, float yaw = 0);
    /// A piece of cover: a box standing on base (base is the middle of its bottom).
    platform::Entity& Cover(const std::string& name, const platform::Vector3& base,
                            const platform::Vector3& size, int surface, float yaw = 0);

    // ---- Drawn only: no collider ---------------------------------------------------------
    /// A flat strip lying a hair above y from a to b (ground plan): roads, markings, paths.
    void Street(const platform::Vector2& a, const platform::Vector2& b, float width, int surface,
                float y = 0);
    /// A horizontal rectangle at height y (water, sky-high decals), drawn from both sides.
    void Flat(const platform::Vector3& center, const platform::Vector2& size, int surface);
    /// A box that is seen but not collided (railings, antennas, lamps).
    void Prop(const platform::Vector3& center, const platform::Vector3& size, int surface,
              float yaw = 0);

    // ---- Navigation ------------------------------------------------------------------------
    /// A way between two walkable points that the navigation bake cannot see for itself (the
    /// foot of a ramp squeezed against a wall): walkers may go from one to the other, both ways.
    void WalkLink(const platform::Vector3& from, const platform::Vector3& to);
    /// The links made so far, for the bake.
    const std::vector<platform::OffMeshLinkData>& WalkLinks() const { return links_; }

    /// Makes one renderer entity per used surface. Call once, after the last piece.
    void Finish();

    /// Ground-plan box (x, z) round every solid piece so far: min in xy, max in zw.
    platform::Vector4 SolidExtent() const;
    /// The root entity.
    platform::Entity& Root() { return *root_; }
    /// Number of solid pieces (colliders) made.
    int SolidCount() const { return solids_; }

  private:
    struct Geometry;
    platform::Entity& Solid(const std::string& name, const platform::Vector3& position,
                            const platform::Quaternion& rotation);
    void AddBoxFaces(const platform::Vector3& center, const platform::Quaternion& rotation,
                     const platform::Vector3& size, int side, int top);
    void Grow(const platform::Vector3& p);
    Geometry& Of(int surface);

    platform::Entity* root_;
    int layer_;
    std::vector<Surface> surfaces_;
    std::vector<std::unique_ptr<Geometry>> geometry_;
    std::vector<platform::OffMeshLinkData> links_;
    platform::Vector4 extent_;
    bool anySolid_ = false;
    int solids_ = 0;
};

}  // namespace content::worlds
