// Marks on surfaces: a fixed number of slots, the oldest taken when full, laid flat on the
// surface, fading at the end of their life in scaled time, and nothing allocated per mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "HeapCount.h"
#include "platform/core/Texture.h"
#include "platform/render/DecalList.h"
#include "platform/render/RenderWorld.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Slots are reused in place, so their order is not the order of age. Sorting makes the result
// comparable with a plain list, and dead slots are passed over.
std::vector<float> LiveXs(const DecalList& list) {
    std::vector<float> xs;
    for (const DecalList::Decal& d : list.Slots())
        if (d.live) xs.push_back(d.position.x);
    std::sort(xs.begin(), xs.end());
    return xs;
}

TEST(DecalList, WhenFullTheOldestMarkIsTakenForTheNewOne) {
    DecalList list;
    list.SetCapacity(4);
    DecalList::Style style;
    for (int i = 1; i <= 4; ++i) list.Place({float(i), 0, 0}, {0, 0, -1}, style);
    EXPECT_EQ(list.LiveCount(), 4);
    // All four slots are taken, so mark 5 replaces mark 1, and mark 6 then replaces mark 2. No
    // time passes here, so age comes from the order of placing alone.
    list.Place({5, 0, 0}, {0, 0, -1}, style);
    list.Place({6, 0, 0}, {0, 0, -1}, style);
    EXPECT_EQ(list.LiveCount(), 4);
    EXPECT_EQ(LiveXs(list), (std::vector<float>{3, 4, 5, 6}));
    list.Clear();
    EXPECT_EQ(list.LiveCount(), 0);
    list.Place({7, 0, 0}, {0, 0, -1}, style);
    EXPECT_EQ(LiveXs(list), (std::vector<float>{7}));
}

TEST(DecalList, AMarkLiesFlatOnItsSurfaceTurnedByItsSpin) {
    DecalList list;
    DecalList::Style style;
    // The first normal has length 3 and the last the square root of 2, so Place has to normalise.
    // Straight up and straight down are the directions where a tangent derived from the world's up
    // axis would collapse to zero.
    const Vector3 normals[] = {{0, 0, -3}, {0, 1, 0}, {0, -1, 0}, {1, 1, 0}};
    for (const Vector3& n : normals) {
        const DecalList::Decal& d = list.Place({0, 0, 0}, n, style);
        EXPECT_NEAR(glm::length(d.normal), 1.f, 1e-5f);
        EXPECT_NEAR(glm::dot(d.normal, glm::normalize(n)), 1.f, 1e-5f);
        EXPECT_NEAR(glm::length(d.tangent), 1.f, 1e-5f);
        EXPECT_NEAR(glm::dot(d.tangent, d.normal), 0.f, 1e-5f) << "along the surface";
    }
    // The tangents are copied out, so the comparison does not depend on what later happens to the
    // slots.
    const Vector3 plain = list.Place({0, 0, 0}, {0, 0, -1}, style, 0.f).tangent;
    const Vector3 turned = list.Place({0, 0, 0}, {0, 0, -1}, style, 90.f).tangent;
    EXPECT_NEAR(glm::dot(plain, turned), 0.f, 1e-5f);
    // For perpendicular unit vectors the cross product is the axis of the turn from the first to
    // the second. A spin the other way would give -1.
    EXPECT_NEAR(glm::dot(glm::cross(plain, turned), Vector3(0, 0, -1)), 1.f, 1e-5f)
        << "turned about the normal";
}

TEST(DecalList, AMarkFadesOverTheEndOfItsLifeThenFreesItsSlot) {
    DecalList list;
    list.SetCapacity(2);
    DecalList::Style style;
    style.color = {0.2f, 0.2f, 0.2f, 0.8f};
    style.lifetime = 1.f;
    style.fadeTime = 0.5f;
    // The reference is read again after the mark has died, which works because a freed slot stays
    // in the list and only its live flag drops.
    const DecalList::Decal& d = list.Place({0, 0, 0}, {0, 1, 0}, style);
    // The fade covers the last 0.5 s of a 1 s life. At age 0.25 alpha is still 0.8; at 0.75 half
    // the fade is left, 0.8 * 0.5 = 0.4; the next steps reach 0.99 and 1.01.
    list.Step(0.25f);
    EXPECT_FLOAT_EQ(d.CurrentColor().a, 0.8f) << "before the fade";
    list.Step(0.5f);
    EXPECT_NEAR(d.CurrentColor().a, 0.4f, 1e-5f) << "half way through the fade";
    // Only alpha fades; the colour itself stays as it was.
    EXPECT_FLOAT_EQ(d.CurrentColor().r, 0.2f);
    list.Step(0.24f);
    EXPECT_TRUE(d.live) << "one step before the end";
    list.Step(0.02f);
    EXPECT_FALSE(d.live) << "one step after";
    EXPECT_EQ(list.LiveCount(), 0);
}

class DecalsInTheWorld : public testing_support::EngineFixture {};

TEST_F(DecalsInTheWorld, TheWorldAgesItsMarksWithScaledTime) {
    struct Case {
        float timeScale;
        int frames;  // of 1/60 s
        bool live;
    };
    // A 1 s mark: alive after 59 frames of normal time, gone after 61; gone after 31 frames at
    // double speed but not after 29; never gone while paused.
    const Case cases[] = {
        {1.f, 59, true}, {1.f, 61, false}, {2.f, 29, true}, {2.f, 31, false}, {0.f, 600, true}};
    DecalList& list = engine().System<RenderWorld>().Decals();
    DecalList::Style style;
    style.lifetime = 1.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << ", " << c.frames);
        // The list belongs to the engine and outlives a case, so marks still alive from the last
        // one must go before counting. The cases stay a frame away from the exact end, where
        // rounding could decide either way.
        list.Clear();
        engine().Clock().timeScale = c.timeScale;
        list.Place({0, 0, 0}, {0, 1, 0}, style);
        Frames(c.frames);
        EXPECT_EQ(list.LiveCount(), c.live ? 1 : 0);
    }
}

TEST(DecalList, LayingManyMarksAllocatesNothing) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    DecalList list;
    list.SetCapacity(64);
    DecalList::Style style;
    style.texture = std::make_shared<Texture>("hole", 4, 4);
    style.lifetime = 0.5f;
    // Capacity and texture are set up before this reading, so only placing and stepping are
    // counted.
    const auto before = testing_support::HeapAllocations();
    for (int i = 0; i < 1000; ++i) {
        list.Place({float(i), 0, 0}, {0, 1, 0}, style, float(i));
        list.Step(0.011f);
    }
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
    // After the loop the mark placed k steps from the end is k * 0.011 s old: 45 steps make 0.495
    // s, still alive, and 46 make 0.506 s, gone. 45 is below the capacity of 64, so marks end by
    // age and are not pushed out.
    EXPECT_EQ(list.LiveCount(), 45) << "the marks of the last half second";
}

}  // namespace
