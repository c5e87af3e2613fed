#include "content/scenes/MapScene.h"

#include "audio/ModSfxGame.h"
#include "audio/SFXManager.h"
#include "core/Fps_Init.h"
#include "core/LimitFramerate.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundCueCatalogue.h"
#include "platform/audio/SoundCuePlayer.h"
#include "platform/core/Assets.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace content::scenes {

using namespace platform;

namespace {

// The frame rate a map is held to on a phone.
constexpr int kMapFramerate = 60;

SFXManager& BuildSoundFront(Scene& scene, const MapSceneSpec& spec) {
    Entity& e = scene.CreateEntity("SFXManager");
    Assets& assets = Assets::Current();
    SoundCuePlayer& cues = e.AddComponent<SoundCuePlayer>();
    cues.catalogue = assets.Get<SoundCueCatalogue>("GameSounds");
    AudioSource& music = e.AddComponent<AudioSource>();
    music.SetClip(assets.Get<AudioClip>("chase_music"));
    music.SetLoop(true);
    music.SetPlayOnAwake(false);
    music.SetVolume(0);
    SFXManager& sound = e.AddComponent<SFXManager>();
    sound.isSFX = true;
    sound.isMusic = true;
    sound.soundController = Ref<SoundCuePlayer>(cues);
    sound.audioSourceUI = Ref<AudioSource>(music);
    sound.jeckpart = assets.Get<AudioClip>("pickup");
    if (spec.killStreaks) e.AddComponent<ModSfxGame>();
    return sound;
}

// The switches of the pause panel and the tap of every button go to the sound front.
void BindSound(SFXManager& sound, const ui::GameCanvasParts& canvas) {
    const Ref<SFXManager> s(sound);
    canvas.soundOn->onClick.AddListener([s] { if (s) s->IsSFX(false); });
    canvas.soundOff->onClick.AddListener([s] { if (s) s->IsSFX(true); });
    canvas.musicOn->onClick.AddListener([s] { if (s) s->IsMusic(false); });
    canvas.musicOff->onClick.AddListener([s] { if (s) s->IsMusic(true); });
    for (Button* b : canvas.canvas->GetComponentsInChildren<Button>(true))
        b->onClick.AddListener([s] { if (s) s->PlayOnshotUI(); });
}

}  // namespace

MapSceneParts BuildMapScene(Scene& scene, const MapSceneSpec& spec) {
    MapSceneParts parts;
    parts.canvas = ui::BuildGameCanvas(scene);
    ui::GameCanvasParts& canvas = parts.canvas;

    // The pause panel stops the clock while it is up.
    Entity* panel = canvas.pausePanel.root;
    canvas.pause->onClick.AddListener([panel] { panel->SetActive(true); });
    canvas.resume->onClick.AddListener([panel] { panel->SetActive(false); });

    parts.sound = &BuildSoundFront(scene, spec);
    BindSound(*parts.sound, canvas);

    Entity& pacing = scene.CreateEntity("LimitFramerate");
    pacing.AddComponent<Solvane::Frontline::LimitFramerate>().framerate = kMapFramerate;

    Fps_Init& fps = canvas.fpsLabel->AddComponent<Fps_Init>();
    fps.fpsText = Ref<Text>(*canvas.fpsText);
    return parts;
}

}  // namespace content::scenes
