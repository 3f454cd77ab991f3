/*
 * Moves a passenger along a drawn path frame by frame, and later out of the level in a coroutine.
 * StartWalking takes the shared tile list and sets the first target; Update then steps towards it,
 * and IncreaseIndex picks the next tile or ends the walk. The end is reported to the floor
 * controller, which may empty that same list, so the walk state is reset before the call.
 */
#include "game/passenger/PassengerControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/passenger/PassengerManager.h"
#include "platform/services/Haptics.h"

namespace ph {

PH_DEFINE_COMPONENT(PassengerControl)

namespace {

// `current` turned towards `target` by at most `maxRadians`, keeping its length.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians) {
    const float length = glm::length(current);
    const Vector3 from = math::Normalized(current);
    const Vector3 to = math::Normalized(target);
    if (length == 0 || glm::length(to) == 0) return current;
    // Rounding can push the dot product of two unit vectors just past 1, outside the range of the
    // arc cosine, hence the clamp.
    const float angle = math::Acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians) return to * length;
    Vector3 axis = glm::cross(from, to);
    // Opposite directions have a zero cross product and so give no axis. For from = (0, 0, 1) the
    // two products below give (-1, 0, 0) and then (0, 1, 0), a turn about up.
    if (glm::length(axis) < 1e-6f) {  // straight behind: turn about up (or any perpendicular)
        axis = glm::cross(from, Vector3(0, 1, 0));
        if (glm::length(axis) < 1e-6f) axis = Vector3(1, 0, 0);
        axis = glm::cross(axis, from);
    }
    return math::AngleAxis(maxRadians * math::kRad2Deg, math::Normalized(axis)) * from * length;
}

void SetTrigger(const Ref<Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace

void PassengerControl::Awake() {
    gridManager = FindObjectOfType<GridManagerQueue>();
    passengerManager = FindObjectOfType<::ph::PassengerManager>();
    if (passengerManager) passengerManager->AddGamePassenger(&gameObject());
}

void PassengerControl::Update() {
    if (isWalking) WalkToPoint();
}

void PassengerControl::StartWalking(std::shared_ptr<TileList> points) {
    // The index is not reset here: it is still 0 from creation or from the last CompleteWalking.
    WalkPoints = std::move(points);
    SetNewPoint();
    isWalking = true;
    SetTrigger(animator, "Walk");
}

void PassengerControl::SetNewPoint() {
    if (!WalkPoints || currentPointIndex < 0 ||
        static_cast<size_t>(currentPointIndex) >= WalkPoints->size())
        return;
    const Ref<GameObject>& point = (*WalkPoints)[static_cast<size_t>(currentPointIndex)];
    // The old target stays when a tile is gone. In mid-walk that point has just been reached, so
    // the next moving frame goes on to the tile after it.
    if (!point) return;
    Vector3 p = point->transform().position();
    currentTargetPos = Vector3(p.x, 0, p.z);
}

void PassengerControl::WalkToPoint() {
    const float reach = walkingSpeed * Time::deltaTime();
    Transform& t = transform();
    const Vector3 position = math::MoveTowards(t.position(), currentTargetPos, reach);
    t.SetPosition(position);
    const Vector3 facing =
        RotateTowards(t.forward(), currentTargetPos - position, turningSpeed * Time::deltaTime());
    if (glm::length(facing) > 0) t.SetForward(facing);
    const Vector3 left = position - currentTargetPos;
    // A target counts as reached when less than one step is left. At speed 6 and a 1/60 s frame a
    // step is 0.1, so a passenger 0.15 away moves to 0.05 and turns to the next tile. With a frame
    // time of 0 nothing is reached, as the comparison is strict.
    if (glm::dot(left, left) < reach * reach) IncreaseIndex();
}

void PassengerControl::IncreaseIndex() {
    ++currentPointIndex;
    const size_t count = WalkPoints ? WalkPoints->size() : 0;
    if (static_cast<size_t>(currentPointIndex) < count) {
        SetNewPoint();
        return;
    }
    CompleteWalking();
    Haptics::PlayPreset(HapticPreset::RigidImpact);
}

void PassengerControl::CompleteWalking() {
    SetTrigger(animator, "Idle_1");
    isWalking = false;
    currentPointIndex = 0;
    if (gridManager) gridManager->PassengerCompleteWalking();
}

void PassengerControl::Passed() {
    // The manager is told at once, not after the walk out, which takes two seconds for 10 units at
    // speed 5.
    if (passengerManager) passengerManager->RemoveGamePassenger(&gameObject());
    SetTrigger(animator, "Walk");
    Haptics::PlayPreset(HapticPreset::LightImpact);
    const Vector3 target = transform().position() + 10.0f * transform().forward();
    StartCoroutine(MoveConstantSpeedCoro(&gameObject(), target, 5));
}

Routine PassengerControl::MoveConstantSpeedCoro(Ref<GameObject> targetObj, Vector3 targetPos,
                                                float moveSpeed) {
    const Vector3 start = targetObj->transform().position();
    const float dist = math::Distance(start, targetPos);
    // The share of the way covered in one physics step: 5 / 10 * 0.02 = 0.01 for a 0.02 s step.
    // With no distance to cover it is infinite, so the loop ends after one pass instead of
    // dividing by zero.
    const float step = dist > 0 ? moveSpeed / dist * Time::fixedDeltaTime()
                                : std::numeric_limits<float>::infinity();
    float t = 0;
    do {
        t += step;
        targetObj->transform().SetPosition(start + (targetPos - start) * std::clamp(t, 0.0f, 1.0f));
        co_await NextPhysicsStep{};
        // The object may have been destroyed during the wait, so it is checked before it is
        // touched again.
        if (!targetObj) co_return;
    } while (t <= 1);
    targetObj->transform().SetPosition(targetPos);
    Destroy(targetObj.get());
}

Routine PassengerControl::MoveByTimeCoro(Ref<GameObject> targetObj, Vector3 targetPos,
                                         float duration) {
    float elapsed = 0;
    const Vector3 start = targetObj->transform().position();
    while (elapsed < duration) {
        elapsed += Time::deltaTime();
        // The last frame usually overshoots the duration; the clamp makes it land exactly on the
        // target.
        const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        targetObj->transform().SetPosition(start + (targetPos - start) * t);
        co_await EndOfFrame{};
        if (!targetObj) co_return;
    }
}

}  // namespace ph
