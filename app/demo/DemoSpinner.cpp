/*
 * Advances an angle by speed times frame time and writes it as the local rotation.
 */
#include "app/demo/DemoSpinner.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace ph {

PH_DEFINE_COMPONENT(DemoSpinner)

void DemoSpinner::Awake() {
    if (!randomStart) return;
    // Drawing speed before angle would change seeded runs.
    angle = Random::Range(0.0f, 360.0f);
    degreesPerSecond = Random::Range(30.0f, 180.0f);
}

void DemoSpinner::Update() {
    angle += degreesPerSecond * Time::deltaTime();
    transform().SetLocalEulerAngles(Vector3(0, angle, 0));
}

}  // namespace ph
