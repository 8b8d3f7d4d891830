#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::audio {

// Writes 16-bit mono PCM at `sampleRate` to a RIFF WAV file. Returns "" on success, otherwise
// the reason it failed.
std::string writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace engine::audio
