/*
 * Turns JSON text into a template in two steps, parsing and then reading the object tree; a
 * failure in either is recorded with EXPECT_TRUE, which does not leave the function, so the
 * nullptr return is still reached.
 */
#include "JsonTemplate.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/ObjectLoader.h"
#include "engine/Template.h"

namespace hbtest {

std::shared_ptr<engine::Template> templateFromJson(engine::Engine& engine, const std::string& json, const char* file) {
    auto parsed = engine::parseJson(json, file);
    EXPECT_TRUE(parsed.ok()) << (parsed.ok() ? "" : parsed.error().describe());
    if (!parsed) return nullptr;
    auto tree = engine::ObjectLoader::readTree(parsed.value(), file, &engine.resources());
    EXPECT_TRUE(tree.ok()) << (tree.ok() ? "" : tree.error().describe());
    if (!tree) return nullptr;
    return std::make_shared<engine::Template>(tree.value(), "");
}

} // namespace hbtest
