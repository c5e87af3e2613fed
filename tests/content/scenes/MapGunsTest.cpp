// What the weapon boxes of a map offer: the real weapons of the inventory, split into those
// free and those behind an ad; while the inventory holds no real weapon, whatever it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/MapGuns.h"
#include "frontline/FrameworkStubs.h"
#include "frontline/Inventory.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

using content::scenes::CandidatesOf;
using Candidates = std::vector<std::int32_t>;

class MapGunsTest : public testing_support::EngineFixture {
  protected:
    // An inventory of count weapons, those listed in ads asking for an ad; a hidden holder
    // keeps the last one, as the scene keeps weapons out of sight.
    Solvane::Frontline::Inventory& Inventory(int count, const Candidates& ads = {}) {
        platform::Entity& pack = engine().ActiveScene().CreateEntity("Inventory");
        auto& inventory = pack.AddComponent<Solvane::Frontline::Inventory>();
        platform::Entity& hidden = pack.CreateChild("Hidden");
        hidden.SetActive(false);
        for (int i = 0; i < count; ++i) {
            platform::Entity& parent = i == count - 1 ? hidden : pack;
            auto& w = parent.CreateChild("Weapon " + std::to_string(i))
                          .AddComponent<framework_stubs::StubWeapon>();
            w.isAds = std::find(ads.begin(), ads.end(), i) != ads.end();
        }
        hidden.GetTransform().SetAsLastSibling();
        return inventory;
    }
};

TEST_F(MapGunsTest, TheRealWeaponsAreSplitByTheirAdFlag) {
    const auto c = CandidatesOf(Inventory(6, {2, 5}));
    EXPECT_EQ(c.free, (Candidates{1, 3, 4}));
    EXPECT_EQ(c.ads, (Candidates{2, 5})) << "the hidden weapon counts";
}

TEST_F(MapGunsTest, TheSpawnGunAndTheToolGunsAreNeverOffered) {
    const auto c = CandidatesOf(Inventory(28, {10}));
    Candidates free;
    for (std::int32_t i = 1; i <= 18; ++i)
        if (i != 10) free.push_back(i);
    EXPECT_EQ(c.free, free);
    EXPECT_EQ(c.ads, (Candidates{10}));
}

TEST_F(MapGunsTest, AnInventoryWithoutRealWeaponsOffersWhatItHolds) {
    const auto c = CandidatesOf(Inventory(1));
    EXPECT_EQ(c.free, (Candidates{0}));
    EXPECT_TRUE(c.ads.empty());
}

}  // namespace
