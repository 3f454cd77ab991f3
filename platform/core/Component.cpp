/*
 * Passes a component's requests on to its game object and to the one engine. Placement and name
 * are read from the object, while enabling, routines and delayed calls go to the engine and its
 * scheduler. Delayed calls first go through one helper that finds the method by name among those
 * registered for the type, so a wrong name is logged and nothing is queued.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeInfo.h"

namespace ph {

EnabledProperty& EnabledProperty::operator=(bool value) {
    owner_->SetEnabled(value);
    return *this;
}

EnabledProperty::operator bool() const {
    return owner_->isEnabled();
}

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name;
}

void Component::SetEnabled(bool value) {
    // Writing the value it already has does nothing, so OnDisable and OnEnable follow real changes
    // only. The new value is stored before the engine is told, because the engine reads it to
    // choose the direction.
    if (enabled_ == value) return;
    enabled_ = value;
    Engine::Get().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Engine::Get().scheduler().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle routine) {
    Engine::Get().scheduler().Stop(routine);
}

void Component::StopAllCoroutines() {
    Engine::Get().scheduler().StopAll(*this);
}

static void Schedule(Component& c, std::string_view method, float delay, float period,
                     bool repeating) {
    const MethodEntry* entry = c.type().methods.Find(method);
    if (!entry) {
        Log::Error("Invoke: " + c.type().name + " has no method named \"" + std::string(method) +
                   "\"");
        return;
    }
    // A delayed call has no argument to hand over, so a method that wants one is refused here.
    if (entry->arg != ArgKind::None) {
        Log::Error("Invoke: " + c.type().name + "." + entry->name + " takes an argument");
        return;
    }
    Engine& e = Engine::Get();
    e.scheduler().Invoke(c, *entry, e.gameTime(), delay, period, repeating);
}

void Component::Invoke(std::string_view method, float delay) {
    Schedule(*this, method, delay, 0, false);
}

void Component::InvokeRepeating(std::string_view method, float delay, float period) {
    Schedule(*this, method, delay, period, true);
}

void Component::CancelInvoke() {
    // A null name stands for all of this component's delayed calls.
    Engine::Get().scheduler().CancelInvokes(*this, nullptr);
}

void Component::CancelInvoke(std::string_view method) {
    Engine::Get().scheduler().CancelInvokes(*this, &method);
}

bool Component::IsInvoking(std::string_view method) const {
    return Engine::Get().scheduler().IsInvoking(*this, method);
}

}  // namespace ph
