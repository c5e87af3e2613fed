/*
 * Tests how audio clips come into being: decoded from WAVE data, generated as tone, noise or
 * silence, or created from given samples. The WAVE files are assembled in memory by Wav from a
 * WavShape and raw data bytes, so a test can bend one header field or cut the file at a chosen
 * byte and leave the rest intact. Loads that fail must give a null pointer plus a warning in the
 * fixture's log, and that log is where the tests look for the reason.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "support/EngineFixture.h"

using namespace platform;
using testing::FloatNear;
using testing::Pointwise;

namespace {

using Bytes = std::vector<std::uint8_t>;

// WAVE fields are little-endian, so the low byte goes first whatever the byte order of the host.
void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
// Copies exactly four characters without a terminator, so shorter names need their trailing space,
// as in "fmt ".
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The defaults describe a valid 16-bit mono PCM file, and a test names only the fields it changes.
// Designated initialisers must follow the order of declaration, so reordering these fields breaks
// the callers.
struct WavShape {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    // Added to the correct block size, so any value but 0 makes the header contradict itself.
    int blockAlignDelta = 0;
    bool extensible = false;
    bool oddChunkFirst = false;  // a 3-byte chunk (padded to 4) before "fmt "
};

// A whole WAVE file around the given data bytes, written field by field from the file layout.
Bytes Wav(const WavShape& w, const Bytes& data) {
    Bytes b;
    PutTag(b, "RIFF");
    Put32(b, 0);  // patched below
    PutTag(b, "WAVE");
    if (w.oddChunkFirst) {
        PutTag(b, "LIST");
        Put32(b, 3);
        // The size field says 3 but four bytes follow. A reader that does not round up to an even
        // length would look for the next chunk one byte too early.
        b.insert(b.end(), {'a', 'b', 'c', 0});
    }
    PutTag(b, "fmt ");
    // The extended format chunk is the basic 16 bytes, a 2-byte length and the 22 bytes that this
    // length announces.
    Put32(b, w.extensible ? 40 : 16);
    Put16(b, w.extensible ? 0xFFFE : w.format);
    Put16(b, w.channels);
    Put32(b, w.rate);
    // Bytes per frame over the channels together: 24-bit stereo gives 2 * 24 / 8 = 6.
    const std::uint16_t align =
        static_cast<std::uint16_t>(w.channels * w.bits / 8 + w.blockAlignDelta);
    Put32(b, w.rate * align);
    Put16(b, align);
    Put16(b, w.bits);
    if (w.extensible) {
        Put16(b, 22);
        Put16(b, w.bits);
        Put32(b, w.channels == 2 ? 3 : 4);
        Put16(b, w.format);  // sub-format GUID starts with the format tag
        const std::uint8_t rest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                       0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        b.insert(b.end(), rest, rest + 14);
    }
    PutTag(b, "data");
    Put32(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    // The RIFF size leaves out the tag and the size field itself, 8 bytes in all, and is known
    // only once the data has been added.
    const std::uint32_t riff = static_cast<std::uint32_t>(b.size() - 8);
    std::memcpy(&b[4], &riff, 4);
    return b;
}

Bytes Floats(std::initializer_list<float> fs) {
    Bytes b;
    for (float f : fs) {
        std::uint32_t u;
        // Copies the bit pattern of the float; a cast would convert the value instead.
        std::memcpy(&u, &f, 4);
        Put32(b, u);
    }
    return b;
}

class WavLoading : public testing_support::EngineFixture {};

struct GoodCase {
    const char* name;
    WavShape shape;
    Bytes data;
    int channels;
    // Interleaved by channel, so a stereo case lists left and right of the first frame before the
    // second frame.
    std::vector<float> samples;
};

// Integer samples are divided by the size of the negative range. For 8 bits that is (192 - 128) /
// 128 = 0.5, for 16 bits 0x8000 becomes -1, and for 24 bits 0xFFFFFF is -1 / 8388608, which comes
// out right only if the top bit is extended as a sign.
TEST_F(WavLoading, DecodesEverySupportedSampleFormat) {
    const GoodCase cases[] = {
        {"8-bit mono is unsigned around 128",
         {.bits = 8},
         {0, 128, 255},
         1,
         {-1.f, 0.f, 127.f / 128.f}},
        {"16-bit mono is signed little-endian",
         {.bits = 16},
         {0x00, 0x80, 0xFF, 0x7F, 0x00, 0x40},
         1,
         {-1.f, 32767.f / 32768.f, 0.5f}},
        {"24-bit stereo keeps its sign",
         {.channels = 2, .bits = 24},
         {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00},
         2,
         {0.5f, -0.5f, -1.f / 8388608.f, 1.f / 8388608.f}},
        {"float32 stereo is taken as it is",
         {.format = 3, .channels = 2, .bits = 32},
         Floats({0.25f, -0.75f, 1.f, 0.f}),
         2,
         {0.25f, -0.75f, 1.f, 0.f}},
        {"extensible 16-bit mono", {.bits = 16, .extensible = true}, {0x00, 0xC0}, 1, {-0.5f}},
        {"extensible float32 stereo",
         {.format = 3, .channels = 2, .bits = 32, .extensible = true},
         Floats({0.125f, -0.125f}),
         2,
         {0.125f, -0.125f}},
        {"a padded odd-sized chunk before the format is skipped",
         {.bits = 8, .oddChunkFirst = true},
         {192},
         1,
         {0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = Wav(c.shape, c.data);
        auto clip = AudioClip::LoadWavFromMemory(file, "clip");
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), 8000);
        // Samples counts frames, not single values, so the expected list is divided by the
        // channels.
        EXPECT_EQ(clip->Samples(), static_cast<int>(c.samples.size()) / c.channels);
        EXPECT_FLOAT_EQ(clip->Length(), clip->Samples() / 8000.f);
        EXPECT_THAT(std::vector<float>(clip->Data().begin(), clip->Data().end()),
                    Pointwise(FloatNear(1e-7f), c.samples));
    }
    EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
}

struct BadCase {
    const char* name;
    Bytes file;
    // Only a part of the message, so the rest of its wording may change freely.
    const char* warning;
};

TEST_F(WavLoading, RefusesUnsupportedAndDamagedFilesWithAWarning) {
    const Bytes pcm16 = {0, 0, 0, 0};
    Bytes noData = Wav({}, pcm16);
    // Four bytes of samples plus the 8-byte chunk header.
    noData.resize(noData.size() - 12);  // drop the data chunk and its header
    Bytes shortFmt = Wav({}, pcm16);
    // Keeps the 12-byte file header, the 8-byte chunk header and 10 of the 16 format bytes, so the
    // chunk promises more than is there.
    shortFmt.resize(12 + 8 + 10);
    Bytes hugeFmt = Wav({}, pcm16);
    // The size of the format chunk lies at offsets 16 to 19, low byte first, and becomes
    // 0x7FFFFFFF. Adding that to a position must not lead the reader outside the buffer.
    hugeFmt[16] = 0xFF, hugeFmt[17] = 0xFF, hugeFmt[18] = 0xFF, hugeFmt[19] = 0x7F;
    Bytes notWave = Wav({}, pcm16);
    std::memcpy(&notWave[8], "AVI ", 4);
    const BadCase cases[] = {
        {"an empty file", {}, "not a RIFF/WAVE file"},
        {"a bare RIFF tag", {'R', 'I', 'F', 'F'}, "not a RIFF/WAVE file"},
        {"another RIFF type", notWave, "not a RIFF/WAVE file"},
        {"no data chunk", noData, "no data chunk"},
        {"a cut format chunk", shortFmt, "damaged format chunk"},
        {"a format chunk longer than the file", hugeFmt, "damaged format chunk"},
        {"three channels", Wav({.channels = 3}, Bytes(6)), "3 channels"},
        {"no channels", Wav({.channels = 0}, Bytes(2)), "0 channels"},
        {"32-bit integer PCM", Wav({.bits = 32}, Bytes(4)), "only PCM 8/16/24-bit and float32"},
        {"12-bit PCM", Wav({.bits = 12}, Bytes(4)), "only PCM 8/16/24-bit and float32"},
        {"ADPCM", Wav({.format = 2, .bits = 4}, Bytes(4)), "only PCM 8/16/24-bit and float32"},
        {"64-bit float", Wav({.format = 3, .bits = 64}, Bytes(8)),
         "only PCM 8/16/24-bit and float32"},
        {"a block size that disagrees with the format", Wav({.blockAlignDelta = 2}, Bytes(8)),
         "inconsistent block size"},
        {"a zero sample rate", Wav({.rate = 0}, pcm16), "sample rate 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a warning left by an earlier case could satisfy the checks of the present
        // one.
        log_->Clear();
        EXPECT_EQ(AudioClip::LoadWavFromMemory(c.file, "bad"), nullptr);
        EXPECT_TRUE(log_->Contains(LogLevel::Warning, c.warning));
        EXPECT_TRUE(log_->Contains(LogLevel::Warning, "AudioClip 'bad'"));
    }
}

// A stereo 16-bit frame takes 4 bytes, so 7 bytes hold one whole frame, and the 3 left over are
// dropped rather than read as half a frame.
TEST_F(WavLoading, ACutDataChunkKeepsItsWholeFramesWithAWarning) {
    Bytes file = Wav({.channels = 2, .bits = 16}, {0x00, 0x40, 0x00, 0xC0, 0x00, 0x20, 0x00});
    auto clip = AudioClip::LoadWavFromMemory(file, "cut");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 1);
    EXPECT_THAT(std::vector<float>(clip->Data().begin(), clip->Data().end()),
                Pointwise(FloatNear(1e-7f), std::vector<float>{0.5f, -0.5f}));
    // The chunk claims more than the file holds.
    file[file.size() - 11] = 0x40;
    // The low byte of the data size lies 11 from the end, before its three upper bytes and the 7
    // data bytes. The chunk now claims 64 bytes, yet the same single frame must come out.
    clip = AudioClip::LoadWavFromMemory(file, "cut");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 1);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "cut short"));
}

TEST_F(WavLoading, EveryPrefixOfAGoodFileLoadsOrIsRefusedWithoutHarm) {
    // 60 bytes at 6 per stereo 24-bit frame make 10 frames, the upper bound for a prefix.
    const Bytes good = Wav({.channels = 2, .bits = 24, .extensible = true}, Bytes(60, 0x11));
    for (std::size_t n = 0; n <= good.size(); ++n) {
        // Copied into a vector of exactly n bytes, so a read past the cut leaves the buffer, where
        // a memory checker can notice it.
        const Bytes prefix(good.begin(), good.begin() + n);
        auto clip = AudioClip::LoadWavFromMemory(prefix, "prefix");
        if (clip) {
            EXPECT_EQ(clip->Data().size(), static_cast<std::size_t>(clip->Samples()) * 2);
            EXPECT_LE(clip->Samples(), 10);
        }
    }
    EXPECT_NE(AudioClip::LoadWavFromMemory(good, "whole"), nullptr);
}

TEST_F(WavLoading, LoadsFromAFileNamedAfterIt) {
    const auto path = dir_ / "step_01.wav";
    const Bytes file = Wav({.bits = 8}, {128, 192});
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), file.size());
    auto clip = AudioClip::LoadWav(path.string());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "step_01");
    EXPECT_EQ(clip->Samples(), 2);

    EXPECT_EQ(AudioClip::LoadWav((dir_ / "missing.wav").string()), nullptr);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "cannot open"));
}

class GeneratedClips : public testing_support::EngineFixture {};

TEST_F(GeneratedClips, ToneIsASineAtTheGivenPitchAndAmplitude) {
    // 250 Hz at 1000 Hz: a quarter period per frame, so 0, +a, 0, -a, ...
    auto tone = AudioClip::Tone("tone", 250, 0.5f, 0.5f, 0.f, 1000);
    ASSERT_NE(tone, nullptr);
    // Half a second at 1000 frames per second.
    EXPECT_EQ(tone->Samples(), 500);
    EXPECT_EQ(tone->Channels(), 1);
    const auto d = tone->Data();
    EXPECT_NEAR(d[0], 0.f, 1e-6f);
    EXPECT_NEAR(d[1], 0.5f, 1e-6f);
    EXPECT_NEAR(d[2], 0.f, 1e-6f);
    EXPECT_NEAR(d[3], -0.5f, 1e-6f);

    auto faded = AudioClip::Tone("faded", 250, 0.5f, 0.5f, 0.1f, 1000);
    // A 100-frame fade: frame 1 at 1/100 of the amplitude, frame 101 at full.
    EXPECT_NEAR(faded->Data()[1], 0.005f, 1e-6f);
    EXPECT_NEAR(faded->Data()[101], 0.5f, 1e-6f);
    // The fade-out mirrors the fade-in. Frame 497 is two before the last, 499, so its gain is
    // 2/100, and like frame 1 it falls on a positive peak.
    EXPECT_NEAR(faded->Data()[497], 0.005f * 2, 1e-6f);
}

// Equal seeds must give equal samples and a different seed must not; the clip name has no part in
// it.
TEST_F(GeneratedClips, NoiseIsReproducibleFromItsSeedAndStaysInRange) {
    auto a = AudioClip::Noise("a", 0.1f, 0.3f, 42, 8000);
    auto b = AudioClip::Noise("b", 0.1f, 0.3f, 42, 8000);
    auto c = AudioClip::Noise("c", 0.1f, 0.3f, 43, 8000);
    ASSERT_EQ(a->Samples(), 800);
    EXPECT_TRUE(std::equal(a->Data().begin(), a->Data().end(), b->Data().begin()));
    EXPECT_FALSE(std::equal(a->Data().begin(), a->Data().end(), c->Data().begin()));
    // Starts beyond the opposite ends of the range, so the first sample replaces both values.
    float lo = 1, hi = -1;
    for (float v : a->Data()) lo = std::min(lo, v), hi = std::max(hi, v);
    EXPECT_GE(lo, -0.3f);
    EXPECT_LE(hi, 0.3f);
    EXPECT_LT(lo, -0.2f);  // it does spread over the range
    EXPECT_GT(hi, 0.2f);
}

TEST_F(GeneratedClips, SilenceAndCreateShapeTheirData) {
    auto s = AudioClip::Silence("quiet", 0.5f, 2, 1000);
    EXPECT_EQ(s->Samples(), 500);
    EXPECT_EQ(s->Data().size(), 1000u);
    EXPECT_TRUE(std::all_of(s->Data().begin(), s->Data().end(), [](float v) { return v == 0; }));

    auto odd = AudioClip::Create("odd", 2, 1000, {0.1f, 0.2f, 0.3f});
    EXPECT_EQ(odd->Samples(), 1);  // the half frame is dropped
    EXPECT_EQ(AudioClip::Create("surround", 6, 1000, {}), nullptr);
    EXPECT_EQ(AudioClip::Create("norate", 1, 0, {}), nullptr);
    // One warning each for the 6 channels and the zero rate. The dropped half frame above is
    // accepted without one.
    EXPECT_EQ(log_->Count(LogLevel::Warning), 2);
}

TEST_F(GeneratedClips, RegisteredClipsAreFoundByName) {
    // No key is passed, so the clip's own name is what the lookup below has to match.
    AudioClip::Register(engine().GetAssets(), AudioClip::Tone("beep", 440, 0.1f));
    auto found = Assets::Current().Get<AudioClip>("beep");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Name(), "beep");
}

}  // namespace
