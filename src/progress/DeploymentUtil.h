#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

// The deployments counter: the player starts with 15 deployments and loses one for each
// failed mission, never below 0 nor above 99. One live copy, kept across scenes; a later copy
// removes itself at creation.
class DeploymentUtil : public engine::Component {
public:
    // The last count read from the store.
    int deployments = 0;
    // Raised when deployments are added.
    engine::Event<> onDeploymentsChanged;

    static void describe(engine::ClassBuilder<DeploymentUtil>& c);
    // The kept counter; if none is, the first live one found, which is then kept across
    // scenes. nullptr when there is none.
    static DeploymentUtil* instance();

    // Opens the first jungle mission and gives the first 15 deployments on a fresh store.
    void LoadDeployments();
    // Adds deployments, up to 99, and tells the listeners.
    void addDeployments(int deploymentsToAdd);
    // Takes deployments away, down to 0.
    void removeDeployments(int deploymentsToRemove);
    // The stored count clamped to 0..99 (also kept in `deployments`).
    int getDeploymentsLeft();

    void onCreate() override;
};

} // namespace hivebreak
