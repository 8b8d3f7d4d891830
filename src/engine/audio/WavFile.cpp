/*
 * Writes a WAV file in one pass: the sizes in the header are worked out from the sample count
 * beforehand, so nothing has to be patched afterwards.
 */
#include "engine/audio/WavFile.h"

#include <fstream>

namespace engine::audio {

namespace {
// Low byte first, as RIFF wants it, whatever the host's byte order.
void put32(std::ofstream& out, std::uint32_t v) {
    char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    out.write(b, 4);
}
void put16(std::ofstream& out, std::uint16_t v) {
    char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    out.write(b, 2);
}
} // namespace

std::string writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot open " + file.string() + " for writing";
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 36 header bytes plus the data, so 100 samples give 236.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    // Pushes buffered bytes out first, so that the check below sees a failed write.
    out.flush();
    if (!out) return "cannot write " + file.string();
    return "";
}

} // namespace engine::audio
