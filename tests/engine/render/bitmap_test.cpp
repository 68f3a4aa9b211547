/*
 * Checks that pictures survive PNG encoding, that bad data is refused with a telling error, and
 * that drawing and pasting stay within bounds.
 */
#include "engine/render/bitmap.h"

#include "support/throws.h"

namespace fizzwick {
namespace {

TEST(BitmapTest, PngKeepsEveryPixelEvenOfNoise) {
    Bitmap noise(37, 211);
    std::uint32_t state = 1;
    // The unsigned arithmetic wraps by design and gives the same noise on every run. The bits fill
    // alpha as well, so colours under low alpha must survive too.
    for (Pixel& pixel : noise.Pixels()) pixel = std::bit_cast<Pixel>(state = state * 1664525 + 1013904223);

    const Bitmap decoded = Bitmap::Decode(noise.EncodePng());
    EXPECT_EQ(decoded.Width(), 37);
    EXPECT_TRUE(std::ranges::equal(decoded.Pixels(), noise.Pixels()));
}

TEST(BitmapTest, RefusesDamagedForeignAndHugePictures) {
    const std::vector<std::uint8_t> png = Bitmap(8, 8).EncodePng();
    std::vector<std::uint8_t> huge = png;
    // A PNG stores its width big-endian in bytes 16 to 19, so this adds 65536 to 8. The header's
    // checksum no longer matches, yet the size is what gets reported.
    huge[17] = 1;
    const std::vector<std::uint8_t> hugeJpeg{0xFF, 0xD8, 0xFF, 0xC0, 0,    11, 8,    0xF0, 0,
                                             0xF0, 0,    1,    1,    0x11, 0,  0xFF, 0xD9};

    EXPECT_THAT([] { Bitmap::Decode({}); }, FailsSaying("empty"));
    // Forty bytes still hold the signature and header, so this fails later than the next case,
    // which lacks the first signature byte.
    EXPECT_THAT([&] { Bitmap::Decode(std::span(png).first(40)); }, FailsSaying("cannot be decoded"));
    EXPECT_THAT([&] { Bitmap::Decode(std::span(png).subspan(1)); }, FailsSaying("neither PNG nor JPEG"));
    EXPECT_THAT([&] { Bitmap::Decode(huge); }, FailsSaying("65544x8 is too large"));
    EXPECT_THAT([&] { Bitmap::Decode(hugeJpeg); }, testing::Throws<Error>());
}

TEST(BitmapTest, DrawsSvgAtAnySizeAndPastesWithoutOverrunning) {
    const Bitmap red = Bitmap::FromSvg("<svg width='2' height='1'><rect width='2' height='1' fill='red'/></svg>", 40);
    EXPECT_EQ(red.Height(), 20);

    Bitmap sheet(8, 8);
    // Columns -36 to 3 and rows 6 to 25 are covered, of which 4 by 2 pixels lie on the sheet.
    sheet.Paste(red, -36, 6);
    EXPECT_EQ(sheet.At(3, 7), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(std::ranges::count(sheet.Pixels(), Pixel{}), 64 - 4 * 2);
}

}  // namespace
}  // namespace fizzwick
