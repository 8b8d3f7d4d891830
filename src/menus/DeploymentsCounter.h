#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace hivebreak {

// Shows the deployments left (the kept DeploymentUtil's count) in the text element on its
// object, as the text of `key` with "{x}" replaced by the count; again when deployments are
// added or the language changes.
class DeploymentsCounter : public engine::Component {
public:
    std::string key = "Menu.Deployments";

    static void describe(engine::ClassBuilder<DeploymentsCounter>& c);
    // Writes the text now.
    void refresh();

    void onEnable() override;
    void onDisable() override;

private:
    engine::Subscription changed_, languageChanged_;
};

} // namespace hivebreak
