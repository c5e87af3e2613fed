#include "content/sound/GameSounds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "content/RecipeVersions.h"
#include "content/sound/SoundNames.h"
#include "content/sound/SoundRecipes.h"
#include "content/sound/VoiceLines.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundCueCatalogue.h"
#include "platform/core/ArtCache.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace content {
namespace {

using platform::AudioClip;
using platform::SoundCue;
using platform::SoundCueVariation;

// The sounds as made once per process: clips are immutable and the catalogue is read-only
// once filled, so every engine of the process (each test, each restart) shares them.
struct MadeSounds {
    std::shared_ptr<platform::SoundCueCatalogue> catalogue =
        std::make_shared<platform::SoundCueCatalogue>();
    std::vector<std::shared_ptr<AudioClip>> clips;  ///< every clip, registered by its name
};

// The clip name: the one the art cache keeps when this build's sound code made it, else made
// by make and kept (a clip make cannot make, nullptr, is not kept). Clips are kept as 16-bit
// samples, the depth of the voice files, and a made clip is rounded to that depth too, so a
// run with the cache plays exactly what a run without it plays. Any thread.
std::shared_ptr<AudioClip> CachedClip(const std::string& name,
                                      const std::function<std::shared_ptr<AudioClip>()>& make) {
    constexpr float kFull = 32767.f;
    platform::ArtCache& cache = platform::ArtCache::Shared();
    // An entry: channels, frequency, frame count, then the samples.
    if (auto entry = cache.Load(name, kSoundRecipes)) {
        platform::ArtBytes& in = *entry;
        const std::uint32_t channels = in.GetU32(), frequency = in.GetU32(), frames = in.GetU32();
        const auto raw = in.GetBytes(std::size_t(frames) * channels * 2);
        if (in.Done()) {
            std::vector<float> data;
            data.reserve(raw.size() / 2);  // filled once
            for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
                std::int16_t v;
                std::memcpy(&v, raw.data() + i, 2);
                data.push_back(float(v) / kFull);
            }
            if (auto clip = AudioClip::Create(name, int(channels), int(frequency), std::move(data)))
                return clip;
        }
    }
    const std::shared_ptr<AudioClip> made = make();
    if (!made) return nullptr;
    std::vector<std::int16_t> quantised(made->Data().size());
    std::vector<float> data(quantised.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        quantised[i] = std::int16_t(std::lround(std::clamp(made->Data()[i], -1.f, 1.f) * kFull));
        data[i] = float(quantised[i]) / kFull;
    }
    platform::ArtBytes out;
    out.PutU32(std::uint32_t(made->Channels()));
    out.PutU32(std::uint32_t(made->Frequency()));
    out.PutU32(std::uint32_t(made->Samples()));
    out.PutBytes({reinterpret_cast<const std::uint8_t*>(quantised.data()), quantised.size() * 2});
    cache.Store(name, kSoundRecipes, out.Bytes());
    return AudioClip::Create(name, made->Channels(), made->Frequency(), std::move(data));
}

// Every synthesised clip: per recipe its variants in order, then the chase music.
struct Rendered {
    std::vector<std::vector<std::shared_ptr<AudioClip>>> recipes;
    std::shared_ptr<AudioClip> music;
};

// Renders the synthesised clips on a few threads. Each clip is its own deterministic job that
// writes only its own slot, so the result is the same however the jobs fall.
Rendered RenderAll() {
    const auto recipes = sound::GameSoundRecipes();
    Rendered out;
    out.recipes.resize(recipes.size());
    struct Job {
        std::size_t recipe;  // recipes.size(): the chase music
        int variant;
    };
    std::vector<Job> jobs{{recipes.size(), 0}};  // the longest job first
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        out.recipes[i].resize(recipes[i].clips);
        for (int v = 0; v < recipes[i].clips; ++v) jobs.push_back({i, v});
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t j; (j = next.fetch_add(1)) < jobs.size();) {
            const Job job = jobs[j];
            if (job.recipe == recipes.size()) {
                out.music = CachedClip(sound::names::kChaseMusic, [] {
                    return sound::MakeClip(sound::names::kChaseMusic, sound::ChaseMusic(), 0.6f,
                                           true);
                });
                continue;
            }
            const sound::SoundRecipe& r = recipes[job.recipe];
            const std::string name = std::string(r.name) + "_" + std::to_string(job.variant + 1);
            out.recipes[job.recipe][job.variant] = CachedClip(
                name, [&] { return sound::MakeClip(name, r.make(job.variant), r.peak, r.loop); });
        }
    };
    std::vector<std::thread> helpers;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    try {
        for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // No thread to spare: this one does the rest.
    }
    work();
    for (std::thread& t : helpers) t.join();
    return out;
}

void AddSynthesised(MadeSounds& made, const sound::SoundRecipe& r,
                    const std::vector<std::shared_ptr<AudioClip>>& rendered) {
    SoundCue cue{r.name, {}};
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (std::size_t v = 0; v < rendered.size(); ++v) {
        const auto& clip = rendered[v];
        if (!clip) continue;
        clips.push_back(clip);
        made.clips.push_back(clip);
        // Each take a little louder or softer than the last, so repeats do not sound stamped.
        cue.variations.push_back({clip, r.volume * (1.f - 0.06f * static_cast<float>(v % 3)), 1.f});
    }
    if (r.pitchSpread > 0)
        for (std::size_t i = 0; i < clips.size() && i < 2; ++i)
            cue.variations.push_back(
                {clips[i], r.volume * 0.92f, i % 2 ? 1.f - r.pitchSpread : 1.f + r.pitchSpread});
    made.catalogue->Add(std::move(cue));
}

// Recorded voices are kept at -1 dBFS; in the game they sit at this level, above the effects.
constexpr float kVoiceLevel = 0.45f;

// A copy of clip scaled so its peak is peak.
std::shared_ptr<AudioClip> AtLevel(const std::shared_ptr<AudioClip>& clip, float peak) {
    sound::Samples data(clip->Data().begin(), clip->Data().end());
    sound::Normalize(data, peak);
    return AudioClip::Create(clip->Name(), clip->Channels(), clip->Frequency(), std::move(data));
}

// The take or line name of the voice files, at the game's voice level; nullptr when its file
// cannot be read.
std::shared_ptr<AudioClip> VoiceAtLevel(const std::string& name) {
    return CachedClip(name, [&]() -> std::shared_ptr<AudioClip> {
        auto line = sound::LoadVoiceLine(name);
        return line ? AtLevel(line, kVoiceLevel) : nullptr;
    });
}

void AddKillCall(MadeSounds& made, const char* name, int level) {
    SoundCue cue{name, {}};
    std::vector<std::shared_ptr<AudioClip>> takes;
    for (int n = 1; n <= sound::kVoiceTakes; ++n)
        if (auto take = VoiceAtLevel(std::string(name) + "_" + std::to_string(n)))
            takes.push_back(std::move(take));
    if (takes.empty()) {
        platform::Log::Warning(std::string("GameSounds: no voice recording of \"") + name +
                               "\" could be read; it plays a fanfare instead");
        for (int v = 0; v < 2; ++v)
            takes.push_back(sound::MakeClip(std::string(name) + "_" + std::to_string(v + 1),
                                            sound::KillFanfare(level, v), kVoiceLevel));
        for (auto& take : takes) take = AtLevel(take, kVoiceLevel);
    }
    for (auto& take : takes) {
        made.clips.push_back(take);
        cue.variations.push_back({take, 1.f, 1.f});
    }
    // The same voices a shade higher and lower.
    cue.variations.push_back({takes.front(), 0.95f, 1.04f});
    cue.variations.push_back({takes.back(), 0.95f, 0.97f});
    made.catalogue->Add(std::move(cue));
}

}  // namespace

std::shared_ptr<AudioClip> CachedSoundClip(
    const std::string& name, const std::function<std::shared_ptr<AudioClip>()>& make) {
    return CachedClip(name, make);
}

namespace {

MadeSounds Make() {
    MadeSounds made;
    const Rendered rendered = RenderAll();
    const auto recipes = sound::GameSoundRecipes();
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const sound::SoundRecipe& r = recipes[i];
        AddSynthesised(made, r, rendered.recipes[i]);
        if (std::string_view(r.name) == sound::names::kPickup)
            made.clips.push_back(CachedClip(sound::names::kPickupClip, [&] {
                return sound::MakeClip(sound::names::kPickupClip, r.make(0), r.peak);
            }));
    }
    const char* calls[] = {sound::names::kKillRampage, sound::names::kKillDouble,
                           sound::names::kKillTriple, sound::names::kKillGodlike,
                           sound::names::kKillUnstopable};
    for (int i = 0; i < 5; ++i) AddKillCall(made, calls[i], i + 1);
    for (int step = 0; step < sound::names::kTutorialSteps; ++step) {
        const std::string name = sound::names::kTutorialVoice + std::to_string(step);
        auto line = VoiceAtLevel(name);
        if (!line) {
            platform::Log::Warning("GameSounds: no voice recording of \"" + name +
                                   "\" could be read; the step plays a chime instead");
            line = AtLevel(sound::MakeClip(name, sound::KillFanfare(1 + step % 5, 1), kVoiceLevel),
                           kVoiceLevel);
        }
        made.clips.push_back(line);
    }
    made.clips.push_back(rendered.music);
    return made;
}

const MadeSounds& Made() {
    static const MadeSounds made = Make();
    return made;
}

}  // namespace

std::vector<std::shared_ptr<AudioClip>> MakeGameClips() {
    return Make().clips;
}

void RegisterGameSounds() {
    RegisterGameSounds(platform::Assets::Current());
}

void RegisterGameSounds(platform::Assets& assets) {
    if (assets.Has<platform::SoundCueCatalogue>(sound::names::kCatalogue)) return;
    const MadeSounds& made = Made();
    for (const auto& clip : made.clips) AudioClip::Register(assets, clip);
    assets.Add<platform::SoundCueCatalogue>(sound::names::kCatalogue, made.catalogue);
}

}  // namespace content
