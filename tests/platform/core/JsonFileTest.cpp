#include "platform/core/JsonFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "TextFiles.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The shared reader's outcomes, as later readers of the game's own files (remote config,
// attribution ...) see them: nothing is moved, each case says what it found.
TEST(JsonFileTest, ReadTellsLoadedMissingUnreadableAndDamagedApart) {
    const fs::path dir =
        fs::temp_directory_path() / ("json-file-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const JsonLimits limits{64, 3};
    testing_support::WriteFile(dir / "good.json", R"({"a": [1, {"b": 2}]})");
    testing_support::WriteFile(dir / "deep.json", "[[[[1]]]]");
    testing_support::WriteFile(dir / "big.json", "[" + std::string(80, ' ') + "]");
    testing_support::WriteFile(dir / "bad.json", "{\"a\": ");
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0644), 0);

    struct Case {
        const char* file;
        JsonFileStatus status;
        const char* reason;  // part of the reason
    };
    const Case cases[] = {
        {"good.json", JsonFileStatus::Loaded, ""},
        {"none.json", JsonFileStatus::Missing, ""},
        {"pipe.json", JsonFileStatus::Unreadable, "a named pipe"},
        {"deep.json", JsonFileStatus::Damaged, "nested deeper than 3 levels"},
        {"big.json", JsonFileStatus::Damaged, "larger than 64 bytes"},
        {"bad.json", JsonFileStatus::Damaged, "not valid JSON (parse error at line 1, column 7"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = "untouched";
        const JsonFileResult r = JsonFile::Read((dir / c.file).string(), doc, limits);
        EXPECT_EQ(r.status, c.status) << c.file;
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.file << ": " << r.reason;
        if (c.status == JsonFileStatus::Loaded)
            EXPECT_EQ(doc["a"][1]["b"], 2);
        else
            EXPECT_EQ(doc, "untouched") << c.file;
    }
    EXPECT_TRUE(fs::exists(dir / "deep.json"));  // Read moves nothing aside
    fs::remove_all(dir);
}

// What Write leaves is what Read takes back; a document too large to be read back is not
// written at all, and the file keeps its last contents.
TEST(JsonFileTest, WriteKeepsOnlyWhatALaterReadAccepts) {
    const fs::path dir =
        fs::temp_directory_path() / ("json-file-write-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string path = (dir / "doc.json").string();
    const JsonLimits limits{64, 3};
    const nlohmann::json small = {{"name", "caf\xC3\xA9"}, {"n", 2}};
    ASSERT_EQ(JsonFile::Write(path, small, limits).result, WriteResult::Written);
    const std::string written = testing_support::ReadFile(path);
    EXPECT_EQ(written.back(), '\n');
    nlohmann::json back;
    ASSERT_EQ(JsonFile::Read(path, back, limits).status, JsonFileStatus::Loaded);
    EXPECT_EQ(back, small);

    const WriteOutcome big = JsonFile::Write(path, {{"blob", std::string(80, 'x')}}, limits);
    EXPECT_EQ(big.result, WriteResult::Failed);
    EXPECT_NE(big.error.find("larger than 64 bytes"), std::string::npos) << big.error;
    EXPECT_EQ(testing_support::ReadFile(path), written);
    fs::remove_all(dir);
}

}  // namespace
