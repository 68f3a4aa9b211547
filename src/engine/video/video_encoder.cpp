/*
 * Encodes pictures as Theora in an Ogg container, which grows in memory until Save() writes it
 * out. The constructor puts the headers first; after that, packets go from the codec through
 * `pages` into `file`. The codec runs one picture behind: Add() fetches the packet of the picture
 * before, and Save() fetches the final one, marked as the last. After Save() the stream has ended,
 * and Add() throws.
 */
#include <algorithm>

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include "base/error.h"
#include "base/files.h"
#include "engine/video/video_codec.h"

namespace fizzwick {
namespace {

/// The codec works on whole blocks of 16 pixels.
int WholeBlocks(int pixels) {
    // 720 stays 720, while 1080 becomes 1088.
    return (pixels + 15) / 16 * 16;
}

/// A picture as studio-range BT.601, with its colour at half the resolution and its edges repeated to fill the blocks.
class Planes {
public:
    explicit Planes(const Bitmap& picture)
        : width_(WholeBlocks(picture.Width())),
          height_(WholeBlocks(picture.Height())),
          lumas_(static_cast<std::size_t>(width_) * height_),
          blues_(lumas_.size() / 4),
          reds_(lumas_.size() / 4) {
        for (int y = 0; y < height_; y += 2) {
            for (int x = 0; x < width_; x += 2) ConvertSquare(picture, x, y);
        }
    }

    // The planes point into this object, which must live until the codec has taken the picture.
    std::array<th_img_plane, 3> Buffer() {
        return {{{width_, height_, width_, lumas_.data()},
                 {width_ / 2, height_ / 2, width_ / 2, blues_.data()},
                 {width_ / 2, height_ / 2, width_ / 2, reds_.data()}}};
    }

private:
    void ConvertSquare(const Bitmap& picture, int left, int top) {
        int blue = 0;
        int red = 0;
        for (int y = top; y < top + 2; ++y) {
            for (int x = left; x < left + 2; ++x) {
                // Clamping repeats the last column and row: in a picture 1080 high, rows 1080 to
                // 1087 read row 1079.
                const Pixel p = picture.At(std::min(x, picture.Width() - 1), std::min(y, picture.Height() - 1));
                // White gives 16 + 219 = 235 and black gives 16, the ends of the studio range.
                lumas_[y * width_ + x] = static_cast<std::uint8_t>(16 + ((66 * p.r + 129 * p.g + 25 * p.b + 128) >> 8));
                blue += 112 * p.b - 38 * p.r - 74 * p.g;
                red += 112 * p.r - 94 * p.g - 18 * p.b;
            }
        }
        const int index = top / 2 * (width_ / 2) + left / 2;
        // The sum covers four pixels, so the shift by 10 is 8 for the fixed point and 2 for the
        // mean; 512 rounds. Four pixels of pure blue add up to 114240, which gives 128 + 112 =
        // 240.
        blues_[index] = static_cast<std::uint8_t>(128 + ((blue + 512) >> 10));
        reds_[index] = static_cast<std::uint8_t>(128 + ((red + 512) >> 10));
    }

    // The sizes come before the planes because members are initialised in this order and the
    // planes are sized from them.
    int width_;
    int height_;
    Bytes lumas_;
    Bytes blues_;
    Bytes reds_;
};

th_enc_ctx* MakeEncoder(int width, int height, int framesPerSecond, int quality) {
    // The fields of th_info are unsigned, so a negative number has to be caught before it is
    // assigned. The constructor turns null into an Error.
    if (std::min({width, height, framesPerSecond}) <= 0) return nullptr;
    th_info info;
    th_info_init(&info);
    info.frame_width = WholeBlocks(width);
    info.frame_height = WholeBlocks(height);
    // The real size goes into the header, so that a player crops the repeated edges. The picture's
    // offset stays 0 from th_info_init.
    info.pic_width = width;
    info.pic_height = height;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = quality;
    return th_encode_alloc(&info);
}

}  // namespace

struct VideoEncoder::Stream {
    Stream() { ogg_stream_init(&pages, 1); }
    ~Stream() { ogg_stream_clear(&pages); }
    // A copy would share the buffers of `pages` and free them twice.
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void WriteHeaders() {
        th_comment comment;
        th_comment_init(&comment);
        for (ogg_packet packet; th_encode_flushheader(encoder.get(), &comment, &packet) > 0;) {
            ogg_stream_packetin(&pages, &packet);
        }
        th_comment_clear(&comment);
        // Flushed even if the page is not full, because in Ogg Theora the first frame must begin
        // on a fresh page.
        WritePages(ogg_stream_flush);
    }

    /// Whether a frame is the last is known only later, so it waits in the encoder until then.
    void WriteWaitingFrame(bool last) {
        for (ogg_packet packet; th_encode_packetout(encoder.get(), last, &packet) > 0;) {
            ogg_stream_packetin(&pages, &packet);
        }
        // In mid-video a page is taken when enough has gathered; at the end the remainder is
        // forced out. Before the first picture no packet is waiting, and this does nothing.
        WritePages(last ? ogg_stream_flush : ogg_stream_pageout);
    }

    void WritePages(int (*takePage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; takePage(&pages, &page) != 0;) {
            // The page points into the stream's memory, so its bytes are copied before the next
            // one is taken.
            file.insert(file.end(), page.header, page.header + page.header_len);
            file.insert(file.end(), page.body, page.body + page.body_len);
        }
    }

    std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> encoder{nullptr, th_encode_free};
    ogg_stream_state pages{};
    Bytes file;
    int width = 0;
    int height = 0;
    bool hasFrames = false;
};

VideoEncoder::VideoEncoder(int width, int height, int framesPerSecond, int quality)
    : stream_(std::make_unique<Stream>()) {
    stream_->encoder.reset(MakeEncoder(width, height, framesPerSecond, quality));
    if (!stream_->encoder) throw Error("A video cannot be {}x{} at {} frames a second", width, height, framesPerSecond);
    stream_->width = width;
    stream_->height = height;
    stream_->WriteHeaders();
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::Add(const Bitmap& picture) {
    if (picture.Width() != stream_->width || picture.Height() != stream_->height) {
        throw Error("A picture of {}x{} does not fit a video of {}x{}", picture.Width(), picture.Height(),
                    stream_->width, stream_->height);
    }
    // The waiting packet must be fetched before the codec gets another picture.
    stream_->WriteWaitingFrame(false);
    Planes planes(picture);
    if (th_encode_ycbcr_in(stream_->encoder.get(), planes.Buffer().data()) != 0) throw Error("The video has ended");
    stream_->hasFrames = true;
}

void VideoEncoder::Save(const std::filesystem::path& file) {
    if (!stream_->hasFrames) throw Error("The video for {} has no frames", file.string());
    stream_->WriteWaitingFrame(true);
    ReplaceFile(file, stream_->file);
}

}  // namespace fizzwick
