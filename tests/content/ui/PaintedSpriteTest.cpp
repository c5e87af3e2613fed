/*
 * Checks that pictures painted in code are kept in the process-wide ArtCache and come back pixel
 * for pixel in a later run. The cache folder is named after the current test, and a fresh Engine
 * stands for each run, so a sprite held in an earlier engine's assets can't stand in for one read
 * from the cache. A paint counter, the cache's own counts and captured warnings tell painting from
 * reading. TearDown points the cache back at its default folder because later tests in the process
 * share it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "content/scenes/GameScenes.h"
#include "content/ui/Painter.h"
#include "content/ui/UiArt.h"
#include "platform/core/ArtCache.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Texture.h"

namespace {

namespace fs = std::filesystem;
using namespace content::ui;
using platform::ArtCache;

// A picture with runs and without: flat fill, a gradient and soft edges.
Painter Sample() {
    Painter p(90, 60);
    p.VerticalGradient(platform::Color(0.1f, 0.2f, 0.9f, 1), platform::Color(0.9f, 0.5f, 0.1f, 1));
    p.RoundedRect(10, 10, 60, 30, 8, platform::Color(1, 1, 1, 0.5f));
    p.Circle(70, 40, 12.3f, platform::Color(0, 0, 0, 1));
    return p;
}

// Each run of the game is a new engine, with the process's cache pointed at a test folder.
class PaintedSprites : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("spawnfield-painted-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A folder left by an earlier execution of the same test would turn the first paint into a
        // read.
        fs::remove_all(dir_);
        ArtCache::Shared().SetFolder(dir_.string());
    }
    void TearDown() override { ArtCache::Shared().SetFolder(ArtCache::DefaultFolder()); }

    std::unique_ptr<platform::Engine> NewRun() {
        engine_.reset();
        platform::EngineOptions o;
        o.dataDir = (dir_ / "data").string();
        o.configDir = (dir_ / "config").string();
        o.stateDir = (dir_ / "state").string();
        return std::make_unique<platform::Engine>(o);
    }

    fs::path dir_;
    std::unique_ptr<platform::Engine> engine_;
};

TEST_F(PaintedSprites, ALaterRunReadsThePictureBackExactlyAndDoesNotPaintIt) {
    int painted = 0;
    auto paint = [&] {
        ++painted;
        return Sample();
    };
    std::vector<std::uint8_t> first;
    {
        // The block ends this engine before the next one is made, so the second run has only the
        // cache to read from.
        auto run = NewRun();
        first = PaintedSprite("test/sample", paint)->texture->Pixels();
        PaintedSprite("test/sample", paint);  // the same run: from its assets
    }
    EXPECT_EQ(painted, 1);
    // Sample is called directly here, not through paint, so this reference picture leaves the
    // counter at 1.
    EXPECT_EQ(first, Sample().ToTexture("x")->Pixels());
    auto run = NewRun();
    const auto sprite = PaintedSprite("test/sample", paint);
    EXPECT_EQ(painted, 1) << "a warm run paints nothing";
    EXPECT_EQ(sprite->texture->Pixels(), first);
    EXPECT_EQ(sprite->texture->Width(), 90);
    // rect.w is the height of the 90 by 60 picture, not its width.
    EXPECT_EQ(sprite->rect.w, 60.f);
}

TEST_F(PaintedSprites, ADamagedEntryIsPaintedAgainAndMendedWithOneWarning) {
    platform::LogCapture log;
    {
        auto run = NewRun();
        IconSprite(Icon::Gear);
    }
    const std::string path = ArtCache::Shared().PathOf("ui/icon/gear");
    // Opening with in as well as out keeps the rest of the file; out alone would empty it. The
    // temporary stream closes at the end of the statement, so the changed byte is on disk before
    // the next run reads it.
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).seekp(60).put('\x7f');
    auto run = NewRun();
    const auto repainted = IconSprite(Icon::Gear);
    EXPECT_EQ(repainted->texture->Width(), 128);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    auto again = NewRun();
    EXPECT_EQ(IconSprite(Icon::Gear)->texture->Pixels(), repainted->texture->Pixels());
    // Of the three requests only the last is a hit: the first finds no entry and the second a
    // damaged one.
    EXPECT_EQ(ArtCache::Shared().Stats().hits, 1);
}

TEST_F(PaintedSprites, WithNoWritableCacheEveryRunPaintsTheSamePicture) {
    // A plain file can't hold a subfolder, so the cache folder set below it can't be created.
    std::ofstream(dir_.string() + "-file") << "a file where the folder should be";
    ArtCache::Shared().SetFolder(dir_.string() + "-file/art");
    platform::LogCapture log;
    std::vector<std::uint8_t> first;
    {
        auto run = NewRun();
        first = MapPicture("Game_1")->texture->Pixels();
    }
    auto run = NewRun();
    EXPECT_EQ(MapPicture("Game_1")->texture->Pixels(), first);
    // The capture spans both runs, so this allows one warning in all, not one for each run.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

// Every picture of a real map, built from the cache, is the one painted for it.
TEST_F(PaintedSprites, AMapBuiltFromTheCacheShowsThePicturesPaintedForIt) {
    auto pictures = [&] {
        auto run = NewRun();
        content::RegisterGameScenes(*run);
        EXPECT_TRUE(run->LoadSceneNow("Game_1"));
        // The pixels are copied out because the engine and its assets end when the lambda returns.
        std::map<std::string, std::vector<std::uint8_t>> out;
        for (const std::string& name : run->GetAssets().Names<platform::Sprite>())
            if (auto sprite = run->GetAssets().Get<platform::Sprite>(name); sprite->texture)
                out[name] = sprite->texture->Pixels();
        return out;
    };
    {
        // The process's sounds first, so the counts below are the pictures'.
        auto run = NewRun();
        content::RegisterGameScenes(*run);
        run->LoadSceneNow("Game_1");
    }
    // The warm-up run may have stored pictures too, so the folder is emptied to make the next load
    // paint.
    fs::remove_all(dir_);
    ArtCache::Shared().SetFolder(dir_.string());
    const auto painted = pictures();
    // Taken before the second load, so it counts only what the painting run stored.
    const int kept = ArtCache::Shared().Stats().stored;
    EXPECT_GT(kept, 20);
    const auto read = pictures();
    EXPECT_EQ(ArtCache::Shared().Stats().hits, kept);
    // Equal sizes, with each painted name found below, mean both runs hold the same set of names.
    ASSERT_EQ(read.size(), painted.size());
    for (const auto& [name, pixels] : painted) {
        ASSERT_TRUE(read.count(name)) << name;
        // Compared with == inside EXPECT_TRUE so that a failure prints the sprite's name, not two
        // whole pixel arrays.
        EXPECT_TRUE(read.at(name) == pixels) << name;
    }
}

}  // namespace
