// Localization tables: any bytes as i18n/<code>.json. The reader must report errors, never
// crash.
#include "FuzzSupport.h"

#include "platform/LocalizationTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = hbfuzz::input(data, size);
    const std::filesystem::path file = hbfuzz::scratch() / "i18n/fz.json";
    hbfuzz::writeFile(file, text);
    (void)platform::LocalizationTable::read(file);
    return 0;
}
