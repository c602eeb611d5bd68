/*
 * Parses a RIFF WAVE byte string into a WavSound by walking its chunks. A fmt chunk sets and
 * checks the format, and the first data chunk met while that format is valid yields the samples.
 * readWav reads the whole file and turns a runtime error into an empty result.
 */
#include "platform/qt/wav_file.h"

#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/little_endian.h"

namespace qtui {

std::optional<WavSound> parseWav(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    WavSound sound;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = runtime::readLittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk whose stated size runs past the end is cut to the bytes that remain, so a
        // truncated file still gives what it holds.
        const std::size_t available = std::min(size, bytes.size() - body);
        if (id == "fmt " && available >= 16) {
            const std::uint32_t encoding = runtime::readLittleEndian(bytes, body, 2);
            sound.channels = static_cast<int>(runtime::readLittleEndian(bytes, body + 2, 2));
            sound.sampleRate = static_cast<int>(runtime::readLittleEndian(bytes, body + 4, 4));
            sound.bitsPerSample = static_cast<int>(runtime::readLittleEndian(bytes, body + 14, 2));
            haveFormat = encoding == 1 && sound.channels > 0 && sound.sampleRate > 0 &&
                         (sound.bitsPerSample == 8 || sound.bitsPerSample == 16);
        } else if (id == "data" && haveFormat) {
            // The samples are trimmed to whole frames: with 2 channels of 16 bits a frame is 4
            // bytes, so 1003 available bytes keep 1000.
            sound.samples =
                bytes.substr(body, available - available % static_cast<std::size_t>(sound.frameBytes()));
            return sound;
        }
        at = body + size + (size % 2);  // chunks are padded to an even length
    }
    return std::nullopt;
}

std::optional<WavSound> readWav(const std::filesystem::path& file) {
    try {
        return parseWav(runtime::readWholeFile(file));
    } catch (const runtime::RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace qtui
