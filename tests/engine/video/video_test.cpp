/*
 * Encodes a short synthetic clip for each test and checks what the decoder and the player make of
 * it. Scene draws the expected picture for a frame number, and ExpectFrame compares a decoded
 * picture with it and with its neighbours. The player tests drive time by stepping the app and
 * count the end signals in `ends`.
 */
#include "engine/scene/scene_fixture.h"
#include "engine/video/video_codec.h"
#include "engine/video/video_player.h"

namespace fizzwick {
namespace {

// Neither is a whole number of the codec's blocks.
constexpr int kWidth = 200;
constexpr int kHeight = 90;
// At 20 frames per second this makes 4 seconds, the length that the tests count on.
constexpr int kFrames = 80;
constexpr int kFramesPerSecond = 20;

/// Night blue, with a yellow square that crosses the top half.
Bitmap Scene(int frame) {
    Bitmap picture(kWidth, kHeight, {0x14, 0x18, 0x63, 255});
    // The square moves 2 pixels a frame, from 0 to 158, and so stays inside the width of 200.
    // ExpectFrame also asks for frame -1, which puts it at -2.
    picture.Paste(Bitmap(30, 30, {0xFF, 0xC9, 0x3C, 255}), 2 * frame, 10);
    return picture;
}

// The mean difference per colour channel, from 0 to 255, without alpha. Both bitmaps must have the
// same size.
double MeanError(const Bitmap& a, const Bitmap& b) {
    double sum = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
        const Pixel p = a.Pixels()[i];
        const Pixel q = b.Pixels()[i];
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return sum / static_cast<double>(3 * a.Pixels().size());
}

void ExpectFrame(const Bitmap& picture, int frame) {
    ASSERT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(kWidth, kHeight));
    const double error = MeanError(picture, Scene(frame));
    EXPECT_LT(error, 3) << "frame " << frame;
    // The limit of 3 allows for lossy coding but cannot tell frames apart: one frame's shift
    // changes 120 of 18000 pixels by 451 over three channels, a mean of about 1. So the picture
    // must also be nearer to its own frame than to either neighbour.
    EXPECT_LT(error, std::min(MeanError(picture, Scene(frame - 1)), MeanError(picture, Scene(frame + 1))));
}

class Video : public SceneFixture {
protected:
    Video() {
        InstallVideo(*app);
        VideoEncoder encoder(kWidth, kHeight, kFramesPerSecond);
        for (int frame = 0; frame < kFrames; ++frame) encoder.Add(Scene(frame));
        encoder.Save(file);
    }

    VideoPlayer& Player() {
        // The clip is named without its extension, while the file on disk is clip.ogv.
        const std::string xml = fmt::format(R"(<VideoPlayer name="Screen" clip="{}"/>)", (folder / "clip").string());
        VideoPlayer& player = *LoadNode(xml).Get<VideoPlayer>();
        player.onEnded.Subscribe(app.get(), [this] { ++ends; });
        return player;
    }

    const std::filesystem::path file = folder / "clip.ogv";
    int ends = 0;
};

TEST_F(Video, FramesComeBackInAnyOrder) {
    VideoDecoder decoder(file);
    EXPECT_EQ(decoder.Length(), 4);
    // Covers steps forward, jumps ahead, the last frame, jumps back and the same frame twice.
    for (const int frame : {0, 1, 2, 30, 79, 70, 5, 5}) ExpectFrame(decoder.Frame(frame), frame);
}

TEST_F(Video, PlaysOnRealTimeAndReportsItsEndOnce) {
    Time::SetScale(0);
    VideoPlayer& player = Player();
    const Texture shown = player.Picture();
    player.Play();
    // 1.51 * 20 is 30.2, so frame 30 is due, although the time scale is 0.
    app->Step(1.51f);
    ExpectFrame(shown.Pixels(), 30);
    // These steps stop short of the 4 seconds, and the next five pass them.
    Step(24);
    EXPECT_EQ(ends, 0);
    Step(5);
    EXPECT_EQ(ends, 1);

    player.Play();
    // Playing again after the end shows the first frame at once, before any step, in the texture
    // taken earlier.
    ExpectFrame(shown.Pixels(), 0);
    player.Stop();
    Step(50);
    EXPECT_EQ(ends, 1);
}

TEST_F(Video, ADamagedFileStillEnds) {
    const std::string whole = ReadTextFile(file);
    VideoPlayer& player = Player();
    int plays = 0;
    for (const size_t length : {size_t{0}, size_t{40}, whole.size() / 2, whole.size() - 1}) {
        ReplaceFile(file, whole.substr(0, length));
        // The same player has to read the file anew on each play, since its content has changed.
        // Even an empty file must raise exactly one end.
        player.Play();
        Step(41);
        EXPECT_EQ(ends, ++plays) << length << " bytes";
    }
    EXPECT_TRUE(log.Contains("is not an Ogg Theora video"));
}

}  // namespace
}  // namespace fizzwick
