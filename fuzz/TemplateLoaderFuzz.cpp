// Feeds arbitrary bytes to the template loader: it must report errors, never crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ObjectLoader.h"
#include "engine/TagSetup.h"
#include "engine/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::Log::setEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    engine::EngineConfig config;
    config.assetRoot = HB_SOURCE_ASSET_DIR;
    engine::Engine e(config);
    static bool tagged = engine::TagSetup::install(e.resources()).ok();
    (void)tagged;
    std::string text(reinterpret_cast<const char*>(data), size);
    auto json = engine::parseJson(text, "fuzz.json");
    if (!json) return 0;
    auto tree = engine::ObjectLoader::readTree(json.value(), "fuzz.json", &e.resources());
    if (tree) {
        // A tree that loads must also copy into a scene and run a frame.
        engine::Template t(tree.value(), "");
        e.instantiate(t);
        e.tick(1.0f / 30.0f);
    }
    auto scene = engine::ObjectLoader::readScene(json.value(), "fuzz.json", &e.resources());
    (void)scene;
    return 0;
}
