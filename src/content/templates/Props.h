#pragma once
// The spawn gun's physics props: crates, a barrel, a ball, a chair, a table, a shelf and a car,
// each one rigid body of its own weight and shape, built from primitives in flat colours. The
// map's object pool holds one record per prop, in the order of the spawn menu's objects tab.
#include <array>
#include <memory>
#include <string_view>

namespace platform {
class Assets;
class Scene;
class Template;
}  // namespace platform
class PoolingObjectManager;

namespace content::templates {

/// The props, in the order of the objects tab.
enum class Prop { Crate, BigCrate, Barrel, Ball, Chair, Table, Shelf, Car };
inline constexpr std::array<Prop, 8> kProps{Prop::Crate, Prop::BigCrate, Prop::Barrel, Prop::Ball,
                                            Prop::Chair, Prop::Table,    Prop::Shelf,  Prop::Car};

/// The prop's name ("Crate", "Big Crate" ...).
std::string_view PropName(Prop prop);
/// Its weight, kilograms.
float PropMass(Prop prop);
/// The prop's template ("prop/<name>"): the root sits on the floor at its origin and holds the
/// rigid body, the collider and the object mark; its look is in children. Made once per engine.
std::shared_ptr<const platform::Template> PropTemplate(platform::Assets& assets, Prop prop);

/// Puts the map's object pool into scene: a "PoolingObjectManager" with one record per prop
/// (template and icon, no instance yet) whose clones go under an "Objects" entity.
PoolingObjectManager& BuildObjectPool(platform::Scene& scene);

}  // namespace content::templates
