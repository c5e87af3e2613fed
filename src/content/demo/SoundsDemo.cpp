/*
 * Plays the game's sound cues one after another, then its chase music, and shows on screen and in
 * the log what is playing. The scene builder registers the sounds, lays out two lines of text and
 * puts a cue player, a music source and the tour on one entity. The tour finds the other two there
 * and runs as an endless routine.
 */
#include <string>

#include "content/demo/DemoKit.h"
#include "content/demo/DemoScenes.h"
#include "content/sound/GameSounds.h"
#include "content/sound/SoundNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundCueCatalogue.h"
#include "platform/audio/SoundCuePlayer.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

using namespace platform;

// Walks through the game's catalogue: every cue twice (two draws, so its variations can be
// told apart), loops for two seconds, then the chase music for two turns of its loop so the
// seam can be listened for; then from the start again.
class CatalogueTour : public Component {
  public:
    // The line of text that Show rewrites. When it is unset, the message still goes to the log.
    Ref<Text> label;

    void Start() override { StartRoutine(Tour()); }

  private:
    void Show(const std::string& line) {
        if (label) label->text = line;
        Log::Info("demo/sounds: " + line);
    }

    Routine Tour() {
        auto* player = GetComponent<SoundCuePlayer>();
        auto* music = GetComponent<AudioSource>();
        for (;;) {
            // Names are read afresh on each round, and the local copy stays valid across the waits
            // inside the loop.
            const auto cueNames = player->catalogue->Names();
            for (const std::string& name : cueNames)
                for (int take = 0; take < 2; ++take) {
                    Ref<AudioSource> s = player->Play(name);
                    // A cue that yields no source is passed over without a wait.
                    if (!s) continue;
                    Show("\"" + name + "\": " + s->Clip()->Name() + ", volume " +
                         Fixed(s->Volume()) + ", pitch " + Fixed(s->Pitch()));
                    // Pitch changes playing speed, so a 3 s clip at pitch 1.5 lasts 2 s.
                    const float length = s->Clip()->Length() / s->Pitch();
                    // Waits for the sound plus a gap of 0.25 s, but never more than 2.25 s in all:
                    // a 1 s sound gets 1.25 s.
                    co_await RealSeconds{std::min(2.f, length) + 0.25f};
                    // Cuts off loops and long clips, which would otherwise play on under the next
                    // cue.
                    s->Stop();
                }
            Show("chase music \"" + std::string(sound::names::kChaseMusic) +
                 "\": two turns of the loop");
            music->Play();
            co_await RealSeconds{2 * music->Clip()->Length()};
            music->Stop();
        }
    }
};

}  // namespace

void RegisterSoundsDemo(Engine& engine) {
    engine.RegisterScene("demo/sounds", [&engine](Scene& scene) {
        // Must come first, since the catalogue and the music clip are fetched by name below.
        RegisterGameSounds(engine.GetAssets());
        scene.CreateEntity("Listener").AddComponent<AudioListener>();

        Entity& root = scene.CreateEntity("Canvas");
        Canvas& canvas = root.AddComponent<Canvas>();
        canvas.referenceResolution = Vector2(1280, 720);
        // Adds a centred line of text; y is its offset from the middle of the canvas, so the title
        // at 120 sits above the cue line at 0.
        auto text = [&root](const std::string& name, float y, float size, std::string s) -> Text& {
            Entity& e = root.CreateChild(name);
            RectTransform& rt = e.AddComponent<RectTransform>();
            rt.anchorMin = rt.anchorMax = Vector2(0.5f);
            rt.anchoredPosition = Vector2(0, y);
            rt.sizeDelta = Vector2(1200, 60);
            return AddText(e, std::move(s), size);
        };
        text("Title", 120, 36, "Sound demo: every sound of the game in turn");
        Text& now = text("Now Playing", 0, 28, "");

        Entity& front = scene.CreateEntity("Sound Front");
        // The player, the music source and the tour must share this entity, because the tour looks
        // the other two up with GetComponent.
        front.AddComponent<SoundCuePlayer>().catalogue =
            engine.GetAssets().Get<SoundCueCatalogue>(sound::names::kCatalogue);
        auto& music = front.AddComponent<AudioSource>();
        music.SetClip(engine.GetAssets().Get<AudioClip>(sound::names::kChaseMusic));
        music.SetLoop(true);
        // The music stays silent until the tour starts it after the last cue.
        music.SetPlayOnAwake(false);
        music.SetVolume(0.5f);
        front.AddComponent<CatalogueTour>().label = Ref<Text>(now);

        Log::Info("demo/sounds: " +
                  std::to_string(
                      engine.GetAssets().Get<SoundCueCatalogue>(sound::names::kCatalogue)->Size()) +
                  " cues, then the chase music");
    });
}

}  // namespace content
