/*
 * Checks how a sound cue's name turns into a playing source. The player looks the name up in its
 * catalogue, draws one variation with the engine's random generator, and sets its clip, volume and
 * pitch on a source from a pool shared through the engine. The pool reuses finished sources, takes
 * over the oldest when it is full, and keeps them in the persistent scene so that sounds outlast
 * scene loads. The tests tell variations apart by clip pointer, so each variation of "hit" needs a
 * clip of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "AudioFixture.h"
#include "platform/audio/SoundCueCatalogue.h"
#include "platform/audio/SoundCuePlayer.h"
#include "platform/audio/SoundCuePool.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

using namespace platform;

namespace {

class SoundCues : public audio_test::AudioFixture {
  protected:
    void SetUp() override {
        AudioFixture::SetUp();
        for (int i = 0; i < 3; ++i)
            hits.push_back(AudioClip::Silence("hit" + std::to_string(i), 0.5f, 1, 1000));
        MakeCatalogue();
    }
    // Each variation is a clip, a volume and a pitch. It is called again after Restart and reuses
    // the clips in hits, so the indices HitDraws returns can be compared between runs.
    void MakeCatalogue() {
        catalogue = std::make_shared<SoundCueCatalogue>();
        catalogue->Add(
            {"hit", {{hits[0], 1.f, 1.f}, {hits[1], 0.5f, 2.f}, {hits[2], 0.25f, 0.5f}}});
        catalogue->Add({"tap", {{hits[0], 0.8f, 1.f}}});
        catalogue->Add({"empty", {}});
        catalogue->Add({"no clip", {{nullptr, 1.f, 1.f}}});
    }
    SoundCuePlayer& Player() {
        Entity& e = Entity::Create("Sound Front");
        auto& p = e.AddComponent<SoundCuePlayer>();
        p.catalogue = catalogue;
        return p;
    }
    /// Which variation of "hit" each of n plays chose, read back from the playing source.
    std::vector<int> HitDraws(SoundCuePlayer& p, int n) {
        // An index is the clip's place in hits; 3 would mean that it matched none of them.
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            Ref<AudioSource> s = p.Play("hit");
            // Read before any other play, since the pool may give this source to a later cue with
            // another clip. Play must have succeeded, as the reference is used unchecked.
            const auto& clip = s->Clip();
            out.push_back(
                static_cast<int>(std::find(hits.begin(), hits.end(), clip) - hits.begin()));
            Frames(1);
        }
        return out;
    }
    std::vector<std::shared_ptr<AudioClip>> hits;
    std::shared_ptr<SoundCueCatalogue> catalogue;
};

// Matching a second generator with the same seed holds only if each play takes exactly one draw
// and nothing else draws in between. Range(0, 3) leaves out its upper end, giving 0, 1 or 2.
TEST_F(SoundCues, VariationsAreDrawnFromTheEnginesSeededRandom) {
    constexpr int kSeed = 7;
    Restart(kSeed);
    MakeCatalogue();
    const std::vector<int> first = HitDraws(Player(), 24);

    RandomGenerator expected(kSeed);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(first[i], expected.Range(0, 3)) << "draw " << i;

    Restart(kSeed);
    MakeCatalogue();
    EXPECT_EQ(HitDraws(Player(), 24), first);
    // Makes sure that the 24 draws reach all three variations, so the comparisons above are not
    // met by one repeated value.
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 3u);
}

TEST_F(SoundCues, ThePlayedSourceTakesTheDrawnVariationsSettings) {
    auto& p = Player();
    for (int i = 0; i < 12; ++i) {
        Ref<AudioSource> s = p.Play("hit");
        ASSERT_TRUE(s);
        // Plays are random, so the expected settings are found from the clip that was drawn.
        // Volume and pitch differ within "hit", which exposes values left over from an earlier
        // play.
        const auto& v = catalogue->Find("hit")->variations;
        const auto it = std::find_if(
            v.begin(), v.end(), [&](const SoundCueVariation& x) { return x.clip == s->Clip(); });
        ASSERT_NE(it, v.end());
        EXPECT_FLOAT_EQ(s->Volume(), it->volume);
        EXPECT_FLOAT_EQ(s->Pitch(), it->pitch);
        EXPECT_FALSE(s->Loop());
        EXPECT_FLOAT_EQ(s->SpatialBlend(), 0.f);
        EXPECT_TRUE(s->IsPlaying());
    }
}

// "Tap" fails although "tap" exists, so names are case-sensitive.
TEST_F(SoundCues, UnplayableNamesWarnAndMakeNoSource) {
    auto& p = Player();
    struct Case {
        const char* name;
        const char* warning;
    };
    const Case cases[] = {
        {"Tap", "no sound cue named \"Tap\""},
        {"", "no sound cue named \"\""},
        {"empty", "sound cue \"empty\" has no clip"},
        {"no clip", "sound cue \"no clip\" has no clip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(p.Play(c.name));
        EXPECT_TRUE(log_->Contains(LogLevel::Warning, c.warning));
    }
    p.catalogue = nullptr;
    EXPECT_FALSE(p.Play("tap"));
    // The failed plays must give up before they ask the pool for a source, so it is still empty.
    EXPECT_EQ(engine().System<SoundCuePool>().Size(), 0);
}

TEST_F(SoundCues, ThePoolReusesFinishedSourcesAndStealsTheOldestWhenFull) {
    auto& p = Player();
    auto& pool = engine().System<SoundCuePool>();
    pool.SetCapacity(2);
    Ref<AudioSource> a = p.Play("tap");  // 0.5 s each
    // Makes a older than b, which decides the one taken over. The wait has to be shorter than the
    // 0.5 s clip, or a would be free and simply reused.
    Frames(6);
    Ref<AudioSource> b = p.Play("tap");
    EXPECT_NE(a.Get(), b.Get());
    EXPECT_EQ(pool.Size(), 2);

    Ref<AudioSource> c = p.Play("tap");  // both busy: the older one is taken over
    EXPECT_EQ(c.Get(), a.Get());
    EXPECT_TRUE(b->IsPlaying());

    // Longer than the clip, so both sources are finished and either may serve the next play.
    RunFor(0.6f);
    EXPECT_FALSE(b->IsPlaying());
    Ref<AudioSource> d = p.Play("tap");
    EXPECT_EQ(pool.Size(), 2);
    EXPECT_TRUE(d.Get() == a.Get() || d.Get() == b.Get());
}

TEST_F(SoundCues, PooledSourcesLiveUnderAPersistentEntityAndOutlastSceneLoads) {
    engine().RegisterScene("One", [](Scene&) {});
    engine().RegisterScene("Two", [](Scene&) {});
    engine().LoadSceneNow("One");
    auto& p = Player();
    Ref<AudioSource> s = p.Play("tap");
    Entity* root = engine().PersistentScene().Find("Sound Cue Pool");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(s->GetTransform().Parent(), &root->GetTransform());

    SceneManager::LoadScene("Two");
    // Gives the requested load time to happen, yet stays within the 0.5 s of "tap", which must
    // still be playing in the new scene.
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Two");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->IsPlaying());
    // The same pointer as before: the pool's root was kept, not made again under the same name.
    EXPECT_EQ(engine().PersistentScene().Find("Sound Cue Pool"), root);
}

}  // namespace
