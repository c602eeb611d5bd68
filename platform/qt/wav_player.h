#pragma once
// Plays WAV files through ALSA on a background thread: play() returns at once and a new play cuts off the
// old. A machine without a sound device (or a file that is not a PCM WAV) stays silent.
#include <atomic>
#include <filesystem>
#include <thread>

namespace qtui {

class WavPlayer {
  public:
    WavPlayer();
    ~WavPlayer();
    WavPlayer(const WavPlayer&) = delete;
    WavPlayer& operator=(const WavPlayer&) = delete;

    void play(const std::filesystem::path& file);
    void stop();

  private:
    std::thread worker_;
    std::atomic<bool> stopping_{false};
};

}  // namespace qtui
