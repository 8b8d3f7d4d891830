#include "flow/LevelSelectionScript.h"

namespace hivebreak {

HB_COMPONENT(LevelSelectionScript);

void LevelSelectionScript::describe(engine::ClassBuilder<LevelSelectionScript>& c) {
    c.field("levelName", &LevelSelectionScript::levelName).method("setSameLevel", &LevelSelectionScript::setSameLevel);
}
LevelSelectionScript* LevelSelectionScript::instance() { return nullptr; }
void LevelSelectionScript::setLevelWithoutDescription(const std::string& name) { levelName = name; }
void LevelSelectionScript::setSameLevel() {}

} // namespace hivebreak
