// The desktop's records: any bytes as records.json. A file the records cannot read is set
// aside, never a crash; one they accept saves to a file they read back whole.
#include "FuzzSupport.h"

#include "progress/LocalRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = hbfuzz::scratch() / "records";
    hbfuzz::clearFolder(folder);
    hbfuzz::writeFile(folder / "records.json", hbfuzz::input(data, size));
    hivebreak::LocalRecords records(folder);
    const bool accepted = std::filesystem::exists(folder / "records.json");
    if (!accepted) return 0;
    hbfuzz::expect(records.save(), "accepted records save");
    std::filesystem::remove(folder / "records.json.corrupt");
    hivebreak::LocalRecords again(folder);
    hbfuzz::expect(std::filesystem::exists(folder / "records.json") &&
                       !std::filesystem::exists(folder / "records.json.corrupt"),
                   "saved records read back");
    for (const char* board : {"JungleEndless", "DesertEndless", "CityEndless", "SpaceEndless"})
        hbfuzz::expect(again.board(board) == records.board(board), "a board reads back as it was saved");
    return 0;
}
