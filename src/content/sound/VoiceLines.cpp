/*
 * Loads recorded voice lines by name from Ogg files in the voice asset folder, singly or as a
 * numbered set of takes.
 */
#include "content/sound/VoiceLines.h"

#include "content/assets/AssetFiles.h"
#include "content/sound/VorbisClip.h"
#include "platform/audio/AudioClip.h"

namespace content::sound {

std::shared_ptr<platform::AudioClip> LoadVoiceLine(const std::string& name) {
    // Missing and damaged files are refused with a warning.
    return LoadVorbis(AssetFile("voice/" + name + ".ogg").string(), name);
}

std::vector<std::shared_ptr<platform::AudioClip>> LoadVoiceTakes(const std::string& stem) {
    std::vector<std::shared_ptr<platform::AudioClip>> takes;
    // Takes that fail to load are skipped, so the result may be shorter or empty, and positions
    // needn't match take numbers.
    for (int n = 1; n <= kVoiceTakes; ++n)
        if (auto clip = LoadVoiceLine(stem + "_" + std::to_string(n)))
            takes.push_back(std::move(clip));
    return takes;
}

}  // namespace content::sound
