// The preference file: any bytes as preferences.txt. The store must never crash on what it
// finds on disk, and whatever it accepts must save and load back to the same values.
//
// The file is read twice: as it is (so damaged, cut-short and foreign files are tried), and
// sealed with its right checksum, standing as the backup of a missing main file (so the
// entry lines are reached, not just the checksum that guards them).
#include "FuzzSupport.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/PreferenceStore.h"

namespace {

// CRC-32 of the zlib polynomial, as the file's last line carries it.
std::uint32_t crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The input with any checksum line it ends in replaced by the right one.
std::string sealed(std::string_view text) {
    std::string body(text);
    if (!body.empty() && body.back() != '\n') body += '\n';
    std::size_t last = 0; // where the last line starts
    if (body.size() >= 2)
        if (std::size_t end = body.rfind('\n', body.size() - 2); end != std::string::npos) last = end + 1;
    if (std::string_view(body).substr(last).starts_with("crc32 ")) body.resize(last);
    std::array<char, 16> sum{};
    std::snprintf(sum.data(), sum.size(), "%08x", static_cast<unsigned>(crc32(body)));
    return body + "crc32 " + sum.data() + "\n";
}

bool sameFloat(float a, float b) {
    // A NaN keeps its sign, not its payload.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Two stores hold the same keys with the same values of the same types.
bool sameValues(const platform::PreferenceStore& a, const platform::PreferenceStore& b) {
    if (a.keys() != b.keys()) return false;
    for (const auto& key : a.keys()) {
        // A value of another type gives the default, so two defaults tell the type apart.
        if (a.getInt(key, 0) != b.getInt(key, 0) || a.getInt(key, 1) != b.getInt(key, 1)) return false;
        if (!sameFloat(a.getFloat(key, 0.0f), b.getFloat(key, 0.0f)) ||
            !sameFloat(a.getFloat(key, 1.0f), b.getFloat(key, 1.0f)))
            return false;
        if (a.getString(key, "") != b.getString(key, "") || a.getString(key, "-") != b.getString(key, "-"))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = hbfuzz::input(data, size);
    const std::filesystem::path folder = hbfuzz::scratch() / "data";

    hbfuzz::clearFolder(folder);
    hbfuzz::writeFile(folder / "preferences.txt", text);
    { platform::PreferenceStore asFound(folder); }

    hbfuzz::clearFolder(folder);
    hbfuzz::writeFile(folder / "preferences.txt.bak", sealed(text));
    platform::PreferenceStore restored(folder);
    if (restored.keys().empty()) return 0;
    // A restored backup is written back as the main file.
    hbfuzz::expect(restored.save(), "a restored store saves");
    platform::PreferenceStore reopened(folder);
    hbfuzz::expect(sameValues(restored, reopened), "what loads saves and loads back the same");
    return 0;
}
