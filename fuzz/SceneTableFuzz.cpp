// The scene table: any bytes as Scenes/SceneTable.json. The loader must report errors, never
// crash; a table it accepts names scenes by safe paths, and the scene manager takes it.
#include "FuzzSupport.h"

#include "app/SceneTableLoader.h"
#include "engine/AssetPath.h"
#include "engine/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = hbfuzz::input(data, size);
    const std::filesystem::path& root = hbfuzz::scratch();
    hbfuzz::writeFile(root / "Scenes/SceneTable.json", text);
    engine::Engine e(hbfuzz::engineOn(root));
    auto table = app::SceneTableLoader::load(e.resources());
    if (!table) return 0;
    hbfuzz::expect(!table->empty(), "a table has a scene");
    for (const auto& entry : table.value())
        hbfuzz::expect(engine::AssetPath::isSafe(entry.path), "a scene's path stays in the assets folder");
    e.scenes().setTable(table.value());
    for (const auto& entry : table.value())
        hbfuzz::expect(e.scenes().indexOf(entry.name).has_value(), "every scene is found by name");
    // The scene files are not there: the first scene must fail to load, not crash.
    (void)e.scenes().loadSceneNow(0);
    return 0;
}
