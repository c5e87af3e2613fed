// The font the browser build packs is DejaVu Sans cut to the glyphs the game draws: every
// character of every text in the game's code must still have its glyph there, and lie in the
// range the text renderer bakes (anything else is drawn as "?").
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of a C++ string literal's body with its escapes undone.
std::string Unescape(const std::string& body) {
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\' || i + 1 >= body.size()) {
            out += body[i];
            continue;
        }
        const char e = body[++i];
        if (e == 'x') {
            std::size_t n = 0;
            const int v = std::stoi(body.substr(i + 1, 2), &n, 16);
            out += char(v);
            i += n;
        } else if (e == 'n' || e == 't') {
            out += ' ';  // laid out, not drawn
        } else {
            out += e;
        }
    }
    return out;
}

// Code points of UTF-8 text.
void AddCodePoints(const std::string& s, std::set<std::uint32_t>& out) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 3;
        std::uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra && i + std::size_t(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
        out.insert(cp);
        i += std::size_t(extra) + 1;
    }
}

// Every character the game may draw: printable ASCII (names, numbers and keys made while it
// runs) and every character of the string literals of its code, comments aside.
std::set<std::uint32_t> GameCharacters() {
    std::set<std::uint32_t> out;
    for (std::uint32_t c = 0x20; c < 0x7F; ++c) out.insert(c);
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    for (const auto& e : fs::recursive_directory_iterator(SPAWNFIELD_SOURCE_DIR)) {
        const auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);) {
            const auto code = line.find_first_not_of(" \t");
            if (code == std::string::npos || line.compare(code, 2, "//") == 0) continue;
            for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m)
                AddCodePoints(Unescape((*m)[1].str()), out);
        }
    }
    return out;
}

TEST(GameFont, HoldsAGlyphForEveryCharacterTheGameDraws) {
#ifndef SPAWNFIELD_GAME_FONT
    GTEST_SKIP() << "no cut font in this build (install fonts-dejavu-core and fonttools)";
#else
    const std::vector<unsigned char> cut = ReadAll(SPAWNFIELD_GAME_FONT);
    const std::vector<unsigned char> full = ReadAll(SPAWNFIELD_FONT_SOURCE);
    ASSERT_FALSE(cut.empty());
    stbtt_fontinfo cutFont, fullFont;
    ASSERT_TRUE(stbtt_InitFont(&cutFont, cut.data(), stbtt_GetFontOffsetForIndex(cut.data(), 0)));
    ASSERT_TRUE(
        stbtt_InitFont(&fullFont, full.data(), stbtt_GetFontOffsetForIndex(full.data(), 0)));
    const std::set<std::uint32_t> used = GameCharacters();
    EXPECT_TRUE(used.count(0xB7)) << "the loading screen's middle dot is found in the code";
    for (const std::uint32_t cp : used) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << cp);
        // The renderer bakes the code points 32 .. 255 (Latin-1).
        EXPECT_GE(cp, 0x20u);
        EXPECT_LE(cp, 0xFFu);
        const int glyph = stbtt_FindGlyphIndex(&cutFont, int(cp));
        EXPECT_GT(glyph, 0);
        // The same outline as the whole font's: as wide.
        int cutAdvance = 0, fullAdvance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&cutFont, glyph, &cutAdvance, &bearing);
        stbtt_GetCodepointHMetrics(&fullFont, int(cp), &fullAdvance, &bearing);
        EXPECT_EQ(cutAdvance, fullAdvance);
    }
    EXPECT_LT(cut.size() * 10, full.size()) << "the cut font is a small part of the whole";
#endif
}

}  // namespace
