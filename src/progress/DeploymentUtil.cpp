/*
 * Keeps the deployments count in the preference store; the `deployments` field is only a copy.
 * Creation claims the scene singleton first, and the copy that wins it seeds the store. Adding and
 * removing work on the stored number and save at once, so the field lags behind until the next
 * load or getDeploymentsLeft().
 */
#include "progress/DeploymentUtil.h"

#include <algorithm>

#include "engine/Engine.h"
#include "flow/SceneSingleton.h"
#include "platform/PreferenceStore.h"

namespace hivebreak {

HB_COMPONENT(DeploymentUtil);

namespace {

constexpr const char* kDeployments = "deployments";
constexpr int kMostDeployments = 99;

platform::PreferenceStore& store() { return platform::PreferenceStore::instance(); }

} // namespace

void DeploymentUtil::describe(engine::ClassBuilder<DeploymentUtil>& c) {
    c.field("deployments", &DeploymentUtil::deployments);
    c.method("LoadDeployments", &DeploymentUtil::LoadDeployments)
        .method("addDeployments", &DeploymentUtil::addDeployments)
        .method("removeDeployments", &DeploymentUtil::removeDeployments);
}

DeploymentUtil* DeploymentUtil::instance() { return SceneSingleton<DeploymentUtil>::find(); }

void DeploymentUtil::onCreate() {
    if (!SceneSingleton<DeploymentUtil>::claim(*this)) return;
    LoadDeployments();
}

void DeploymentUtil::LoadDeployments() {
    if (!store().hasKey("Mayan/00")) store().setInt("Mayan/00", 1);
    // addDeployments() starts the key at 0, so a fresh store ends at 15. A stored 0 counts as
    // present: a player who has run out gets nothing new here.
    if (!store().hasKey(kDeployments)) addDeployments(15);
    deployments = store().getInt(kDeployments);
    store().save();
}

void DeploymentUtil::addDeployments(int deploymentsToAdd) {
    if (!store().hasKey(kDeployments)) store().setInt(kDeployments, 0);
    // 95 + 15 is stored as 99.
    store().setInt(kDeployments, std::min(store().getInt(kDeployments) + deploymentsToAdd, kMostDeployments));
    store().save();
    onDeploymentsChanged.raise();
}

void DeploymentUtil::removeDeployments(int deploymentsToRemove) {
    store().setInt(kDeployments, std::max(store().getInt(kDeployments) - deploymentsToRemove, 0));
    store().save();
}

int DeploymentUtil::getDeploymentsLeft() {
    // The clamped value is not written back to the store.
    deployments = std::clamp(store().getInt(kDeployments), 0, kMostDeployments);
    return deployments;
}

} // namespace hivebreak
