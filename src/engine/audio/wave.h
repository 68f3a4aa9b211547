#pragma once

// Sampled sound and its file form, 16-bit PCM WAV. The synthesiser compiles this pair of files too, so it uses the
// standard library alone; failures are std::runtime_error.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace fizzwick {

inline constexpr int kSampleRate = 44100;

/// Samples at kSampleRate; in stereo, left and right take turns.
struct Wave {
    int channels = 1;
    std::vector<std::int16_t> samples;
};

Wave ReadWave(const std::filesystem::path& path);
void WriteWave(const std::filesystem::path& path, const Wave& wave);

/// The length in seconds, from the file's header alone.
float ReadWaveLength(const std::filesystem::path& path);

}  // namespace fizzwick
