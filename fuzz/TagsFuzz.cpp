// The tags file: any bytes as assets/Tags.json. Errors, never a crash; tags it accepts go
// into the table after the engine's own, each found by its name.
#include "FuzzSupport.h"

#include "engine/TagSetup.h"
#include "engine/Tags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = hbfuzz::input(data, size);
    const std::filesystem::path file = hbfuzz::scratch() / "Tags.json";
    hbfuzz::writeFile(file, text);
    engine::Tags& tags = engine::Tags::table();
    tags.reset();
    if (engine::TagSetup::installFile(file, "Tags.json")) {
        const auto names = tags.names();
        for (std::size_t i = 0; i < names.size(); ++i)
            hbfuzz::expect(tags.find(names[i]) == static_cast<engine::Tag>(i), "every tag is found by its name");
    }
    tags.reset();
    return 0;
}
