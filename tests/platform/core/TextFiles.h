#pragma once
// Whole-file text helpers for tests that write and inspect the engine's own files.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

/// The file's bytes, or "" when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// Replaces the file with text, making its folders.
inline void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

/// The temporary files an interrupted or running write of p leaves beside it
/// (`<name>.tmp-*`, `<name>.bak.tmp-*`).
inline std::vector<std::string> TempFilesBeside(const std::filesystem::path& p) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(p.parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        const std::string stem = p.filename().string();
        if (name.rfind(stem + ".tmp", 0) == 0 || name.rfind(stem + ".bak.tmp", 0) == 0)
            found.push_back(name);
    }
    return found;
}

}  // namespace testing_support
