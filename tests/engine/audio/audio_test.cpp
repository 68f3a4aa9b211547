/*
 * Builds audio sources from scene markup, steps the app at a fixed rate and judges the sound by
 * its numbers. Tests that measure sound start the mixer's recording first, because the level is
 * worked out from the samples that were added while the app ran. Tests without a recording look at
 * whether a source still plays, or at how loading or the process ends. Levels are compared between
 * playings of the same clip, as the silence after a clip counts in its average.
 */
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_fixture.h"

namespace fizzwick {
namespace {

using testing::DoubleNear;

class Audio : public SceneFixture {
protected:
    Audio() { InstallAudio(*app); }

    // Pastes the attributes into the markup as they stand, so an empty string leaves just the
    // name. It is static so that a lambda that captures nothing can call it.
    static AudioSource& Source(std::string_view attributes) {
        return *LoadNode(fmt::format(R"(<AudioSource name="Source" {}/>)", attributes)).Get<AudioSource>();
    }

    void Run(float seconds) const {
        // Rounds to whole steps, so that float error in `seconds` loses none: 0.6 seconds make 30
        // steps of 0.02.
        for (long frames = std::lround(seconds * 50); frames > 0; --frames) app->Step(0.02f);
    }

    /// The mean level of each side of what is mixed during the next `seconds`.
    glm::dvec2 Hear(float seconds) const {
        // Kept as an index, since the recording grows during the run and may move its samples.
        const size_t first = mixer.Recording().samples.size();
        Run(seconds);
        const std::vector<int16_t>& samples = mixer.Recording().samples;
        glm::dvec2 energy(0);
        // The samples alternate between left, at even indices, and right, at odd ones.
        for (size_t i = first; i < samples.size(); ++i) energy[static_cast<int>(i % 2)] += samples[i] * samples[i];
        // The root of the mean square, with half the samples on each side. Samples 300, 0, -300, 0
        // give 180000 / 2 on the left, so a level of 300, and 0 on the right.
        return glm::sqrt(energy / (static_cast<double>(samples.size() - first) / 2));
    }

    /// One whole playing of a short clip.
    glm::dvec2 HearClip(AudioSource& source) const {
        source.Play();
        return Hear(0.6f);
    }

    // Initialised before the constructor's body, so the reference is taken before `InstallAudio`
    // runs.
    Mixer& mixer = app->Get<Mixer>();
};

TEST_F(Audio, AnUnknownClipStopsTheLoader) {
    EXPECT_THAT([] { Source(R"(clip="UI_Clack")"); }, FailsSaying("no sound 'UI_Clack'"));
    EXPECT_FALSE(Sound::Find("UI_Clack"));
}

TEST_F(Audio, WithoutAnOutputSourcesPlayForTheirLengthInRealTime) {
    // With game time at a standstill, a source that counted in scaled time would neither start nor
    // end.
    Time::SetScale(0);
    AudioSource& source = Source(R"(clip="UI_XPBar" pitch="2")");
    source.PlayDelayed(1);
    // Pitch 2 halves the playing time. A clip of 3 seconds would end at 1 + 1.5 = 2.5, so it is
    // looked at 0.1 seconds before and after that.
    Run(1 + source.clip.Length() / 2 - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.loop = true;
    Run(3 * source.clip.Length());
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Audio, WithoutADeviceThereIsOneWarningAndTheGameGoesOn) {
    // In a process of its own, as OpenAL chooses its drivers only once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [this] {
        // Must be set before the device is opened, and keeps OpenAL away from a real sound card.
        setenv("ALSOFT_DRIVERS", "wave", 1);
        mixer.OpenDevice();
        const AudioSource& source = Source(R"(clip="UI_Click" playOnEnable="true")");
        Run(1);
        // `_Exit` runs no destructors, so the folders have to be removed by hand. The exit code is
        // 0 only if the click has ended.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::remove_all(host.DataFolder());
        std::_Exit(source.IsPlaying());
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "^[^\n]*No sound device was found[^\n]*\n$");
}

TEST_F(Audio, APooledSourcePlaysEachTimeItIsActivated) {
    AudioSource& source = Source(R"(clip="UI_Click" playOnEnable="true")");
    Run(1);
    EXPECT_FALSE(source.IsPlaying());
    source.SetActive(false);
    // An inactive source ignores a request to play.
    source.PlayOneShot(source.clip);
    EXPECT_FALSE(source.IsPlaying());
    source.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Audio, MusicReachesTheRecordedFileUnchangedAndStopsWithItsNode) {
    mixer.StartRecording();
    AudioSource& music = Source(R"(clip="Loadout_Groove_WinscreenJingle_NX02" playOnEnable="true")");
    Run(1);
    WriteWave(folder / "mix.wav", mixer.Recording());

    const Wave mix = ReadWave(folder / "mix.wav");
    const Wave clip = ReadWave(music.clip.File());
    ASSERT_NEAR(static_cast<double>(mix.samples.size()), 2 * kSampleRate, 2);
    // The limiter looks ahead, which delays the mix a little.
    int leastError = 32767;
    // Tries each delay in steps of two, which keeps left against left, and takes the one whose
    // largest difference is smallest.
    for (size_t delay = 0; delay < 400; delay += 2) {
        int error = 0;
        for (size_t i = 40000; i < 42000; ++i)
            error = std::max(error, std::abs(mix.samples[i + delay] - clip.samples[i]));
        leastError = std::min(leastError, error);
    }
    EXPECT_LT(leastError, 50);

    music.GetNode().Destroy();
    Run(0.2f);
    EXPECT_LT(Hear(0.2f).x, 1);
}

TEST_F(Audio, EachVolumeScalesTheMix) {
    mixer.StartRecording();
    AudioSource& source = Source(R"(clip="UI_Countdown" group="Music")");
    const double full = HearClip(source).x;
    ASSERT_GT(full, 500);

    mixer.SetLevel(Mixer::GroupOf("SFX_vol"), -80);
    mixer.SetLevel(Mixer::GroupOf("Music_vol"), -6.02f);
    // A change of -6.02 dB halves the amplitude, as 10^(-6.02 / 20) is 0.5. The effects group at
    // -80 dB must not touch a source in the music group.
    EXPECT_THAT(HearClip(source).x / full, DoubleNear(0.5, 0.02));
    source.volume = 0.5f;
    mixer.listenerVolume = 0.4f;
    // The factors multiply: 0.5 of the group, 0.5 of the source and 0.4 of the listener make 0.1.
    EXPECT_THAT(HearClip(source).x / full, DoubleNear(0.1, 0.01));
    source.mute = true;
    mixer.PlayEffect(source.clip);
    EXPECT_LT(HearClip(source).x, 1);
}

TEST_F(Audio, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    mixer.StartRecording();
    Node& ears = LoadNode(R"(<AudioListener name="Ears" position="100 0 0"/>)");
    AudioSource& source = Source(R"(clip="UI_Countdown" spatialBlend="1" position="106 0 0")");
    const glm::dvec2 beside = HearClip(source);
    EXPECT_GT(beside.y, 2 * beside.x);
    EXPECT_GT(beside.x, beside.y / 20);

    ears.SetLocalPosition({130, 0, 0});
    const glm::dvec2 far = HearClip(source);
    // The listener moves from 6 units left of the source to 24 units right of it, so the near ear
    // changes sides and the level falls to 6 / 24 = 0.25.
    EXPECT_THAT(far.x / beside.y, DoubleNear(0.25, 0.02));
}

TEST_F(Audio, ReverbRingsOnAfterTheClip) {
    mixer.StartRecording();
    AudioSource& source = Source(R"(clip="UI_Countdown")");
    HearClip(source);
    EXPECT_LT(Hear(0.2f).x, 1);
    source.reverb = true;
    HearClip(source);
    EXPECT_GT(Hear(0.2f).x, 5);
}

TEST_F(Audio, AChainOfBlastsNeitherClipsNorShutsOutTheMusic) {
    mixer.StartRecording();
    AudioSource& blasts = Source("");
    // Starts 150 sounds within 0.15 seconds, before the source that must still be heard.
    for (int frame = 0; frame < 30; ++frame) {
        for (const char* name : {"bomb_huge", "bomb_average", "bomb_tiny", "explosion_big_1", "explosion_big_2"}) {
            blasts.PlayOneShot(Sound::Parse(name));
        }
        app->Step(0.005f);
    }
    Source(R"(clip="UI_XPBar" playOnEnable="true")");
    Run(2.5f);
    EXPECT_GT(Hear(0.2f).x, 500);

    // A clipped wave lies flat at full scale.
    const std::vector<int16_t>& samples = mixer.Recording().samples;
    EXPECT_LT(std::ranges::count_if(samples, [](int sample) { return std::abs(sample) >= 32766; }), 20);
}

}  // namespace
}  // namespace fizzwick
