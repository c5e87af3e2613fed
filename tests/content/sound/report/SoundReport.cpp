// Renders every clip of the game's sounds to 16-bit WAV files and prints how each measures, so
// the sounds can be checked (and listened to) outside the game:
//   sound_report [folder]      (default /tmp/spawnfield_sounds)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/sound/GameSounds.h"
#include "content/sound/SoundLevels.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"

namespace {

// Writes the lowest byte first, as WAV requires on any host: 0x1234 in two bytes goes out as 34,
// then 12.
void Put(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::filesystem::path& path, const platform::AudioClip& clip) {
    std::ofstream out(path, std::ios::binary);
    const auto data = clip.Data();
    const std::uint32_t bytes = static_cast<std::uint32_t>(data.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header adds 36 to the sample
    // data.
    Put(out, 36 + bytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint32_t>(clip.Channels()), 2);
    Put(out, static_cast<std::uint32_t>(clip.Frequency()), 4);
    Put(out, static_cast<std::uint32_t>(clip.Frequency() * clip.Channels() * 2), 4);
    Put(out, static_cast<std::uint32_t>(clip.Channels() * 2), 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, bytes, 4);
    // Clamping comes before scaling so that a sample beyond full scale flattens instead of
    // wrapping: 1.5 gives 32767, and -1 gives -32767. The cast to unsigned keeps the bit pattern,
    // so -1 is stored as FF FF.
    for (float v : data)
        Put(out,
            static_cast<std::uint16_t>(
                static_cast<std::int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f))),
            2);
    // A failed open or write leaves the stream in a failed state and later writes do nothing, so
    // one test at the end is enough to report it.
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : "/tmp/spawnfield_sounds";
    // An existing folder is fine; one that cannot be made throws and ends the run before any sound
    // is built.
    std::filesystem::create_directories(dir);
    platform::Assets assets;
    const auto start = std::chrono::steady_clock::now();
    content::RegisterGameSounds(assets);
    // Stops the clock before measuring and writing, so the printed time covers registration alone.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    int failures = 0;
    for (const std::string& name : assets.Names<platform::AudioClip>()) {
        auto clip = assets.Get<platform::AudioClip>(name);
        const auto levels = content::sound::Measure(clip.get());
        std::printf("%s\n", content::sound::Describe(name, levels).c_str());
        // A failed file is counted and the loop goes on, so the remaining clips are still measured
        // and the exit code becomes 1.
        if (!WriteWav(dir / (name + ".wav"), *clip)) ++failures;
    }
    std::printf("%zu clips written to %s; made in %.0f ms\n",
                assets.Names<platform::AudioClip>().size(), dir.c_str(), ms);
    return failures == 0 ? 0 : 1;
}
