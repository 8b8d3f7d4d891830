// Replays: any bytes as a --replay file. The reader must report errors, never crash; a
// replay it accepts must write back to a text that reads as the same replay.
#include "FuzzSupport.h"

#include "replay/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = hbfuzz::input(data, size);
    auto replay = replay::ReplayFile::parse(text, "fuzz.hbreplay");
    if (!replay) {
        hbfuzz::expect(!replay.error().reason.empty(), "an error says what is wrong");
        return 0;
    }
    const std::string written = replay->text();
    auto again = replay::ReplayFile::parse(written, "again.hbreplay");
    hbfuzz::expect(again.ok(), "a replay read back from its own text reads");
    hbfuzz::expect(again->text() == written, "a replay written twice is the same text");
    hbfuzz::expect(again->script().steps().size() == replay->script().steps().size(), "the controls survive");
    return 0;
}
