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
    std::vector<TextRun> runs;
    float voffset = 0;
    std::string current;
    auto flush = [&] {
        if (!current.empty()) runs.push_back(TextRun{std::move(current), -1, voffset});
        current.clear();
    };
    std::size_t i = 0;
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
                        if (ec == std::errc() && p == rest.data() + rest.size() && index >= 0) {
                            flush();
                            runs.push_back(TextRun{"", index, voffset});
                            known = true;
                        }
                    }
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        current += s[i++];
    }
    flush();
    return runs;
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
