#pragma once
// Each weapon's own sounds: its shot and its mechanism (reloads, the dry click, the bolt, the
// holster), rendered from the game's sound recipes in the weapon's own voice: which recipe and
// take, at what pitch, how much low thump and room it carries.
#include <memory>
#include <string>

namespace platform {
class Assets;
class AudioClip;
}  // namespace platform

namespace content::sound {

/// How a weapon sounds.
struct WeaponVoice {
    const char* fire = nullptr;  ///< recipe of the shot (SoundNames.h: kFirePistol ...)
    int take = 0;                ///< which take of that recipe
    float pitch = 1.f;           ///< of the shot: small calibres crack higher
    float mechanism = 1.f;       ///< of the mechanical sounds: small parts click higher
    float weight = 0.f;          ///< 0..1: the low thump a heavy weapon adds under its shot
    float room = 0.f;            ///< 0..1: extra echo of a loud weapon off the walls
};

/// The clips of one weapon, each registered in the engine's assets as
/// "weapon/<slug>/<kind>" (kind: fire, reload, reload_empty, reload_open, reload_insert,
/// reload_close, fire_empty, bolt, holster, unholster).
struct WeaponClips {
    std::shared_ptr<platform::AudioClip> fire, reload, reloadEmpty, reloadOpen, reloadInsert,
        reloadClose, fireEmpty, bolt, holster, unholster;
};

/// The clips of the weapon slug in voice. They are made once a process (read from the art
/// cache when it holds them) and shared by every engine; each call registers them in assets.
WeaponClips WeaponSounds(platform::Assets& assets, const std::string& slug,
                         const WeaponVoice& voice);

}  // namespace content::sound
