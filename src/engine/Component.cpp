/*
 * Connects a component to the engine's services: sequences and delayed calls go to the scheduler,
 * enabled changes to the runner, and calls by name through the registered ClassInfo. Starting work
 * needs an object that is active in a scene, while stopping or cancelling it does not. The
 * Engine::exists() checks let a component be destroyed or stopped when there is no engine.
 */
#include "engine/Component.h"

#include "engine/ClassInfo.h"
#include "engine/ComponentRunner.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {

// Drops what the scheduler keeps for this component, which would otherwise refer to a destroyed
// object.
Component::~Component() {
    if (Engine::exists()) Engine::instance().scheduler().forget(*this);
}

Transform& Component::transform() const { return object_->transform(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (object_ && object_->scene() && !removed_ && Engine::exists()) Engine::instance().runner().enabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !removed_ && object_ && object_->scene() && object_->activeInHierarchy();
}

SequenceHandle Component::startSequence(Sequence sequence) {
    // enabled_ is not tested: a disabled component on an active object can still start sequences.
    if (!object_ || !object_->scene() || !object_->activeInHierarchy() || removed_) {
        // Matches the engine rule: inactive objects run no sequences.
        Log::warning("sequence not started: " + std::string(className()) + " on an inactive object");
        return {};
    }
    return Engine::instance().scheduler().start(*this, std::move(sequence));
}

void Component::stopSequence(const SequenceHandle& handle) {
    if (Engine::exists()) Engine::instance().scheduler().stop(handle);
}

void Component::stopAllSequences() {
    if (Engine::exists()) Engine::instance().scheduler().stopAll(*this);
}

// A rate of 0 stands for a single call.
void Component::invoke(std::string_view name, float delay) { invokeRepeating(name, delay, 0.0f); }

void Component::invokeRepeating(std::string_view name, float firstDelay, float rate) {
    if (!hasMethod(name)) {
        Log::error("cannot call '" + std::string(name) + "' later: " + std::string(className()) + " has no such method");
        return;
    }
    // Unlike startSequence, this drops the request without a log entry.
    if (!object_ || !object_->scene() || !object_->activeInHierarchy()) return;
    Engine::instance().scheduler().invoke(*this, std::string(name), firstDelay, rate);
}

void Component::cancelInvoke(std::string_view name) {
    if (Engine::exists()) Engine::instance().scheduler().cancel(*this, name);
}

void Component::cancelInvoke() {
    if (Engine::exists()) Engine::instance().scheduler().cancelAll(*this);
}

bool Component::isInvoking(std::string_view name) const {
    // An empty name is turned down here, since the overload without a name passes an empty one to
    // ask about any pending call.
    return Engine::exists() && !name.empty() && Engine::instance().scheduler().isInvoking(*this, name);
}

bool Component::isInvoking() const {
    return Engine::exists() && Engine::instance().scheduler().isInvoking(*this, {});
}

// typeid gives the most derived class, so an unregistered subclass gets nullptr even when its base
// is registered.
const ClassInfo* Component::classInfo() const { return ComponentRegistry::find(typeid(*this)); }

std::string_view Component::className() const {
    const ClassInfo* info = classInfo();
    return info ? std::string_view(info->name()) : std::string_view("Component");
}

bool Component::hasMethod(std::string_view name) const {
    const ClassInfo* info = classInfo();
    return info && info->method(name);
}

bool Component::callMethod(std::string_view name, const Value& argument) {
    const ClassInfo* info = classInfo();
    const MethodInfo* m = info ? info->method(name) : nullptr;
    if (!m) {
        Log::error("no method '" + std::string(name) + "' on " + std::string(className()));
        return false;
    }
    // False means the argument did not convert. A Sequence the method returns is started and its
    // handle dropped, so true does not tell whether that sequence runs.
    if (!m->call(*this, argument)) {
        Log::error("method '" + std::string(name) + "' of " + std::string(className()) + " cannot take that argument");
        return false;
    }
    return true;
}

} // namespace engine
