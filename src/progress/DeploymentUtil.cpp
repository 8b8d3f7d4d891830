#include "progress/DeploymentUtil.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/PreferenceStore.h"

namespace hivebreak {

HB_COMPONENT(DeploymentUtil);

namespace {

constexpr const char* kDeployments = "deployments";
constexpr int kMostDeployments = 99;

platform::PreferenceStore& store() { return platform::PreferenceStore::instance(); }

// The registered counter. A weak handle: it reads as none once the counter goes, so a later
// engine (or test) never sees a stale one.
engine::ComponentRef<DeploymentUtil>& registered() {
    static engine::ComponentRef<DeploymentUtil> ref;
    return ref;
}

DeploymentUtil* registeredCounter() {
    DeploymentUtil* d = registered().get();
    return d && !d->object().removalPending() ? d : nullptr;
}

} // namespace

void DeploymentUtil::describe(engine::ClassBuilder<DeploymentUtil>& c) {
    c.field("deployments", &DeploymentUtil::deployments);
    c.method("LoadDeployments", &DeploymentUtil::LoadDeployments)
        .method("addDeployments", &DeploymentUtil::addDeployments)
        .method("removeDeployments", &DeploymentUtil::removeDeployments);
}

DeploymentUtil* DeploymentUtil::instance() {
    if (DeploymentUtil* d = registeredCounter()) return d;
    DeploymentUtil* found = engine::Engine::instance().findComponent<DeploymentUtil>();
    if (!found) return nullptr;
    registered() = engine::ComponentRef<DeploymentUtil>(found);
    found->LoadDeployments();
    engine::Engine::instance().markPersistent(found->object().root());
    return found;
}

void DeploymentUtil::onStart() {
    if (DeploymentUtil* d = registeredCounter(); d && d != this) {
        object().remove();
        return;
    }
    registered() = engine::ComponentRef<DeploymentUtil>(this);
    engine::Engine::instance().markPersistent(object().root());
    LoadDeployments();
}

void DeploymentUtil::LoadDeployments() {
    if (!store().hasKey("Mayan/00")) store().setInt("Mayan/00", 1);
    if (!store().hasKey(kDeployments)) addDeployments(15);
    deployments = store().getInt(kDeployments);
    store().save();
}

void DeploymentUtil::addDeployments(int deploymentsToAdd) {
    if (!store().hasKey(kDeployments)) store().setInt(kDeployments, 0);
    store().setInt(kDeployments, std::min(store().getInt(kDeployments) + deploymentsToAdd, kMostDeployments));
    store().save();
    onDeploymentsChanged.raise();
}

void DeploymentUtil::removeDeployments(int deploymentsToRemove) {
    store().setInt(kDeployments, std::max(store().getInt(kDeployments) - deploymentsToRemove, 0));
    store().save();
}

int DeploymentUtil::getDeploymentsLeft() {
    deployments = std::clamp(store().getInt(kDeployments), 0, kMostDeployments);
    return deployments;
}

} // namespace hivebreak
