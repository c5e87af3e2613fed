/*
 * Runs a looping tone through the mixer and an opened audio device, then reads back the file the
 * device wrote and checks its peak. The fixture picks SDL's driver through environment variables,
 * so these have to be set before Open. The second test names a driver that doesn't exist and
 * expects a refusal with no warning.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "app/AudioDevice.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "support/EngineFixture.h"

namespace {

// SDL's "disk" driver is a real device thread that writes what the callback gives to a file,
// so the whole path from the device callback through the mixer is seen without sound hardware.
class AudioDeviceTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        output_ = (dir_ / "device.raw").string();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        EngineFixture::TearDown();
    }
    std::vector<float> DeviceOutput() const {
        std::ifstream in(output_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // The file is taken as raw native floats; the division drops a last, incomplete sample.
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }
    std::string output_;
};

TEST_F(AudioDeviceTest, TheDeviceCallbackPlaysTheMixersSoundAndClosingDetachesIt) {
    platform::AudioSystem& mixer = engine().System<platform::AudioSystem>();
    platform::Entity& e = platform::Entity::Create("Speaker");
    auto& source = e.AddComponent<platform::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(platform::AudioClip::Tone("tone", 440.f, 1.f, 0.8f));
    source.SetLoop(true);
    source.Play();

    app::AudioDevice device;
    ASSERT_TRUE(device.Open(mixer));
    EXPECT_TRUE(mixer.DeviceAttached());
    EXPECT_EQ(mixer.DeviceSampleRate(), device.SampleRate());
    EXPECT_GT(device.SampleRate(), 0);
    // The device pulls on its own thread in real time, so the loop sleeps about 300 ms in all to
    // let it.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Closed before the file is read, so the device has stopped writing to it.
    device.Close();
    EXPECT_FALSE(mixer.DeviceAttached());
    EXPECT_EQ(device.SampleRate(), 0);

    const std::vector<float> out = DeviceOutput();
    // Checked first, since an empty output would leave the peak at 0 and look like a silent mixer.
    ASSERT_GT(out.size(), 2048u) << "the device pulled no samples";
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.3f) << "the tone did not reach the device";
    EXPECT_LE(peak, 1.f);
}

TEST_F(AudioDeviceTest, WithoutADeviceTheMixerStaysSilentAndSaysSoAtInfoLevel) {
    // Replaces the disk driver from SetUp; TearDown unsets the variable either way.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::AudioSystem& mixer = engine().System<platform::AudioSystem>();
    app::AudioDevice device;
    EXPECT_FALSE(device.Open(mixer));
    EXPECT_FALSE(mixer.DeviceAttached());
    EXPECT_TRUE(log_->Contains(platform::LogLevel::Info, "no audio device"));
    EXPECT_EQ(log_->Count(platform::LogLevel::Warning), 0);
}

}  // namespace
