#pragma once
// A crowd for stress runs and benchmarks: so many NPCs of each named kind, spread over the
// navigation mesh of the map that is running.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PoolingManager;

namespace content::crowd {

/// count NPCs of the kind named kind (a name of the game's kind table, e.g. "Trooper").
struct CrowdGroup {
    std::string kind;
    int count = 0;
    bool operator==(const CrowdGroup&) const = default;
};

/// Most NPCs one crowd may ask for, all groups together.
inline constexpr int kMaxCrowd = 5000;

/// Reads "Kind=N,Kind=N,..." (N from 1 to kMaxCrowd; a kind named twice adds up). On a fault
/// the result is empty and error says what is wrong and lists the kinds.
std::vector<CrowdGroup> ParseCrowd(std::string_view text, std::string& error);

/// Places the groups over the active map's navigation mesh through its pools: the mesh is
/// sampled on a 2.5 m lattice over the map's solid geometry, and the points are dealt out in
/// an order shuffled by seed (when there are more NPCs than points, the points are used again
/// half a lattice step aside). Returns how many were placed.
int PlaceCrowd(PoolingManager& pools, const std::vector<CrowdGroup>& groups, std::uint64_t seed);

}  // namespace content::crowd
