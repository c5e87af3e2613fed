/*
 * Builds a listening scene from generated tones and noise. Registering only stores a builder; when
 * that runs, it makes the clips and the catalogue, then a listener, a caller that plays cues by
 * name, a looping hum and a looping source that moves round the origin. The caller and the moving
 * source each run an endless routine on real time and log what was played or what reaches the
 * ears.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/demo/DemoKit.h"
#include "content/demo/DemoScenes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundCueCatalogue.h"
#include "platform/audio/SoundCuePlayer.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace content {
namespace {

using namespace platform;

// Plays the catalogue's sounds by name in turn, one every 0.75 s of real time.
class CueCaller : public Component {
  public:
    std::vector<std::string> names;

    void Start() override { StartRoutine(CallInTurn()); }

  private:
    Routine CallInTurn() {
        auto* player = GetComponent<SoundCuePlayer>();
        // There must be at least one name, since the index is taken modulo the list's size. With
        // the four names set below, i = 5 gives names[1], "chime", and the list repeats without
        // end.
        for (std::size_t i = 0;; ++i) {
            const std::string& name = names[i % names.size()];
            if (Ref<AudioSource> s = player->Play(name))
                Log::Info("demo/audio: played \"" + name + "\" as " + s->Clip()->Name() +
                          " (volume " + Fixed(s->Volume()) + ", pitch " + Fixed(s->Pitch()) + ")");
            // The wait stands outside the test, so a cue that yields no source still uses up its
            // turn, and the endless loop hands control back on every pass.
            co_await RealSeconds{0.75f};
        }
    }
};

// Circles the listener at radius metres, a quarter turn per second, and reports what the ears
// get from the positional source it carries.
class Orbit : public Component {
  public:
    float radius = 4;
    float degreesPerSecond = 90;

    void Start() override { StartRoutine(Report()); }
    void Update() override {
        // Unscaled time keeps the circle in step with the real-time wait in Report, whatever the
        // game's time scale.
        angle_ += degreesPerSecond * Time::UnscaledDeltaTime();
        const float r = angle_ * math::kDeg2Rad;
        // Sine on x and cosine on z start the circle at (0, 0, 4); after one second, at 90
        // degrees, it is at (4, 0, 0). The centre is the world's origin, not the listener's
        // position.
        GetTransform().SetPosition({radius * std::sin(r), 0, radius * std::cos(r)});
    }

  private:
    Routine Report() {
        for (;;) {
            co_await RealSeconds{1.f};
            auto* source = GetComponent<AudioSource>();
            const Vector3 p = GetTransform().Position();
            // These stand in when no listener is active: ears at the origin, with the world's
            // right.
            Vector3 ears = math::kZero, right = math::kRight;
            if (AudioListener* l = GetEngine().System<AudioSystem>().ActiveListener()) {
                ears = l->GetTransform().Position();
                right = l->GetTransform().Right();
            }
            // The gains are worked out from the source's settings and position, not read back from
            // playback, so they are logged even while the source is silent.
            const StereoGains g =
                AudioSystem::Gains(source->Volume(), source->SpatialBlend(), source->MinDistance(),
                                   source->MaxDistance(), p, ears, right);
            Log::Info("demo/audio: orbiter at (" + Fixed(p.x) + ", " + Fixed(p.z) + "), left " +
                      Fixed(g.left) + ", right " + Fixed(g.right) +
                      (source->IsPlaying() ? ", playing" : ", silent"));
        }
    }
    float angle_ = 0;
};

std::shared_ptr<SoundCueCatalogue> DemoCatalogue(Assets& assets) {
    auto tapLow =
        AudioClip::Register(assets, AudioClip::Tone("demo_tap_low", 660, 0.08f, 0.4f, 0.01f));
    auto tapHigh =
        AudioClip::Register(assets, AudioClip::Tone("demo_tap_high", 880, 0.08f, 0.4f, 0.01f));
    auto chime =
        AudioClip::Register(assets, AudioClip::Tone("demo_chime", 1320, 0.4f, 0.3f, 0.05f));
    auto hiss = AudioClip::Register(assets, AudioClip::Noise("demo_hiss", 0.3f, 0.2f, 5));
    auto catalogue = std::make_shared<SoundCueCatalogue>();
    catalogue->Add({"tap", {{tapLow, 1.f, 1.f}, {tapHigh, 0.8f, 1.f}}});
    catalogue->Add({"chime", {{chime, 0.7f, 1.f}, {chime, 0.7f, 1.5f}}});
    catalogue->Add({"hiss", {{hiss, 0.5f, 1.f}}});
    assets.Add<SoundCueCatalogue>("demo_cues", catalogue);
    return catalogue;
}

}  // namespace

void RegisterAudioDemo(Engine& engine) {
    // The engine is captured by reference, so it must outlive the stored builder.
    engine.RegisterScene("demo/audio", [&engine](Scene& scene) {
        Assets& assets = engine.GetAssets();
        auto catalogue = DemoCatalogue(assets);

        scene.CreateEntity("Listener").AddComponent<AudioListener>();

        Entity& front = scene.CreateEntity("Sound Front");
        front.AddComponent<SoundCuePlayer>().catalogue = catalogue;
        front.AddComponent<CueCaller>().names = {"tap", "chime", "tap", "hiss"};

        Entity& hum = scene.CreateEntity("Hum");
        auto& loop = hum.AddComponent<AudioSource>();
        loop.SetClip(AudioClip::Register(assets, AudioClip::Tone("demo_hum", 110, 1.f, 0.3f)));
        loop.SetLoop(true);
        loop.SetVolume(0.4f);

        Entity& orbiter = scene.CreateEntity("Orbiter");
        auto& buzz = orbiter.AddComponent<AudioSource>();
        buzz.SetClip(AudioClip::Register(assets, AudioClip::Tone("demo_buzz", 220, 0.5f, 0.3f)));
        buzz.SetLoop(true);
        // The orbit's radius of 4 lies between the two distances and stays constant, so the logged
        // left and right change with direction alone.
        buzz.SetSpatialBlend(1);
        buzz.SetMinDistance(1);
        buzz.SetMaxDistance(20);
        orbiter.AddComponent<Orbit>();

        Log::Info("demo/audio: looping hum, a buzz circling the listener, cues by name");
    });
}

}  // namespace content
