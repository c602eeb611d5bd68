#pragma once
// The alarm sound: a short, gentle two-note chime as the bytes of a 16-bit mono PCM WAV file.
#include <string>

std::string chimeWav();
