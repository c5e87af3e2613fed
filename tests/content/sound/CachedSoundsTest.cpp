/*
 * Makes the game's clips twice through the shared art cache, first into an emptied folder and then
 * from what that run kept, and compares the two sets clip by clip. The cache's hit and store
 * counters show which way each run went.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/sound/GameSounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/ArtCache.h"

namespace {

namespace fs = std::filesystem;
using platform::ArtCache;

TEST(CachedSounds, ALaterRunReadsEveryClipBackExactlyInsteadOfMakingIt) {
    const fs::path dir = fs::temp_directory_path() / "spawnfield-cached-sounds";
    // Files left by an earlier run would turn up as hits and spoil the cold run's count of zero.
    fs::remove_all(dir);
    ArtCache::Shared().SetFolder(dir.string());
    const auto cold = content::MakeGameClips();
    const int kept = ArtCache::Shared().Stats().stored;
    EXPECT_EQ(ArtCache::Shared().Stats().hits, 0);
    EXPECT_GE(kept, int(cold.size()) - 1) << "every clip but the chase music's copy is kept";

    const auto warm = content::MakeGameClips();
    EXPECT_EQ(ArtCache::Shared().Stats().hits, kept);
    EXPECT_EQ(ArtCache::Shared().Stats().stored, kept) << "nothing made again";
    ASSERT_EQ(warm.size(), cold.size());
    for (std::size_t i = 0; i < cold.size(); ++i) {
        SCOPED_TRACE(cold[i]->Name());
        EXPECT_EQ(warm[i]->Name(), cold[i]->Name());
        EXPECT_EQ(warm[i]->Frequency(), cold[i]->Frequency());
        EXPECT_EQ(warm[i]->Channels(), cold[i]->Channels());
        // Must hold before the comparison below: the three-iterator std::equal takes its length
        // from the warm clip alone.
        ASSERT_EQ(warm[i]->Samples(), cold[i]->Samples());
        EXPECT_TRUE(
            std::equal(warm[i]->Data().begin(), warm[i]->Data().end(), cold[i]->Data().begin()));
    }
    ArtCache::Shared().SetFolder(ArtCache::DefaultFolder());
}

}  // namespace
