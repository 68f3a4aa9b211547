/*
 * Splits an Ogg file into packets, keeps them all in memory and decodes pictures from them on
 * request. The constructor feeds the first three packets to the codec as headers and keeps the
 * rest, so a frame number is an index into `frames`. The codec holds just the picture it decoded
 * last; `decoded` records which one that is, and Frame() goes on from there or from a key frame.
 * The picture is turned into RGB at the end, from the codec's own planes.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include "base/error.h"
#include "base/files.h"
#include "engine/video/video_codec.h"

namespace fizzwick {
namespace {

constexpr std::size_t kHeaderCount = 3;

/// The packets of the file's first stream.
std::vector<Bytes> ReadPackets(const Bytes& file) {
    std::vector<Bytes> packets;
    if (file.empty()) return packets;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::memcpy(ogg_sync_buffer(&sync, static_cast<long>(file.size())), file.data(), file.size());
    ogg_sync_wrote(&sync, static_cast<long>(file.size()));

    ogg_page page;
    if (ogg_sync_pageout(&sync, &page) == 1) {
        ogg_stream_state stream;
        ogg_stream_init(&stream, ogg_page_serialno(&page));
        do {
            // A page with another serial number is refused here, which keeps further streams, such
            // as sound, out of the list.
            ogg_stream_pagein(&stream, &page);
            for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
                // Copied, because the packet points into the stream's buffer, which the next page
                // may overwrite and ogg_stream_clear frees.
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
            }
        } while (ogg_sync_pageout(&sync, &page) == 1);
        ogg_stream_clear(&stream);
    }
    ogg_sync_clear(&sync);
    return packets;
}

// Borrows `bytes`, which must outlive the packet. The codec accepts the first header only with
// `b_o_s` set.
ogg_packet AsPacket(Bytes& bytes, bool first = false) {
    return {.packet = bytes.data(), .bytes = static_cast<long>(bytes.size()), .b_o_s = first, .granulepos = -1};
}

// Takes 8-bit fixed point. Luma 235 without colour gives 298 * 219 + 128 = 65390, and so 255; luma
// 255 would give 278 and is clamped.
std::uint8_t ToChannel(int scaled) {
    return static_cast<std::uint8_t>(std::clamp(scaled >> 8, 0, 255));
}

/// From studio-range BT.601. The loop has no branches: a 1080p picture takes some milliseconds.
Bitmap ToBitmap(const th_info& info, const th_img_plane* planes) {
    const int chromaShiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int chromaShiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    const int left = static_cast<int>(info.pic_x);
    const int right = left + static_cast<int>(info.pic_width);
    Bitmap bitmap(right - left, static_cast<int>(info.pic_height));
    Pixel* pixel = bitmap.Pixels().data();
    // Coordinates count from the corner of the coded frame, not of the picture, so that colour
    // samples stay aligned when the picture starts at an odd place: with `pic_x` 3, the first
    // pixel uses sample 1 and the next two use sample 2.
    for (std::ptrdiff_t y = info.pic_y; y < info.pic_y + info.pic_height; ++y) {
        const unsigned char* lumas = planes[0].data + y * planes[0].stride;
        const unsigned char* blues = planes[1].data + (y >> chromaShiftY) * planes[1].stride;
        const unsigned char* reds = planes[2].data + (y >> chromaShiftY) * planes[2].stride;
        for (int x = left; x < right; ++x) {
            const int luma = 298 * (lumas[x] - 16) + 128;
            const int blue = blues[x >> chromaShiftX] - 128;
            const int red = reds[x >> chromaShiftX] - 128;
            *pixel++ = {ToChannel(luma + 409 * red), ToChannel(luma - 100 * blue - 208 * red),
                        ToChannel(luma + 516 * blue), 255};
        }
    }
    return bitmap;
}

}  // namespace

struct VideoDecoder::Stream {
    /// Leaves `decoder` empty unless the headers are sound and a whole picture follows.
    explicit Stream(std::vector<Bytes> packets) : frames(std::move(packets)) {
        if (frames.size() <= kHeaderCount) return;
        th_info_init(&info);
        th_comment comment;
        th_comment_init(&comment);
        th_setup_info* setup = nullptr;
        bool sound = true;
        for (std::size_t i = 0; sound && i < kHeaderCount; ++i) {
            ogg_packet header = AsPacket(frames[i], i == 0);
            // Zero means that video data came where a header was due, so it fails as well.
            sound = th_decode_headerin(&info, &comment, &setup, &header) > 0;
        }
        // Checked before the codec allocates anything for the size that the header claims.
        if (sound && std::max(info.frame_width, info.frame_height) <= Bitmap::kMaxSide) {
            decoder.reset(th_decode_alloc(&info, setup));
        }
        th_setup_free(setup);
        th_comment_clear(&comment);
        frames.erase(frames.begin(), frames.begin() + kHeaderCount);
        // Frame() walks back to a key frame and stops at 0 at the latest, so frame 0 has to be
        // one. The size check at the top guarantees that it exists.
        if (!IsKeyFrame(0)) decoder.reset();
    }

    bool IsKeyFrame(int index) {
        ogg_packet packet = AsPacket(frames[index]);
        return th_packet_iskeyframe(&packet) == 1;
    }

    th_info info{};
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> decoder{nullptr, th_decode_free};
    std::vector<Bytes> frames;
    int decoded = -1;
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file)
    : stream_(std::make_unique<Stream>(ReadPackets(ReadFile(file)))) {
    if (!stream_->decoder) throw FormatError("{} is not an Ogg Theora video", file.string());
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::FrameCount() const {
    return static_cast<int>(stream_->frames.size());
}

double VideoDecoder::FramesPerSecond() const {
    // The cast keeps the fraction: 30000 / 1001 is 29.97, not 29.
    return static_cast<double>(stream_->info.fps_numerator) / stream_->info.fps_denominator;
}

Bitmap VideoDecoder::Frame(int index) {
    index = std::clamp(index, 0, FrameCount() - 1);
    // With key frames at 0 and 30 and frame 10 decoded, frame 12 costs two packets, 11 and 12.
    // Frame 35 starts over at 30, and frame 5 at 0.
    if (index != stream_->decoded) {
        // A frame is a change to the one before it, back to the last key frame.
        int next = index;
        while (next > 0 && next != stream_->decoded + 1 && !stream_->IsKeyFrame(next)) --next;
        for (; next <= index; ++next) {
            const ogg_packet packet = AsPacket(stream_->frames[next]);
            // A damaged frame is passed over: the picture before it stands in until the next key frame.
            th_decode_packetin(stream_->decoder.get(), &packet, nullptr);
        }
        stream_->decoded = index;
    }
    // The planes belong to the decoder and change with its next packet, so they are converted at
    // once.
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(stream_->decoder.get(), planes);
    return ToBitmap(stream_->info, planes);
}

}  // namespace fizzwick
