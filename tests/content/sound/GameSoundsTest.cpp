/*
 * Checks the game's sounds at three depths: the catalogue and its clips as data, single voice
 * files as raw bytes, and cues played and mixed in a running engine. The data tests share one set
 * of assets, registered once with a log capture already listening, so they can also ask what
 * registration warned about. The engine tests register the sounds anew in their own engine and
 * play them through a SoundCuePlayer. One list of cue names drives both the catalogue check and
 * the playing check, so a new cue has to be added there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "content/assets/AssetFiles.h"
#include "content/demo/DemoScenes.h"
#include "content/sound/GameSounds.h"
#include "content/sound/SoundLevels.h"
#include "content/sound/SoundNames.h"
#include "content/sound/SoundRecipes.h"
#include "content/sound/VoiceLines.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundCueCatalogue.h"
#include "platform/audio/SoundCuePlayer.h"
#include "platform/core/Assets.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

using namespace platform;
namespace names = content::sound::names;
using content::sound::Measure;

namespace {

// The game's sounds are made once for the whole suite: every test reads the same assets.
class GameSounds : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The capture has to exist before the sounds are registered: the voice line test looks in
        // it for warnings given during registration.
        log_ = new LogCapture();
        assets_ = new Assets();
        content::RegisterGameSounds(*assets_);
    }
    static void TearDownTestSuite() {
        delete assets_;
        delete log_;
    }
    static const SoundCueCatalogue& Catalogue() {
        return *assets_->Get<SoundCueCatalogue>(names::kCatalogue);
    }
    // Every clip the sounds put in the assets.
    static std::vector<std::shared_ptr<AudioClip>> Clips() {
        std::vector<std::shared_ptr<AudioClip>> out;
        for (const std::string& n : assets_->Names<AudioClip>())
            out.push_back(assets_->Get<AudioClip>(n));
        return out;
    }
    // Builds the clip names of the looping sounds from the recipes, numbering from 1: a looping
    // recipe with clips = 2 adds name_1 and name_2. The chase music is put in by hand. A new
    // looping recipe is thus covered by the seam test without a change here.
    static std::set<std::string> LoopNames() {
        std::set<std::string> loops{names::kChaseMusic};
        for (const auto& r : content::sound::GameSoundRecipes())
            if (r.loop)
                for (int v = 1; v <= r.clips; ++v)
                    loops.insert(std::string(r.name) + "_" + std::to_string(v));
        return loops;
    }

    static inline LogCapture* log_ = nullptr;
    static inline Assets* assets_ = nullptr;
};

// Every name the sound front and the other parts of the game play.
const char* const kGameNames[] = {
    names::kTap,          names::kError,          names::kNextbotKill,  names::kDeath,
    names::kTeleportIn,   names::kKillRampage,    names::kKillDouble,   names::kKillTriple,
    names::kKillGodlike,  names::kKillUnstopable, names::kFirePistol,   names::kFireRifle,
    names::kFireShotgun,  names::kFireRocket,     names::kFireTool,     names::kShipFire,
    names::kFireEmpty,    names::kReload,         names::kReloadEmpty,  names::kReloadOpen,
    names::kReloadInsert, names::kReloadClose,    names::kHolster,      names::kUnholster,
    names::kBoltAction,   names::kMeleeKnife,     names::kGrenadeThrow, names::kLaserToggle,
    names::kExplosion,    names::kFootstepWalk,   names::kFootstepRun,  names::kJetpack,
    names::kSpawnPlace,   names::kDragLoop,       names::kBeamLoop,     names::kNextbotChase,
    names::kHuntChase,    names::kNpcAttack,      names::kAllyAttack,   names::kPickup,
    names::kTutorialStep,
};

TEST_F(GameSounds, EveryNameTheGamePlaysHasSeveralPlayableVariations) {
    // The names the sound front is called with, letter for letter.
    for (const char* spelled :
         {"tap", "error", "nextbot_kill", "death-sound", "Teleport_In", "kill_rampage",
          "kill_double", "kill_triple", "kill_godlike", "kill_unstopable"})
        EXPECT_NE(Catalogue().Find(spelled), nullptr) << spelled;

    for (const char* name : kGameNames) {
        SCOPED_TRACE(name);
        const SoundCue* cue = Catalogue().Find(name);
        ASSERT_NE(cue, nullptr);
        ASSERT_GE(cue->variations.size(), 2u);
        // Two variations count as alike when clip and pitch both match, so one clip at two pitches
        // is two variations, while a difference in volume alone is not enough.
        std::set<std::pair<const AudioClip*, float>> distinct;
        for (const SoundCueVariation& v : cue->variations) {
            ASSERT_NE(v.clip, nullptr);
            EXPECT_GT(v.volume, 0.f);
            EXPECT_LE(v.volume, 1.f);
            EXPECT_GT(v.pitch, 0.5f);
            EXPECT_LT(v.pitch, 1.5f);
            distinct.insert({v.clip.get(), v.pitch});
            // Compares pointers, so the cue must share the very clip held in the assets, not an
            // equal copy.
            EXPECT_EQ(assets_->Get<AudioClip>(v.clip->Name()), v.clip) << "registered by name";
        }
        EXPECT_EQ(distinct.size(), cue->variations.size()) << "no two variations alike";
    }
    // Every listed name was found above, so equal sizes mean the catalogue holds no cue missing
    // from the list. A name listed twice would also fail here.
    EXPECT_EQ(Catalogue().Size(), std::size(kGameNames));

    ASSERT_NE(assets_->Get<AudioClip>(names::kChaseMusic), nullptr);
    ASSERT_NE(assets_->Get<AudioClip>(names::kPickupClip), nullptr);

    // Registering again keeps what is there rather than making everything anew.
    const auto before = assets_->Get<SoundCueCatalogue>(names::kCatalogue);
    content::RegisterGameSounds(*assets_);
    // Holding the first catalogue in before keeps it alive, so a newly made one could not take its
    // address and pass for it.
    EXPECT_EQ(assets_->Get<SoundCueCatalogue>(names::kCatalogue), before);
}

// Each clip's measurements go into the trace, so a failure names the clip and shows its levels.
// The limits are linear amplitudes: a peak of 0.95 is about -0.45 dBFS, and an RMS of 0.03 about
// -30.5 dBFS.
TEST_F(GameSounds, EveryClipIsAudibleUnclippedAndCentred) {
    const auto clips = Clips();
    ASSERT_GT(clips.size(), 80u);
    for (const auto& clip : clips) {
        SCOPED_TRACE(content::sound::Describe(clip->Name(), Measure(clip.get())));
        const auto l = Measure(clip.get());
        EXPECT_GT(l.seconds, 0.04f);
        EXPECT_LT(l.seconds, 12.f);
        EXPECT_LT(l.peak, 0.95f) << "headroom below full scale";
        EXPECT_EQ(l.clipped, 0);
        EXPECT_GT(l.loudRms, 0.03f) << "audible at its loudest (above -30 dBFS)";
        EXPECT_LT(std::abs(l.dc), 0.005f) << "no offset";
        EXPECT_TRUE(std::all_of(clip->Data().begin(), clip->Data().end(),
                                [](float v) { return std::isfinite(v); }));
    }
}

TEST_F(GameSounds, LoopsJoinTheirEndToTheirStartWithoutAJump) {
    const auto music = assets_->Get<AudioClip>(names::kChaseMusic);
    EXPECT_GE(music->Length(), 6.f);
    EXPECT_LE(music->Length(), 12.f);
    for (const std::string& name : LoopNames()) {
        SCOPED_TRACE(name);
        auto clip = assets_->Get<AudioClip>(name);
        ASSERT_NE(clip, nullptr);
        const auto l = Measure(clip.get());
        // The seam is no bigger a step than ninety-nine of a hundred steps inside the loop.
        EXPECT_LE(l.joinStep, l.typicalStep) << content::sound::Describe(name, l);
    }
    // Sounds that run on without a break: no drop-out anywhere, the same level on both sides
    // of the seam (the music may start its bar louder than the last bar ends, not go silent).
    for (const char* name :
         {names::kChaseMusic, "jetpack_loop_1", "jetpack_loop_2", "drag_loop_1", "drag_loop_2",
          "beam_loop_1", "beam_loop_2", "nextbot_chase_1", "nextbot_chase_2", "nextbot_chase_3"}) {
        const auto l = Measure(assets_->Get<AudioClip>(name).get());
        SCOPED_TRACE(content::sound::Describe(name, l));
        // 20 * log10(0.018) is about -34.9, which is the -35 dBFS of the message.
        EXPECT_GT(l.quietRms, 0.018f) << "no 50 ms quieter than -35 dBFS";
        // The std::string makes this a comparison of text; two const char* would be compared by
        // address.
        if (name != std::string(names::kChaseMusic)) {
            // A difference in decibels is a ratio of levels, so quiet and loud loops are held to
            // the same limit: 3 dB is a factor of about 1.41 in amplitude.
            EXPECT_LT(
                std::abs(content::sound::Decibels(l.headRms) - content::sound::Decibels(l.tailRms)),
                3.f);
        }
    }
    // The check itself tells a loop that jumps: a tone cut in the middle of a cycle.
    auto cut = AudioClip::Tone("cut", 441, 1.025f, 0.5f);
    // Without this counterexample, a join step that always measured zero would let every loop
    // above pass.
    const auto l = Measure(cut.get());
    EXPECT_GT(l.joinStep, l.typicalStep);
}

TEST_F(GameSounds, TheInstructorSpeaksEveryTutorialStep) {
    // Steps are numbered from 0, unlike the clip variations, so the last voice name ends in
    // kTutorialSteps - 1.
    for (int step = 0; step < names::kTutorialSteps; ++step) {
        auto line = assets_->Get<AudioClip>(names::kTutorialVoice + std::to_string(step));
        ASSERT_NE(line, nullptr) << step;
        // A fallback would be found under the same name, so a non-null clip proves little; the
        // sample rate is what tells a voice file from it.
        EXPECT_EQ(line->Frequency(), 22050) << "a voice file, not the fallback chime";
        EXPECT_GT(line->Length(), 0.5f);
        EXPECT_LT(line->Length(), 4.f);
    }
}

TEST_F(GameSounds, KillCallsAreTheRecordedVoiceLines) {
    for (const char* name : {names::kKillRampage, names::kKillDouble, names::kKillTriple,
                             names::kKillGodlike, names::kKillUnstopable}) {
        SCOPED_TRACE(name);
        const SoundCue* cue = Catalogue().Find(name);
        ASSERT_NE(cue, nullptr);
        // Collected by clip pointer, so a recording used at several pitches counts once. The exact
        // count below then shows that each take was loaded, however many variations the cue has.
        std::set<const AudioClip*> takes;
        for (const auto& v : cue->variations) {
            EXPECT_EQ(v.clip->Frequency(), 22050) << "a voice file, not the fallback fanfare";
            EXPECT_EQ(v.clip->Channels(), 1);
            EXPECT_GT(v.clip->Length(), 0.5f);
            EXPECT_LT(v.clip->Length(), 2.f);
            takes.insert(v.clip.get());
        }
        EXPECT_EQ(takes.size(), static_cast<std::size_t>(content::sound::kVoiceTakes));
    }
    // These look at the capture opened before registration, so a take that was skipped while the
    // assets were filled shows up here.
    EXPECT_FALSE(log_->Contains(LogLevel::Warning, "GameSounds: no voice recording"));
    EXPECT_FALSE(log_->Contains(LogLevel::Warning, "AudioClip '"));
}

TEST_F(GameSounds, AVoiceLineWithoutFilesIsSkippedWithAWarning) {
    LogCapture log;
    // A missing recording is no hard failure: the caller gets an empty list, and the warnings name
    // the first take looked for, which is number 1.
    EXPECT_TRUE(content::sound::LoadVoiceTakes("kill_nobody").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "kill_nobody_1"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot open"));
}

TEST_F(GameSounds, DamagedCopiesOfAVoiceFileAreRefused) {
    std::ifstream in(content::AssetFile("voice/kill_double_1.wav"), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    const std::vector<std::uint8_t> good((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    // A file that did not open gives an empty vector and stops the test here. The size also covers
    // the edits below, which touch bytes 0 to 27, and the cut at 30.
    ASSERT_GT(good.size(), 1000u);
    // The untouched bytes must load, or the refusals below would say nothing about the damage.
    ASSERT_NE(AudioClip::LoadWavFromMemory(good, "good"), nullptr);

    // Returns a fresh copy with bytes written over it from offset at, so each case carries a
    // single fault. at() throws if an edit would run past the end.
    auto with = [&](std::size_t at, std::vector<std::uint8_t> bytes) {
        std::vector<std::uint8_t> bad = good;
        // Byte by byte: std::copy here trips GCC 12's -Warray-bounds in optimised builds.
        for (std::size_t i = 0; i < bytes.size(); ++i) bad.at(at + i) = bytes[i];
        return bad;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
    };
    // The offsets are those of a WAV file whose format chunk comes first: chunk size at 16, format
    // tag at 20, channels at 22, sample rate at 24. Numbers are little-endian, so {7, 0} is 7 and
    // {0xFF, 0xFF, 0xFF, 0x7F} is 2147483647. The cut at 30 bytes ends inside the format chunk.
    const Case cases[] = {
        {"cut inside the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 30)},
        {"not RIFF", with(0, {'R', 'I', 'F', 'X'})},
        {"seven channels", with(22, {7, 0})},
        {"an encoded format", with(20, {0x55, 0})},
        {"a format chunk longer than the file", with(16, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"no sample rate", with(24, {0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that one case's warning cannot satisfy the next.
        LogCapture log;
        EXPECT_EQ(AudioClip::LoadWavFromMemory(c.file, "bad"), nullptr) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not loaded")) << c.what;
    }
}

// For tests that need an engine and a scene; each registers the sounds itself and reads them from
// the engine's assets, not from the suite's shared ones.
class GameSoundsInEngine : public testing_support::EngineFixture {};

TEST_F(GameSoundsInEngine, ASoundFrontPlaysEveryCueByName) {
    content::RegisterGameSounds();
    Scene& scene = engine().ActiveScene();
    auto& player = scene.CreateEntity("Sound Front").AddComponent<SoundCuePlayer>();
    player.catalogue = engine().GetAssets().Get<SoundCueCatalogue>(names::kCatalogue);
    for (const char* name : kGameNames) {
        Ref<AudioSource> s = player.Play(name);
        ASSERT_TRUE(s) << name;
        EXPECT_TRUE(s->IsPlaying()) << name;
        // rfind with position 0 can match only at the start, so this asks for a prefix:
        // "kill_double_1" passes for "kill_double", while a clip of another cue gives npos.
        EXPECT_EQ(s->Clip()->Name().rfind(name, 0), 0u) << s->Clip()->Name();
        Frames(1);
    }
}

}  // namespace

namespace {

// The log_ read in this suite comes from the engine fixture and is not the static capture of
// GameSounds.
class SoundsDemo : public testing_support::EngineFixture {};

TEST_F(SoundsDemo, WalksThroughTheCatalogueDrawingVariations) {
    content::RegisterSoundsDemo(engine());
    ASSERT_TRUE(engine().LoadSceneNow("demo/sounds"));
    RunFor(12.f);
    std::set<std::string> cues, clips;
    for (const std::string& line : log_->Messages(LogLevel::Info)) {
        // "demo/sounds: "<cue>": <clip>, volume v, pitch p"
        const auto open = line.find("demo/sounds: \"");
        if (open == std::string::npos) continue;
        // 14 is the length of the marker up to and including the opening quote. In 'demo/sounds:
        // "tap": tap_2, volume 1' the cue starts at 14 and close is 17, which leaves 3 characters,
        // "tap".
        const auto close = line.find("\": ", open + 14);
        ASSERT_NE(close, std::string::npos) << line;
        cues.insert(line.substr(open + 14, close - open - 14));
        // Skips the three characters of the closing mark and stops at the next comma: in the same
        // line from 20 to 25, "tap_2".
        clips.insert(line.substr(close + 3, line.find(',', close) - close - 3));
    }
    EXPECT_GE(cues.size(), 4u);
    // If each cue had given one clip only, there could be no more clips than cues, so a larger
    // number means some cue was heard with different clips.
    EXPECT_GT(clips.size(), cues.size()) << "each cue is drawn twice and variations differ";
    EXPECT_FALSE(log_->Contains(LogLevel::Warning, "SoundCuePlayer"));
}

}  // namespace

namespace {

// The test stands in for the sound card: it attaches a device rate, pulls the mix block by block
// and measures what comes out. With 1920 stereo frames a block, 25 blocks give 96000 samples over
// both channels.
TEST_F(GameSoundsInEngine, ABusyMomentThroughTheMixerStaysBelowFullScale) {
    content::RegisterGameSounds();
    auto& audio = engine().System<AudioSystem>();
    audio.AttachDevice(48000);
    Scene& scene = engine().ActiveScene();
    Entity& front = scene.CreateEntity("Sound Front");
    auto& player = front.AddComponent<SoundCuePlayer>();
    player.catalogue = engine().GetAssets().Get<SoundCueCatalogue>(names::kCatalogue);
    auto& music = front.AddComponent<AudioSource>();
    music.SetClip(engine().GetAssets().Get<AudioClip>(names::kChaseMusic));
    music.SetLoop(true);
    music.SetVolume(0.5f);  // the chase volume of the sound front
    music.Play();
    // A rocket hits a nextbot while the player runs and fires: the sounds start 40 ms apart.
    std::vector<float> out(2 * 1920);  // 40 ms at 48 kHz
    double sum = 0;
    float peak = 0;
    int n = 0, clamped = 0;
    const char* burst[] = {names::kFireShotgun, names::kExplosion,   names::kNextbotKill,
                           names::kKillDouble,  names::kFireShotgun, names::kFootstepRun};
    for (int block = 0; block < 25; ++block) {  // one second
        // The first six blocks each start a sound, at 0 to 200 ms; the other nineteen let them
        // ring out over the music. The shotgun comes twice, 160 ms apart.
        if (block < static_cast<int>(std::size(burst))) {
            ASSERT_TRUE(player.Play(burst[block]));
        }
        Frames(1);
        audio.Mix(out.data(), 1920);
        for (float v : out) {
            peak = std::max(peak, std::abs(v));
            // Summed as double, since a float would lose small squares as the total grows over
            // 96000 samples.
            sum += static_cast<double>(v) * v;
            // Clamped output cannot pass full scale, so an overload shows only as samples sitting
            // at it; 0.999 leaves a little room for rounding.
            if (std::abs(v) >= 0.999f) ++clamped;
            ++n;
        }
    }
    audio.DetachDevice();
    const float rms = static_cast<float>(std::sqrt(sum / n));
    EXPECT_GT(rms, 0.05f) << "loud enough to be heard over";
    EXPECT_EQ(clamped, 0) << "peak " << peak << ": the mixer clamps, so the sounds must leave room";
}

}  // namespace
