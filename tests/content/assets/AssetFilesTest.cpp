#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/assets/AssetFiles.h"

namespace {

TEST(AssetFiles, AFolderBesideTheProgramComesBeforeTheSourceTree) {
    namespace fs = std::filesystem;
    const fs::path source = content::AssetFile("voice/kill_double_1.wav");
    EXPECT_TRUE(fs::is_regular_file(source)) << source;

    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    ASSERT_FALSE(fs::exists(beside)) << "left over from an earlier run: " << beside;
    fs::create_directories(beside / "voice");
    std::ofstream(beside / "voice" / "kill_double_1.wav") << "copy";
    EXPECT_EQ(content::AssetFile("voice/kill_double_1.wav"), beside / "voice/kill_double_1.wav");
    // A file the folder beside does not hold still comes from the source tree.
    EXPECT_EQ(content::AssetFile("voice/kill_triple_1.wav").parent_path(), source.parent_path());
    fs::remove_all(beside);
}

}  // namespace
