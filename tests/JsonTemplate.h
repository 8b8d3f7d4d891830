#pragma once
#include <memory>
#include <string>

namespace engine {
class Engine;
class Template;
} // namespace engine

namespace hbtest {

// A template built from JSON text on `engine`'s assets; fails the test on a load error and
// gives nullptr. `file` names the text in the error messages.
std::shared_ptr<engine::Template> templateFromJson(engine::Engine& engine, const std::string& json,
                                                   const char* file = "test.json");

} // namespace hbtest
