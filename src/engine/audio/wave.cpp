/*
 * Reads and writes WAV files of one exact shape: a 44-byte header followed by 16-bit samples up to
 * the end of the file. MakeHeader is the single definition of a valid header; writing emits it,
 * and reading rebuilds it from the channel count and file size and demands equality. Files with
 * extra chunks or missing data are therefore rejected.
 */
#include "engine/audio/wave.h"

#include <array>
#include <bit>
#include <fstream>
#include <stdexcept>

namespace fizzwick {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read and written as they lie in memory");

// The fields lie in file order and are copied as raw bytes, so their order and widths are the
// format.
struct Header {
    std::array<char, 4> riff{'R', 'I', 'F', 'F'};
    std::uint32_t bytesToFollow = 0;
    std::array<char, 8> waveFormat{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t pcm = 1;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = kSampleRate;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 16;
    std::array<char, 4> data{'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;

    bool operator==(const Header&) const = default;
};
static_assert(sizeof(Header) == 44);

Header MakeHeader(int channels, std::uintmax_t dataBytes) {
    Header header;
    header.channels = static_cast<std::uint16_t>(channels);
    header.bytesPerFrame = static_cast<std::uint16_t>(channels * 2);
    header.bytesPerSecond = header.bytesPerFrame * header.sampleRate;
    header.dataBytes = static_cast<std::uint32_t>(dataBytes);
    // The count leaves out the first 8 bytes, the tag and the count itself. One second of stereo
    // has 176400 data bytes, so this is 176436.
    header.bytesToFollow = header.dataBytes + sizeof(Header) - 8;
    return header;
}

Header ReadHeader(std::ifstream& file, const std::filesystem::path& path) {
    Header header;
    // The order matters: the fields mean something only after a full read, which also proves the
    // file has at least 44 bytes to subtract, and the channel check keeps the remainder from
    // dividing by zero.
    const bool sound = file.read(reinterpret_cast<char*>(&header), sizeof header) &&
                       (header.channels == 1 || header.channels == 2) &&
                       header.dataBytes % (header.channels * 2) == 0 &&
                       header == MakeHeader(header.channels, std::filesystem::file_size(path) - sizeof header);
    if (!sound) throw std::runtime_error(path.string() + ": not a whole 16-bit 44.1 kHz WAV file");
    return header;
}

}  // namespace

Wave ReadWave(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const Header header = ReadHeader(file, path);
    Wave wave{header.channels, std::vector<std::int16_t>(header.dataBytes / 2)};
    if (!file.read(reinterpret_cast<char*>(wave.samples.data()), header.dataBytes)) {
        throw std::runtime_error(path.string() + ": cannot be read");
    }
    return wave;
}

void WriteWave(const std::filesystem::path& path, const Wave& wave) {
    const Header header = MakeHeader(wave.channels, wave.samples.size() * 2);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(wave.samples.data()), header.dataBytes);
    // Flushing brings out errors of buffered writes, and a failed opening shows up here too.
    if (!file.flush()) throw std::runtime_error(path.string() + ": cannot be written");
}

float ReadWaveLength(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const Header header = ReadHeader(file, path);
    // For example, 88200 bytes of stereo at 176400 bytes a second last 0.5 s.
    return static_cast<float>(header.dataBytes) / static_cast<float>(header.bytesPerSecond);
}

}  // namespace fizzwick
