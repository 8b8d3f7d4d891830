/*
 * Makes a pool for each of the four dust templates at start, from which the Generate methods take
 * a copy at the given point. PlayerScript takes its jump and landing dust straight from the
 * templates instead of calling these methods.
 */
#include "player/PlayerDust.h"

#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(PlayerDust);

void PlayerDust::describe(engine::ClassBuilder<PlayerDust>& c) {
    c.field("jumpLand", &PlayerDust::jumpLand).field("doubleJump", &PlayerDust::doubleJump);
    c.field("landing", &PlayerDust::landing).field("teleport", &PlayerDust::teleport);
}

void PlayerDust::onStart() {
    platform::TemplatePool& pools = platform::TemplatePool::instance();
    // The pools belong to the templates set at this moment; assigning another one later creates no
    // pool here.
    pools.createPool(jumpLand, 1);
    pools.createPool(doubleJump, 1);
    pools.createPool(landing, 1);
    pools.createPool(teleport, 1);
}

void PlayerDust::GenerateLandJump(engine::Vec3 p) { platform::TemplatePool::instance().take(jumpLand, p); }
void PlayerDust::GenerateDoubleJump(engine::Vec3 p) { platform::TemplatePool::instance().take(doubleJump, p); }
void PlayerDust::GenerateLandingDust(engine::Vec3 p) { platform::TemplatePool::instance().take(landing, p); }
void PlayerDust::GenerateTeleportDust(engine::Vec3 p) { platform::TemplatePool::instance().take(teleport, p); }

} // namespace hivebreak
