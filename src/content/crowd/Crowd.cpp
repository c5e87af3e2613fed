/*
 * Turns a text such as "Trooper=200,Howler=50" into groups and spawns them spread over the map's
 * navigation mesh. ParseCrowd checks the kinds and limits and reports the first problem as a
 * message. PlaceCrowd boxes in the static colliders, samples the mesh on a lattice inside that
 * box, shuffles the points by seed and deals them out one per NPC across all groups. Spawning goes
 * through PoolingManager, whose id_data selects the kind and is overwritten for each NPC.
 */
#include "content/crowd/Crowd.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "content/records/NpcKinds.h"
#include "platform/core/Bounds.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Collider.h"
#include "spawn/PoolingManager.h"

namespace content::crowd {
namespace {

constexpr float kSpacing = 2.5f;      // metres between two lattice points
constexpr float kLevelStep = 2.f;     // metres between two sampled heights
constexpr float kSampleReach = 1.5f;  // how far from a lattice point the mesh may be
constexpr float kSameColumn = 0.5f;   // metres aside that still count as the lattice point
constexpr int kMaxLatticeSide = 200;  // lattice points along one side, at most

std::string KindList() {
    std::string list;
    for (const records::NpcKind& k : records::NpcKinds()) {
        if (!list.empty()) list += ", ";
        list += k.name;
    }
    return list;
}

std::string Quoted(std::string_view text) {
    std::string out(1, '"');
    out.append(text);
    out.push_back('"');
    return out;
}

// The box around every solid that stands still on the map.
platform::Bounds MapBounds() {
    platform::Bounds box;
    bool any = false;
    for (platform::Entity* e : platform::SceneManager::GetActiveScene().AllEntities(false))
        for (platform::Collider* c : e->GetComponents<platform::Collider>()) {
            // Triggers and anything attached to a rigidbody are left out, as they are not fixed
            // ground.
            if (c->IsTrigger() || c->AttachedRigidbody()) continue;
            const platform::Bounds b = c->Bounds();
            // The first box is copied rather than merged, so the default value of box never
            // stretches the result.
            if (!any) {
                box = b;
                any = true;
            } else {
                box.Encapsulate(b.Min());
                box.Encapsulate(b.Max());
            }
        }
    return box;
}

// Points of the mesh on a lattice over the map, one per lattice column and floor.
std::vector<platform::Vector3> MeshPoints(const platform::Bounds& box) {
    const platform::Vector3 lo = box.Min(), hi = box.Max();
    // Widens the spacing on large maps to bound the number of samples: a side of 1000 metres gives
    // 5 metres, while sides up to 500 keep 2.5.
    const float spacing =
        std::max({kSpacing, (hi.x - lo.x) / kMaxLatticeSide, (hi.z - lo.z) / kMaxLatticeSide});
    std::vector<platform::Vector3> points;
    for (float x = lo.x; x <= hi.x; x += spacing)
        for (float z = lo.z; z <= hi.z; z += spacing) {
            const std::size_t column = points.size();
            // Runs one step past the top so the highest floor is in reach. With heights from 0 to
            // 3.9, samples at 0 and 2 would miss a floor at 3.9 by 1.9 metres; the one at 4 finds
            // it.
            for (float y = lo.y; y <= hi.y + kLevelStep; y += kLevelStep) {
                const auto hit = platform::NavMesh::SamplePosition(
                    platform::Vector3(x, y, z), kSampleReach, platform::NavMesh::AllAreas);
                // The nearest mesh may lie well to the side. Such hits are dropped so that
                // neighbouring columns do not collect the same edge point.
                if (!hit || std::abs(hit->position.x - x) > kSameColumn ||
                    std::abs(hit->position.z - z) > kSameColumn)
                    continue;
                // Sample reaches overlap, so one floor can be hit from two heights. Hits less than
                // 1 metre apart in height count as the same floor, and only this column's points
                // are compared.
                const bool known = std::any_of(points.begin() + std::ptrdiff_t(column),
                                               points.end(), [&](const platform::Vector3& p) {
                                                   return std::abs(p.y - hit->position.y) < 1;
                                               });
                if (!known) points.push_back(hit->position);
            }
        }
    return points;
}

// The index of kind within the pool list of its side.
std::int32_t IndexIn(const std::vector<DataPooling>& kinds, const std::string& kind) {
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].Name == kind) return std::int32_t(i);
    return -1;
}

}  // namespace

std::vector<CrowdGroup> ParseCrowd(std::string_view text, std::string& error) {
    std::vector<CrowdGroup> groups;
    int total = 0;
    // Clears the groups already read, so a failure returns an empty list and never a partial one.
    auto fail = [&](const std::string& what) {
        error = what;
        groups.clear();
        return groups;
    };
    if (text.empty()) return fail("needs Kind=N pairs, e.g. Trooper=200,Howler=50");
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t equals = item.find('=');
        // A trailing comma ends up here too, because it leaves an empty last item.
        if (equals == std::string_view::npos) return fail(Quoted(item) + " is not Kind=N");
        const std::string kind(item.substr(0, equals));
        const std::string_view number = item.substr(equals + 1);
        if (!records::FindNpcKind(kind))
            return fail("no NPC kind " + Quoted(kind) + "; the kinds are " + KindList());
        int count = 0;
        // from_chars stops at the first character that is not part of the number, so end must
        // equal the end of the text; this refuses "20x". Numbers too large for int come back
        // through ec, and negative ones fail the lower limit.
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), count);
        if (number.empty() || ec != std::errc() || end != number.data() + number.size() ||
            count < 1 || count > kMaxCrowd)
            return fail("the count of " + kind + " must be a whole number from 1 to " +
                        std::to_string(kMaxCrowd) + ", not " + Quoted(number));
        total += count;
        // Checked after each item, so total never gets beyond twice the limit.
        if (total > kMaxCrowd) return fail("at most " + std::to_string(kMaxCrowd) + " NPCs in all");
        // Repeated kinds are merged at their first position: "Trooper=5,Howler=2,Trooper=3" gives
        // Trooper 8, then Howler 2.
        auto same = std::find_if(groups.begin(), groups.end(),
                                 [&](const CrowdGroup& g) { return g.kind == kind; });
        if (same != groups.end())
            same->count += count;
        else
            groups.push_back({kind, count});
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // An empty error is the sign of success, so a message from an earlier call must go.
    error.clear();
    return groups;
}

int PlaceCrowd(PoolingManager& pools, const std::vector<CrowdGroup>& groups, std::uint64_t seed) {
    std::vector<platform::Vector3> points = MeshPoints(MapBounds());
    // The shuffle computes size() - 1 and the loop divides by size(), so both need at least one
    // point.
    if (points.empty()) return 0;
    platform::RandomGenerator rng(seed);
    // Fisher-Yates shuffle: each place from the end swaps with a random one at or before it. It
    // scatters the groups over the map instead of filling it column by column.
    for (std::size_t i = points.size() - 1; i > 0; --i)
        std::swap(points[i], points[rng.NextU32() % (i + 1)]);
    int placed = 0;
    // Runs on across the groups, so no point is used twice until all have been used once.
    std::size_t next = 0;
    for (const CrowdGroup& group : groups) {
        const records::NpcKind* kind = records::FindNpcKind(group.kind);
        if (!kind) continue;
        for (int n = 0; n < group.count; ++n, ++next) {
            // Each round over the points moves half a step further aside.
            const float aside = 0.5f * kSpacing * float(next / points.size());
            platform::Vector3 at = points[next % points.size()] + platform::Vector3(aside, 0, 0);
            if (aside > 0)
                if (auto hit = platform::NavMesh::SamplePosition(at, kSpacing,
                                                                 platform::NavMesh::AllAreas))
                    at = hit->position;
            platform::Entity* npc = nullptr;
            // Each side has its own pool list and spawn call. The call receives only the position,
            // so id_data must be set just before it, with an index from the matching list.
            switch (kind->side) {
                case TitleNpc::enemy:
                    pools.id_data = IndexIn(pools.dataPoolings, group.kind);
                    npc = pools.InitCharacter(at);
                    break;
                case TitleNpc::nextbox:
                    pools.id_data = IndexIn(pools.dataPoolingNextBox, group.kind);
                    npc = pools.InitNextBox(at);
                    break;
                case TitleNpc::alliance:
                    pools.id_data = IndexIn(pools.dataPoolingAlly, group.kind);
                    npc = pools.InitAlly(at);
                    break;
            }
            // Counts only NPCs actually returned, so the result can be lower than the number asked
            // for.
            placed += npc != nullptr;
        }
    }
    return placed;
}

}  // namespace content::crowd
