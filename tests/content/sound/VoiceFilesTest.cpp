/*
 * Checks decoded Ogg Vorbis speech against WAV masters of the same names, and checks that broken
 * bytes are refused. A list of names built from the game's constants drives one test per name,
 * which loads both clips, compares their format and length, then their samples, then the loudness
 * of short windows. The length check has to stop the test on failure, since the later loops index
 * both clips by the master's size. A separate test hands damaged copies straight to the decoder
 * and expects null plus a warning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/assets/AssetFiles.h"
#include "content/sound/SoundNames.h"
#include "content/sound/VoiceLines.h"
#include "content/sound/VorbisClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace {

using platform::AudioClip;
namespace names = content::sound::names;

// Every voice file the game loads.
std::vector<std::string> VoiceNames() {
    std::vector<std::string> out;
    // Takes count from 1 after an underscore, while tutorial steps below count from 0 and follow
    // their prefix directly.
    for (const char* call : {names::kKillRampage, names::kKillDouble, names::kKillTriple,
                             names::kKillGodlike, names::kKillUnstopable})
        for (int n = 1; n <= content::sound::kVoiceTakes; ++n)
            out.push_back(std::string(call) + "_" + std::to_string(n));
    for (int step = 0; step < names::kTutorialSteps; ++step)
        out.push_back(names::kTutorialVoice + std::to_string(step));
    return out;
}

// Loudness in decibels of each 20 ms window of a mono clip.
std::vector<double> Envelope(const AudioClip& clip) {
    const std::size_t window = std::size_t(clip.Frequency()) / 50;
    std::vector<double> out;
    const auto d = clip.Data();
    for (std::size_t at = 0; at + window <= d.size(); at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i) sum += double(d[i]) * d[i];
        // The 1e-10 keeps the logarithm finite: a silent window reads -100 dB instead of minus
        // infinity.
        out.push_back(10 * std::log10(sum / double(window) + 1e-10));
    }
    return out;
}

class VoiceFiles : public ::testing::TestWithParam<std::string> {};

// The Ogg file against its WAV master: as long to the sample, the same rate, and heard alike:
// its waveform follows the master's (Vorbis keeps the phase) and every window of the speech
// (within 20 dB of its loudest) is as loud within 2 dB.
TEST_P(VoiceFiles, DecodeToTheLengthAndSoundOfTheirMaster) {
    const std::string name = GetParam();
    platform::LogCapture log;
    const auto master = AudioClip::LoadWav(content::AssetFile("voice/" + name + ".wav"), name);
    const auto voice = content::sound::LoadVoiceLine(name);
    ASSERT_NE(master, nullptr);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
    EXPECT_EQ(voice->Channels(), 1);
    EXPECT_EQ(voice->Frequency(), master->Frequency());
    ASSERT_EQ(voice->Samples(), master->Samples());

    double signal = 0, noise = 0;
    for (int i = 0; i < master->Samples(); ++i) {
        const double m = master->Data()[std::size_t(i)], v = voice->Data()[std::size_t(i)];
        signal += m * m;
        noise += (m - v) * (m - v);
    }
    // Above 12 dB the squared error is less than about a sixteenth of the master's energy, since
    // 10^1.2 is 15.8.
    const double snr = 10 * std::log10(signal / noise);
    EXPECT_GT(snr, 12.0) << name;

    const auto a = Envelope(*master), b = Envelope(*voice);
    // Quieter windows are skipped because a tiny absolute error there already amounts to many
    // decibels.
    const double loud = *std::max_element(a.begin(), a.end()) - 20;
    for (std::size_t w = 0; w < a.size(); ++w)
        if (a[w] > loud) {
            EXPECT_NEAR(b[w], a[w], 2.0) << name << " at " << w * 20 << " ms";
        }
    RecordProperty("snr_db", std::to_string(snr));
}

// The voice name becomes the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(All, VoiceFiles, ::testing::ValuesIn(VoiceNames()),
                         [](const auto& info) { return info.param; });

TEST(VoiceFilesDamaged, AreRefusedWithAWarning) {
    std::ifstream in(content::AssetFile("voice/kill_double_1.ogg"), std::ios::binary);
    const std::vector<std::uint8_t> good((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    // Stops here if the file did not open, as the 60-byte slice below needs that many bytes.
    ASSERT_GT(good.size(), 1000u);
    std::vector<std::uint8_t> notOgg = good, cut(good.begin(), good.begin() + 60);
    notOgg[0] = 'X';
    for (const auto& bytes : {notOgg, cut, std::vector<std::uint8_t>{}}) {
        platform::LogCapture log;
        EXPECT_EQ(content::sound::DecodeVorbis(bytes, "bad", "a bad copy"), nullptr);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "a bad copy is not an Ogg Vorbis"));
    }
}

}  // namespace
