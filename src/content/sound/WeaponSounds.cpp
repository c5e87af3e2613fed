/*
 * Renders a weapon's shot and mechanism sounds from shared recipes and hands them out as clips.
 * WeaponSounds looks the slug up in a process-wide map and calls Make on the first request; Make
 * walks kKinds, rendering the shot through Shot and the other kinds through Repitched alone. The
 * same table then drives the registration in the caller's assets, which happens on each call.
 */
#include "content/sound/WeaponSounds.h"

#include <cmath>
#include <map>
#include <mutex>
#include <string_view>

#include "content/sound/GameSounds.h"
#include "content/sound/SoundNames.h"
#include "content/sound/SoundRecipes.h"
#include "content/sound/Synth.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"

namespace content::sound {
namespace {

const SoundRecipe* Recipe(std::string_view name) {
    for (const SoundRecipe& r : GameSoundRecipes())
        if (name == r.name) return &r;
    return nullptr;
}

// s played factor times faster (higher and shorter), by linear interpolation.
Samples Repitched(const Samples& s, float factor) {
    if (s.empty() || factor <= 0 || std::abs(factor - 1.f) < 1e-4f) return s;
    // A factor of 1.25 turns 1000 samples into 800; output sample 3 reads position 3.75, three
    // quarters of the way from input 3 to input 4.
    const std::size_t n = std::size_t(float(s.size()) / factor);
    Samples out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float at = float(i) * factor;
        const std::size_t a = std::size_t(at);
        const float t = at - float(a);
        // Both indices stop at the last sample, because the neighbour of the final position can
        // lie past the end.
        const float x0 = s[std::min(a, s.size() - 1)], x1 = s[std::min(a + 1, s.size() - 1)];
        out[i] = x0 + (x1 - x0) * t;
    }
    return out;
}

// The shot: the recipe's take at the voice's pitch, with its thump and room.
Samples Shot(const SoundRecipe& r, const WeaponVoice& v) {
    // The take wraps round the recipe's clips: take 5 of 3 clips renders take 2.
    Samples s = Repitched(r.make(v.take % r.clips), v.pitch);
    if (v.weight > 0) {
        Samples thump = Oscillator(Wave::Sine, Sweep(110.f, 38.f), 0.3f);
        Decay(thump, 0.001f, 0.05f);
        MixInto(s, thump, 0.8f * v.weight, 0);
        Saturate(s, 1.f + v.weight);
    }
    if (v.room > 0) {
        // The buffer grows before the echo so that the repeats have room after the dry shot ends.
        s.resize(s.size() + std::size_t(Frames(0.25f * v.room)), 0.f);
        Echo(s, 0.07f + 0.05f * v.room, 0.35f * v.room, 0.3f * v.room);
        Fade(s, 0, 0.05f);
    }
    return s;
}

struct Kind {
    const char* suffix;
    const char* recipe;  ///< nullptr: the shot
    std::shared_ptr<platform::AudioClip> WeaponClips::*clip;
};
constexpr Kind kKinds[] = {
    {"fire", nullptr, &WeaponClips::fire},
    {"reload", names::kReload, &WeaponClips::reload},
    {"reload_empty", names::kReloadEmpty, &WeaponClips::reloadEmpty},
    {"reload_open", names::kReloadOpen, &WeaponClips::reloadOpen},
    {"reload_insert", names::kReloadInsert, &WeaponClips::reloadInsert},
    {"reload_close", names::kReloadClose, &WeaponClips::reloadClose},
    {"fire_empty", names::kFireEmpty, &WeaponClips::fireEmpty},
    {"bolt", names::kBoltAction, &WeaponClips::bolt},
    {"holster", names::kHolster, &WeaponClips::holster},
    {"unholster", names::kUnholster, &WeaponClips::unholster},
};

WeaponClips Make(const std::string& slug, const WeaponVoice& voice) {
    WeaponClips clips;
    for (const Kind& k : kKinds) {
        const SoundRecipe* r = Recipe(k.recipe ? k.recipe : voice.fire);
        // A kind without a recipe keeps a null clip, which WeaponSounds skips when registering.
        if (!r) continue;
        const std::string name = "weapon/" + slug + "/" + k.suffix;
        // The lambda captures this iteration's locals by reference, so it must not outlive the
        // iteration.
        clips.*k.clip = CachedSoundClip(name, [&] {
            Samples s = k.recipe ? Repitched(r->make(voice.take % r->clips), voice.mechanism)
                                 : Shot(*r, voice);
            return MakeClip(name, std::move(s), r->peak);
        });
    }
    return clips;
}

}  // namespace

WeaponClips WeaponSounds(platform::Assets& assets, const std::string& slug,
                         const WeaponVoice& voice) {
    // Clips are immutable: every engine of the process shares the ones made first.
    static std::mutex mutex;
    static std::map<std::string, WeaponClips> made;
    WeaponClips clips;
    {
        // The lock also covers Make, so two engines asking for one slug at once do not both render
        // it. Registration works on a copy, outside the lock.
        const std::lock_guard<std::mutex> lock(mutex);
        // Only the slug is the key: a later call with another voice still gets the clips made
        // first.
        auto it = made.find(slug);
        if (it == made.end()) it = made.emplace(slug, Make(slug, voice)).first;
        clips = it->second;
    }
    for (const Kind& k : kKinds)
        if (const auto& clip = clips.*k.clip) assets.Add<platform::AudioClip>(clip->Name(), clip);
    return clips;
}

}  // namespace content::sound
