#pragma once
// A PCM WAV file read into memory: its format and its sample bytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace qtui {

struct WavSound {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little endian)
    std::string samples;    // interleaved frames
    int frameBytes() const { return channels * bitsPerSample / 8; }
};

// Nothing when the file is missing, unreadable or not 8- or 16-bit PCM.
std::optional<WavSound> readWav(const std::filesystem::path& file);
std::optional<WavSound> parseWav(const std::string& bytes);

}  // namespace qtui
