#pragma once
// Whole-file text helpers for tests that write and inspect the engine's own files.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace testing_support
