/*
 * Splits label text into runs of characters and inline sprites in one left-to-right pass. A
 * recognised tag ends the current run and vanishes from the output, while markup that fails to
 * parse is kept as ordinary characters. The view version does the work; the owning version copies
 * its result, and PlainText joins the copies.
 */
#include "platform/ui/Text.h"

#include <charconv>
#include <optional>

#include "platform/core/NumberText.h"

namespace platform {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// "+0.3em" reaches ParseFloat as "0.3". Text that it refuses gives nullopt, and the caller then
// keeps the tag as characters.
std::optional<float> ParseNumber(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && s.substr(s.size() - 2) == "em") s.remove_suffix(2);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float v = 0;
    if (!ParseFloat(s, v)) return std::nullopt;
    return v;
}

}  // namespace

std::vector<TextRun> Text::ParseRuns(std::string_view s) {
    std::vector<TextRunView> views;
    ParseRuns(s, views);
    std::vector<TextRun> runs;
    runs.reserve(views.size());
    for (const TextRunView& v : views)
        runs.push_back(TextRun{std::string(v.text), v.spriteIndex, v.voffsetEm});
    return runs;
}

// Reading "Hi <sprite=2>!" stops at i = 3, flushes "Hi ", adds sprite 2 and restarts after the
// tag, which leaves "!" for the last flush.
void Text::ParseRuns(std::string_view s, std::vector<TextRunView>& runs) {
    runs.clear();
    float voffset = 0;
    // The run being read is s[start, i): a known tag ends it, anything else is its characters.
    std::size_t start = 0;
    std::size_t i = 0;
    auto flush = [&] {
        // Skips empty runs, such as between two adjacent tags. It must run before voffset changes,
        // because it stamps the pending characters with the offset in force.
        if (i > start) runs.push_back(TextRunView{s.substr(start, i - start), -1, voffset});
    };
    while (i < s.size()) {
        if (s[i] == '<') {
            const std::size_t close = s.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = Trim(s.substr(i + 1, close - i - 1));
                std::optional<float> value;
                bool known = false;
                if (tag == "/voffset") {
                    flush();
                    voffset = 0;
                    known = true;
                } else if (tag.starts_with("voffset=") && (value = ParseNumber(tag.substr(8)))) {
                    flush();
                    voffset = *value;
                    known = true;
                } else if (tag.starts_with("sprite")) {
                    std::string_view rest = Trim(tag.substr(6));
                    if (rest.starts_with("index")) rest = Trim(rest.substr(5));
                    if (rest.starts_with("=")) {
                        int index = 0;
                        rest = Trim(rest.substr(1));
                        auto [p, ec] =
                            std::from_chars(rest.data(), rest.data() + rest.size(), index);
                        // The digits must fill the whole remainder and be non-negative: "2x", "-1"
                        // and an overflowing number leave the tag as text.
                        if (ec == std::errc() && p == rest.data() + rest.size() && index >= 0) {
                            flush();
                            runs.push_back(TextRunView{{}, index, voffset});
                            known = true;
                        }
                    }
                }
                if (known) {
                    i = start = close + 1;
                    continue;
                }
            }
        }
        // Steps over one character, not the whole unknown tag, so a real tag behind a stray '<' is
        // still found: in "a < b <sprite=1>" the second '<' matches.
        ++i;
    }
    flush();
}

void Text::Runs(std::vector<TextRunView>& out) const {
    if (richText) {
        ParseRuns(text, out);
        return;
    }
    out.clear();
    if (!text.empty()) out.push_back(TextRunView{text, -1, 0});
}

std::vector<TextRun> Text::Runs() const {
    if (!richText)
        return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{TextRun{text, -1, 0}};
    return ParseRuns(text);
}

std::string Text::PlainText() const {
    std::string out;
    for (const TextRun& r : Runs()) out += r.text;
    return out;
}

}  // namespace platform
