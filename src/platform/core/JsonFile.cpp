/*
 * Reads and writes JSON within a size and a nesting limit, leaving the file work to AtomicFile.
 * Text goes through Parse, which runs Precheck over it before building a tree; Read and Load both
 * rely on this. Reasons travel as strings, and an empty one means success.
 */
#include "platform/core/JsonFile.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::json;

// Walks the text once without building anything, stopping at the first container nested too
// deep or the first syntax error; the tree is built only for text that passed.
class Precheck : public nlohmann::json_sax<Json> {
  public:
    explicit Precheck(int maxDepth) : maxDepth_(maxDepth) {}
    const std::string& Error() const { return error_; }

    // Scalars and keys add no nesting, so they just let the walk go on; only the start and end of
    // containers move depth_.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        // The rfind from position 0 is a test for the prefix, so a message without the tag stays
        // whole; close + 2 also drops the bracket and the space after it.
        std::string what = e.what();
        // "[json.exception.parse_error.101] parse error at line 1, ..." without the tag.
        if (auto close = what.find("] "); what.rfind("[json.", 0) == 0 && close != what.npos)
            what.erase(0, close + 2);
        error_ = "not valid JSON (" + what + ")";
        return false;
    }

  private:
    bool Enter() {
        // Counts the container being opened. With maxDepth_ 2, [[1]] reaches depth 2 and passes,
        // while [[[1]]] reaches 3 at its third bracket; returning false makes the parser stop
        // there.
        if (++depth_ <= maxDepth_) return true;
        error_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }
    bool Leave() {
        --depth_;
        return true;
    }

    int maxDepth_;
    int depth_ = 0;
    std::string error_;
};

}  // namespace

std::string JsonFile::Parse(std::string_view text, const JsonLimits& limits, Json& out) {
    if (text.empty()) return "empty file";
    if (text.size() > limits.maxBytes)
        return "larger than " + std::to_string(limits.maxBytes) + " bytes";
    Precheck check(limits.maxDepth);
    if (!Json::sax_parse(text, &check) || !check.Error().empty())
        return check.Error().empty() ? "not valid JSON" : check.Error();
    // A second pass over the same text, now building the tree. With exceptions off, a failure
    // comes back as a discarded value, and out is assigned only after that has been ruled out.
    Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return "not valid JSON";
    out = std::move(parsed);
    return {};
}

JsonFileResult JsonFile::Read(const std::string& path, Json& out, const JsonLimits& limits) {
    JsonFileResult result;
    FileRead file = AtomicFile::ReadRegular(path, limits.maxBytes);
    switch (file.status) {
        case ReadStatus::Missing:
            result.status = JsonFileStatus::Missing;
            return result;
        case ReadStatus::Unreadable:
            result.status = JsonFileStatus::Unreadable;
            result.reason = file.reason;
            return result;
        // Too large counts as Damaged, not Unreadable, the same status that Parse failing gives
        // below.
        case ReadStatus::TooLarge:
            result.status = JsonFileStatus::Damaged;
            result.reason = file.reason;
            return result;
        case ReadStatus::Read:
            break;
    }
    result.reason = Parse(file.text, limits, out);
    result.status = result.reason.empty() ? JsonFileStatus::Loaded : JsonFileStatus::Damaged;
    return result;
}

LoadSource JsonFile::Load(const std::string& path, const std::string& what,
                          const JsonLimits& limits, bool tidy, const Check& check,
                          const Accept& accept) {
    // Shared by both callbacks: the first fills it, the second hands it on without looking at its
    // own text. It therefore relies on the accepted text being the one parsed last, and on both
    // callbacks running before Load returns.
    Json parsed;
    LoadOptions options;
    options.maxBytes = limits.maxBytes;
    options.tidy = tidy;
    return AtomicFile::Load(
        path, what,
        [&](const std::string& text) {
            std::string why = Parse(text, limits, parsed);
            return why.empty() ? check(parsed) : why;
        },
        [&](const std::string&) { accept(parsed); }, options);
}

WriteOutcome JsonFile::Write(const std::string& path, const Json& document,
                             const JsonLimits& limits, const WriteFaultHook& hook) {
    // Characters outside ASCII stay as UTF-8 instead of being escaped. The replace handler is
    // needed because the default one throws on invalid UTF-8.
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // The final newline counts too: with maxBytes 100, a dump of 99 bytes is written and one of
    // 100 is refused.
    if (text.size() > limits.maxBytes) {
        WriteOutcome out;
        out.result = WriteResult::Failed;
        out.error = "larger than " + std::to_string(limits.maxBytes) +
                    " bytes, which no later run would read";
        return out;
    }
    return AtomicFile::Write(path, text, hook);
}

}  // namespace platform
