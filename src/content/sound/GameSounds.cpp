#include "content/sound/GameSounds.h"

#include <memory>
#include <string>

#include "content/sound/SoundNames.h"
#include "content/sound/SoundRecipes.h"
#include "content/sound/VoiceLines.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundCueCatalogue.h"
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

void AddSynthesised(MadeSounds& made, const sound::SoundRecipe& r) {
    SoundCue cue{r.name, {}};
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (int v = 0; v < r.clips; ++v) {
        auto clip = sound::MakeClip(std::string(r.name) + "_" + std::to_string(v + 1), r.make(v),
                                    r.peak, r.loop);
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

void AddKillCall(MadeSounds& made, const char* name, int level) {
    SoundCue cue{name, {}};
    auto takes = sound::LoadVoiceTakes(name);
    if (takes.empty()) {
        platform::Log::Warning(std::string("GameSounds: no voice recording of \"") + name +
                               "\" could be read; it plays a fanfare instead");
        for (int v = 0; v < 2; ++v)
            takes.push_back(sound::MakeClip(std::string(name) + "_" + std::to_string(v + 1),
                                            sound::KillFanfare(level, v), kVoiceLevel));
    }
    for (auto& take : takes) {
        take = AtLevel(take, kVoiceLevel);
        made.clips.push_back(take);
        cue.variations.push_back({take, 1.f, 1.f});
    }
    // The same voices a shade higher and lower.
    cue.variations.push_back({takes.front(), 0.95f, 1.04f});
    cue.variations.push_back({takes.back(), 0.95f, 0.97f});
    made.catalogue->Add(std::move(cue));
}

MadeSounds Make() {
    MadeSounds made;
    for (const sound::SoundRecipe& r : sound::GameSoundRecipes()) {
        AddSynthesised(made, r);
        if (std::string_view(r.name) == sound::names::kPickup)
            made.clips.push_back(sound::MakeClip(sound::names::kPickupClip, r.make(0), r.peak));
    }
    const char* calls[] = {sound::names::kKillRampage, sound::names::kKillDouble,
                           sound::names::kKillTriple, sound::names::kKillGodlike,
                           sound::names::kKillUnstopable};
    for (int i = 0; i < 5; ++i) AddKillCall(made, calls[i], i + 1);
    for (int step = 0; step < sound::names::kTutorialSteps; ++step) {
        const std::string name = sound::names::kTutorialVoice + std::to_string(step);
        auto line = sound::LoadVoiceLine(name);
        if (!line) {
            platform::Log::Warning("GameSounds: no voice recording of \"" + name +
                                   "\" could be read; the step plays a chime instead");
            line = sound::MakeClip(name, sound::KillFanfare(1 + step % 5, 1), kVoiceLevel);
        }
        made.clips.push_back(AtLevel(line, kVoiceLevel));
    }
    made.clips.push_back(
        sound::MakeClip(sound::names::kChaseMusic, sound::ChaseMusic(), 0.6f, true));
    return made;
}

const MadeSounds& Made() {
    static const MadeSounds made = Make();
    return made;
}

}  // namespace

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
