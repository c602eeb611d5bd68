/*
 * Synthesises the alarm chime in memory and packs it into WAV bytes. addNote mixes one decaying
 * note into a shared buffer of doubles. chimeWav lays two overlapping notes into a 1.6-second
 * buffer, turns each sample into a 16-bit little-endian integer, then puts the RIFF header in
 * front, whose two size fields depend on the data length.
 */
#include "app/chime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/runtime/little_endian.h"

namespace {

constexpr int SampleRate = 22050;

// A bell-like note: a sine with a softer octave above it, fading out.
void addNote(std::vector<double>& samples, double start, double frequency, double length) {
    const auto first = static_cast<std::size_t>(start * SampleRate);
    const auto count = static_cast<std::size_t>(length * SampleRate);
    // The size check cuts off any note that would run past the buffer instead of growing it. For
    // example, the second note starts at 0.4 s and lasts 1.2 s: first 8820 plus count 26460 ends
    // at sample 35280, which is exactly the buffer's length.
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // The attack rises linearly from 0 to 1 over the first 10 ms, so the note does not jump
        // straight to full loudness.
        const double attack = std::min(1.0, t / 0.01);
        const double fade = std::exp(-3.5 * t);
        const double tone = std::sin(2 * std::numbers::pi * frequency * t) +
                            0.3 * std::sin(2 * std::numbers::pi * 2 * frequency * t);
        samples[first + i] += 0.35 * attack * fade * tone;
    }
}

}  // namespace

std::string chimeWav() {
    std::vector<double> samples(static_cast<std::size_t>(1.6 * SampleRate), 0.0);
    addNote(samples, 0.0, 659.25, 1.2);  // E5
    addNote(samples, 0.4, 523.25, 1.2);  // C5
    std::string data;
    for (double sample : samples) {
        // Clamping keeps a sum of notes beyond ±1 from wrapping around when cast, and 32000 stays
        // below the 16-bit limit of 32767.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32000));
        runtime::appendLittleEndian(data, static_cast<std::uint16_t>(value), 2);
    }
    std::string wav = "RIFF";
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // data.
    runtime::appendLittleEndian(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    runtime::appendLittleEndian(wav, 16, 4);
    runtime::appendLittleEndian(wav, 1, 2);  // PCM
    runtime::appendLittleEndian(wav, 1, 2);  // mono
    runtime::appendLittleEndian(wav, SampleRate, 4);
    runtime::appendLittleEndian(wav, SampleRate * 2, 4);  // bytes per second
    runtime::appendLittleEndian(wav, 2, 2);               // bytes per frame
    runtime::appendLittleEndian(wav, 16, 2);              // bits per sample
    wav += "data";
    runtime::appendLittleEndian(wav, static_cast<std::uint32_t>(data.size()), 4);
    return wav + data;
}
