#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"

namespace platform {

/// Where text sits in its rectangle.
// clang-format off
enum class TextAlignment {
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight
};
// clang-format on

/// A piece of rich text between tags: plain characters, or one inline sprite.
struct TextRun {
    /// The string as written, tags included.
    std::string text;      ///< characters of the run (empty for a sprite)
    int spriteIndex = -1;  ///< >= 0: draw sprite number spriteIndex of the sprite atlas
    float voffsetEm = 0;   ///< vertical offset in em in force for the run
};

/// A run as a view into the string it was read from.
struct TextRunView {
    std::string_view text;
    int spriteIndex = -1;
    float voffsetEm = 0;
};

/// A text label. The string is kept exactly as written, rich-text tags included
/// (`<sprite index=n>`, `<voffset=0.3em>`); the renderer interprets them through ParseRuns.
class Text : public Graphic {
  public:
    /// The string as written, tags included.
    std::string text;
    float fontSize = 36;  ///< canvas units
    /// Where the text sits in its rectangle.
    TextAlignment alignment = TextAlignment::TopLeft;
    /// Tags are interpreted by the renderer; false draws them as characters.
    bool richText = true;
    std::string font;  ///< asset name; empty is the default font
    /// Sprite atlas of `<sprite index=n>`: the Sprite asset named "<spriteAtlas>/<n>" (empty
    /// means "sprites").
    std::string spriteAtlas;

    /// Sets the string (as written).
    void SetText(std::string s) { text = std::move(s); }
    /// The string as written.
    const std::string& GetText() const { return text; }

    /// Splits rich text into runs. Known tags: `<sprite index=n>` (also `<sprite=n>`) and
    /// `<voffset=x>` / `<voffset=xem>` / `</voffset>`; other tags are kept as characters.
    /// Without richText the whole string is one run.
    std::vector<TextRun> Runs() const;
    /// The same for any string.
    static std::vector<TextRun> ParseRuns(std::string_view s);
    /// The runs as views into the string (valid while it lives and is unchanged), into out,
    /// reusing its storage: what the renderer reads every frame.
    void Runs(std::vector<TextRunView>& out) const;
    static void ParseRuns(std::string_view s, std::vector<TextRunView>& out);
    /// The characters only, sprites and known tags removed.
    std::string PlainText() const;
};

}  // namespace platform
