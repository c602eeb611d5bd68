// Reading the WAV files the alarm plays: 8- and 16-bit PCM in any chunk order; anything else stays silent.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/qt/wav_file.h"

namespace qttest {
namespace {

// Appends the lowest count bytes of value, least significant first, as RIFF stores integers.
void put(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A chunk is its four-character id, a four-byte body size and the body. An odd-sized body gets one
// zero pad byte, which the size does not count.
std::string chunk(const std::string& id, const std::string& body) {
    std::string bytes = id;
    put(bytes, static_cast<std::uint32_t>(body.size()), 4);
    bytes += body;
    if (body.size() % 2 != 0) {
        bytes.push_back('\0');
    }
    return bytes;
}

// Byte rate is rate × channels × bits / 8 and block align is channels × bits / 8. For example,
// 22050 Hz stereo 16-bit gives 88200 and 4.
std::string format(int encoding, int channels, int rate, int bits) {
    std::string body;
    put(body, static_cast<std::uint32_t>(encoding), 2);
    put(body, static_cast<std::uint32_t>(channels), 2);
    put(body, static_cast<std::uint32_t>(rate), 4);
    put(body, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    put(body, static_cast<std::uint32_t>(channels * bits / 8), 2);
    put(body, static_cast<std::uint32_t>(bits), 2);
    return chunk("fmt ", body);
}

// The RIFF size counts the "WAVE" tag plus every chunk, not the first eight bytes.
std::string riff(const std::string& chunks) {
    std::string bytes = "RIFF";
    put(bytes, static_cast<std::uint32_t>(4 + chunks.size()), 4);
    return bytes + "WAVE" + chunks;
}

TEST(WavFile, ReadsPcmFormatsAndRefusesTheRest) {
    const auto stereo =
        qtui::parseWav(riff(format(1, 2, 22050, 16) + chunk("LIST", "abc") + chunk("data", "12345678")));
    ASSERT_TRUE(stereo.has_value());
    EXPECT_EQ(stereo->channels, 2);
    EXPECT_EQ(stereo->sampleRate, 22050);
    EXPECT_EQ(stereo->samples, "12345678");

    // The header and format chunk take 36 bytes and the data chunk header 8 more, so cutting at 49
    // leaves 5 of the 7 sample bytes. A stereo 16-bit frame is 4 bytes, so one frame, "1234",
    // remains.
    const auto cut = qtui::parseWav(riff(format(1, 2, 8000, 16) + chunk("data", "1234567")).substr(0, 49));
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->samples, "1234");  // whole frames only

    // Encoding 3 with 32 bits is refused.
    EXPECT_FALSE(qtui::parseWav(riff(format(3, 1, 44100, 32) + chunk("data", "1234"))));  // floating point
    EXPECT_FALSE(qtui::parseWav(riff(chunk("data", "1234") + format(1, 1, 8000, 8))));  // data before format
    EXPECT_FALSE(qtui::parseWav("not a wave file"));
}

}  // namespace
}  // namespace qttest
