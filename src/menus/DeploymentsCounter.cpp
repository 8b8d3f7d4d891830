/*
 * Writes the localized count of deployments left into its object's text element. refresh() builds
 * the text from scratch, so enabling, a changed count and a changed language can all simply call
 * it.
 */
#include "menus/DeploymentsCounter.h"

#include "engine/ui/Text.h"
#include "platform/Localizer.h"
#include "progress/DeploymentUtil.h"

namespace hivebreak {

HB_COMPONENT(DeploymentsCounter);

void DeploymentsCounter::describe(engine::ClassBuilder<DeploymentsCounter>& c) {
    c.field("key", &DeploymentsCounter::key).method("refresh", &DeploymentsCounter::refresh);
}

void DeploymentsCounter::refresh() {
    auto* text = getComponent<engine::ui::Text>();
    DeploymentUtil* counter = DeploymentUtil::instance();
    if (!text || !counter) return;
    text->text =
        platform::Localizer::fill(platform::Localizer::instance().text(key), std::to_string(counter->getDeploymentsLeft()));
}

void DeploymentsCounter::onEnable() {
    refresh();
    // With no DeploymentUtil at this moment, only language changes are followed until the next
    // enable.
    if (DeploymentUtil* counter = DeploymentUtil::instance())
        changed_ = counter->onDeploymentsChanged.subscribe([this] { refresh(); });
    languageChanged_ = platform::Localizer::instance().languageChanged.subscribe([this](platform::Localizer&) { refresh(); });
}

void DeploymentsCounter::onDisable() {
    // Both callbacks capture this; the next onEnable subscribes anew and refreshes first.
    changed_.reset();
    languageChanged_.reset();
}

} // namespace hivebreak
