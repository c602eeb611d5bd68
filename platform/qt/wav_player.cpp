/*
 * Plays a WAV file on a worker thread through ALSA's default playback device. play stops and joins
 * any earlier worker before starting a new one. The shared stopping_ flag lets the worker leave
 * its write and drain loops early, and stop clears the flag again once the thread has ended. Each
 * play reads the file and opens the device for itself, so a failed parse or open just returns.
 */
#include "platform/qt/wav_player.h"

#include <alsa/asoundlib.h>

#include <chrono>

#include "platform/qt/wav_file.h"

namespace qtui {
namespace {

// ALSA reports a missing card on stderr; a program without sound simply stays silent.
void ignoreAlsaMessages(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                        const char* /*format*/, ...) {}

// Owns one ALSA playback handle and closes it on destruction; get is null when the default device
// could not be opened.
class PcmDevice {
  public:
    PcmDevice() {
        if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
            pcm_ = nullptr;
        }
    }
    ~PcmDevice() {
        if (pcm_ != nullptr) {
            snd_pcm_close(pcm_);
        }
    }
    PcmDevice(const PcmDevice&) = delete;
    PcmDevice& operator=(const PcmDevice&) = delete;
    snd_pcm_t* get() const { return pcm_; }

  private:
    snd_pcm_t* pcm_ = nullptr;
};

// Writes the frames in slices of about 50 ms so that a new play can cut in, then waits for the device to
// play out what it holds.
void playOn(snd_pcm_t* pcm, const WavSound& sound, const std::atomic<bool>& stopping) {
    const snd_pcm_format_t format = sound.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    // Asks for interleaved frames, with software resampling allowed and a latency of 200 ms (the
    // last argument is in microseconds). A format the device refuses ends playback silently.
    if (snd_pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(sound.channels),
                           static_cast<unsigned>(sound.sampleRate), 1, 200000) < 0) {
        return;
    }
    const auto frameBytes = static_cast<std::size_t>(sound.frameBytes());
    const std::size_t totalFrames = sound.samples.size() / frameBytes;
    // A slice is a twentieth of a second: at 44100 Hz it is 2205 frames, and never less than 1
    // frame for very low rates.
    const auto sliceFrames = static_cast<std::size_t>(std::max(1, sound.sampleRate / 20));
    std::size_t written = 0;
    while (written < totalFrames && !stopping) {
        const std::size_t count = std::min(sliceFrames, totalFrames - written);
        const snd_pcm_sframes_t done = snd_pcm_writei(pcm, sound.samples.data() + written * frameBytes,
                                                      static_cast<snd_pcm_uframes_t>(count));
        if (done < 0) {
            // recover handles underruns and suspends; on success the same slice is written again,
            // otherwise playback gives up.
            if (snd_pcm_recover(pcm, static_cast<int>(done), 1) < 0) {
                return;
            }
            continue;
        }
        written += static_cast<std::size_t>(done);
    }
    snd_pcm_sframes_t pending = 0;
    while (!stopping && snd_pcm_delay(pcm, &pending) == 0 && pending > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    snd_pcm_drop(pcm);
}

void playFile(const std::filesystem::path& file, const std::atomic<bool>& stopping) {
    const std::optional<WavSound> sound = readWav(file);
    if (!sound || sound->samples.empty()) {
        return;
    }
    PcmDevice device;
    if (device.get() != nullptr) {
        playOn(device.get(), *sound, stopping);
    }
}

}  // namespace

WavPlayer::WavPlayer() {
    snd_lib_error_set_handler(&ignoreAlsaMessages);
}

WavPlayer::~WavPlayer() {
    stop();
}

void WavPlayer::stop() {
    stopping_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
    stopping_ = false;
}

void WavPlayer::play(const std::filesystem::path& file) {
    stop();
    worker_ = std::thread([this, file] { playFile(file, stopping_); });
}

}  // namespace qtui
