/*
 * Drives how a board figure looks and moves. Changes of look branch on characterType: a cube
 * person or a button swaps its first material, while a rigid object borrows another model. Motion
 * runs in routines built on Glide for position and Turn for rotation; a routine awaits the move it
 * depends on and starts others alongside, so a figure can turn while it travels. JumpCoro links
 * figures through isWaitingToJump and ends in LeaveCoro, and CrashCoro ends in BackToOriCoro.
 * Speeds, materials and effects come from gameManager, which must be set.
 */
#include "game/characters/CharacterControl.h"

#include <cmath>
#include <limits>

#include "game/board/BombControl.h"
#include "game/board/GridControl.h"
#include "game/characters/AppearScript.h"
#include "game/flow/GameManager.h"
#include "game/sound/SoundManager.h"
#include "platform/visual/Animator.h"
#include "platform/visual/MeshFilter.h"
#include "platform/visual/MeshRenderer.h"
#include "platform/visual/Outline.h"
#include "platform/visual/ParticleSystem.h"
#include "platform/visual/SkinnedMeshRenderer.h"

namespace ph {

PH_DEFINE_COMPONENT(CharacterControl)

namespace {
const Vector3 kUp(0, 1, 0);
const Color kSelectedColor{1, 0.92156863f, 0.015686275f, 1};
const Color kUnselectedColor{0, 0, 0, 1};
}  // namespace

// ---- Look and feedback --------------------------------------------------------------------

void CharacterControl::SetBomb(GridControl* gridControl, int step) {
    Bomb->gameObject().SetActive(true);
    Bomb->InitalSetup(step, gridControl);
    if (IsCubeman()) animator->SetTrigger("HandBomb");
    // BackToOriPos tests this flag to choose between the HandBomb pose and idle.
    withBomb = true;
}

void CharacterControl::SetSelected() {
    // A repeated call stops here, so a figure that is already selected does not start a second
    // sitting glide.
    if (isSelected) return;
    isSelected = true;
    if (outline) {
        outline->outlineLayer = 1;
        outline->frontColor = kSelectedColor;
    }
    if (IsCubeman()) StartCoroutine(StandOrSitCoro(false, 5));
}

void CharacterControl::SetUnSelected(bool lightOnly) {
    if (!isSelected) return;
    isSelected = false;
    if (outline) {
        outline->outlineLayer = 0;
        outline->frontColor = kUnselectedColor;
    }
    // With lightOnly a cube person loses the highlight but stays lowered; JumpCoro brings it back
    // to height 0 itself before hopping.
    if (!lightOnly && IsCubeman()) StartCoroutine(StandOrSitCoro(true, 5));
}

// Gives a figure the look of a group's colour. characterColor is not written here, so the closing
// burst follows that field and not the argument. A rigid object without a model to borrow keeps
// its look and only plays the burst.
void CharacterControl::SetSkinColor(CharacterColor color, GameObject* _cloneRainbowObj) {
    switch (characterType) {
        case CharacterType::VariousObjects: {
            if (!_cloneRainbowObj) break;
            Transform* holder = transform().GetChild(0);
            GameObject* copy = Instantiate(*_cloneRainbowObj, holder ? holder : &transform());
            cloneRainbowObj = copy;
            // The local pose is copied so that the model sits under its new holder as it sat under
            // its own parent.
            copy->transform().localPosition = _cloneRainbowObj->transform().localPosition;
            copy->transform().localRotation = _cloneRainbowObj->transform().localRotation;
            if (characterObj) characterObj->SetActive(false);
            copy->AddComponent<AppearScript>();
            break;
        }
        case CharacterType::Cubeman: {
            // The whole list is read, changed and set back: slot 0 carries the colour and the
            // other slots keep their materials.
            auto mats = SkinMeshRenderer->materials();
            mats.at(0) = gameManager->characterMats.at(static_cast<size_t>(color));
            SkinMeshRenderer->SetMaterials(mats);
            break;
        }
        case CharacterType::Button: {
            auto mats = meshRenderer->materials();
            mats.at(0) = gameManager->characterMats.at(static_cast<size_t>(color));
            meshRenderer->SetMaterials(mats);
            break;
        }
    }
    // The mark goes with the colour, as the borrowed model of a rigid object does.
    if (characterType != CharacterType::VariousObjects &&
        static_cast<size_t>(color) < gameManager->charactersObj.size())
        WearMarkOf(gameManager->charactersObj[static_cast<size_t>(color)]);
    ChangeColorEffect();
}

void CharacterControl::WearMarkOf(const TemplateRef<GameObject>& figure) {
    if (!colorMark || !figure) return;
    // The mark is read straight from the template's component, so no figure has to be created to
    // find the mesh.
    auto* donor = figure->GetComponent<CharacterControl>();
    if (!donor || !donor->colorMark) return;
    colorMark->SetSharedMesh(donor->colorMark->sharedMesh());
}

void CharacterControl::SpawnBurst(const TemplateRef<GameObject>& effect, float raise) {
    if (!effect) return;
    // The copy hangs from the figure's parent, not from the figure, so it stays where it was
    // spawned when the figure moves on. It is destroyed after 3 seconds.
    GameObject* copy = Instantiate(*effect, transform().parent());
    copy->transform().SetPosition(transform().position() + kUp * raise);
    if (auto* particles = copy->GetComponentInChildren<ParticleSystem>()) particles->Play();
    Destroy(copy, 3);
}

void CharacterControl::ChangeColorEffect() {
    SpawnBurst(gameManager->changeColorEffects.at(static_cast<size_t>(characterColor)), 0.5f);
}

void CharacterControl::GroupedEffect() {
    SpawnBurst(gameManager->groupepdEffects.at(static_cast<size_t>(characterColor)), 0);
    SoundManager::instance->PlayVibration_Light();
}

// Lowers red, green and blue by 0.7 each and sets alpha to 1, so a channel at 0.9 ends at 0.2.
// Each call subtracts again from the present colour.
static void Darken(Renderer& renderer) {
    auto mats = renderer.materials();
    for (auto& m : mats)
        m->color = Color{m->color.r - 0.7f, m->color.g - 0.7f, m->color.b - 0.7f, 1};
    renderer.SetMaterials(mats);
}

void CharacterControl::BombAnimation() {
    if (characterType == CharacterType::VariousObjects) {
        Darken(*meshRenderer);
    } else if (IsCubeman()) {
        // A HandBomb trigger still pending is dropped first, so that it does not compete with the
        // fall.
        animator->ResetTrigger("HandBomb");
        animator->SetTrigger("Fall");
        Darken(*SkinMeshRenderer);
    }
}

float CharacterControl::CrashAnimation() {
    float roll = Random::value();
    if (IsCubeman()) animator->SetTrigger(roll > 0.5f ? "Crash_1" : "Crash_2");
    // The length of the crash pose in seconds, returned for every family. CrashCoro ignores the
    // result and waits its own literal 1.5, so the two must change together.
    return 1.5f;
}

// Clears up to two competing triggers before setting the new one; a null reset is skipped, but
// `set` is required. Other families return at once because they have no animator.
void CharacterControl::Trigger(const char* reset1, const char* reset2, const char* set) {
    if (!IsCubeman()) return;
    if (reset1) animator->ResetTrigger(reset1);
    if (reset2) animator->ResetTrigger(reset2);
    animator->SetTrigger(set);
}

void CharacterControl::RiseHandAnimation() {
    Trigger("Idle_1", nullptr, "HandBomb");
}
void CharacterControl::WalkAnimation() {
    Trigger("Idle_1", nullptr, "Walk");
}
void CharacterControl::IdleAnimation() {
    Trigger("Walk", nullptr, "Idle_1");
}
void CharacterControl::HelpAnimation() {
    Trigger("Walk", "Idle_1", "Help");
}
void CharacterControl::AngryAnimation() {
    Trigger("Idle_1", nullptr, "Angry");
}
void CharacterControl::RunAnimation() {
    Trigger(nullptr, nullptr, "Run");
}

// Undoes the pose and the borrowed colour of a group move; the position is not touched here.
void CharacterControl::BackToOriPos() {
    // This comes first because a Glide or Turn still running would go on overwriting the transform
    // after the reset.
    StopAllCoroutines();
    if (IsCubeman()) transform().localRotation = math::Euler(0, 180, 0);
    if (withBomb) {
        if (IsCubeman()) animator->SetTrigger("HandBomb");
        Bomb->BombReappear();
    } else {
        IdleAnimation();
    }
    if (!isRainbow) return;
    if (characterType == CharacterType::VariousObjects) {
        if (cloneRainbowObj) {
            Destroy(cloneRainbowObj.get());
            // Clearing the handle lets a later SetSkinColor store a fresh copy, and a second reset
            // finds nothing to destroy.
            cloneRainbowObj = nullptr;
        }
        if (characterObj) characterObj->SetActive(true);
        return;
    }
    // Rigid objects have returned by now, so whatever is not a cube person is a button and uses
    // meshRenderer.
    Renderer& renderer = IsCubeman() ? static_cast<Renderer&>(*SkinMeshRenderer) : *meshRenderer;
    // The rainbow material is the extra entry after the six colours.
    const auto& looks = gameManager->characterMats;
    auto mats = renderer.materials();
    // With seven entries this picks index 6. An empty list gives index 0, so at() throws instead
    // of size() - 1 wrapping round.
    mats.at(0) = looks.at(looks.empty() ? 0 : looks.size() - 1);
    renderer.SetMaterials(mats);
    WearMarkOf(gameManager->rainbowCharacterObj);
}

void CharacterControl::Killed() {
    // BackToOriCoro reads assignedGrid without a test, so it must not run after this.
    assignedGrid = nullptr;
}

// ---- Motion -------------------------------------------------------------------------------

Routine CharacterControl::Glide(Vector3 target, float speed, GlideEnd end, Vector3 backTo) {
    // Speed is in units per second and must be above zero, or t never passes 1 and the routine
    // never ends. Over a distance of 4 at speed 6 with a physics step of 0.02, step is 6 / 4 *
    // 0.02 = 0.03, so t first passes 1 on the 34th step.
    Vector3 start = transform().position();
    float dist = math::Distance(start, target);
    // A zero distance gives an infinite step: the loop runs once, the clamp holds the figure in
    // place, and one physics step still passes.
    float step =
        dist > 0 ? speed / dist * Time::fixedDeltaTime() : std::numeric_limits<float>::infinity();
    float t = 0;
    while (t <= 1) {
        t += step;
        transform().SetPosition(start + (target - start) * std::clamp(t, 0.0f, 1.0f));
        co_await NextPhysicsStep{};
    }
    if (end == GlideEnd::OnTarget)
        transform().SetPosition(target);
    else if (end == GlideEnd::Back)
        transform().SetPosition(backTo);
}

// turningSpeed is in turns per second whatever the angle: at 4, a quarter turn and a half turn
// both take about 0.25 seconds. It must be positive for the loop to end.
Routine CharacterControl::Turn(float yaw, bool withFlip) {
    Quaternion from = transform().rotation();
    Quaternion to = math::Euler(withFlip ? -180.0f : 0.0f, yaw, 0);
    float speed = gameManager->turningSpeed;
    float t = 0;
    for (;;) {
        t += Time::deltaTime() * speed;
        transform().SetRotation(math::Lerp(from, to, t));
        co_await EndOfFrame{};
        if (t > 1) break;
    }
}

Routine CharacterControl::LookAtCoro(Direction direction, bool withFlip) {
    float yaw = 0;
    switch (direction) {
        case Direction::Backward:
            yaw = 180;
            break;
        case Direction::Left:
            yaw = -90;
            break;
        case Direction::Right:
            yaw = 90;
            break;
        // Forward falls through to here and keeps yaw 0.
        default:
            break;
    }
    co_await Turn(yaw, withFlip);
}

Routine CharacterControl::LookAtCoro_LineMatch(GridDirection direction, bool withFlip,
                                               float delayTime) {
    co_await Seconds{delayTime};
    float yaw = 0;
    switch (direction) {
        case GridDirection::Backward:
            yaw = 180;
            break;
        case GridDirection::Left:
            yaw = -90;
            break;
        case GridDirection::Right:
            yaw = 90;
            break;
        case GridDirection::ForwardLeft:
            yaw = -45;
            break;
        case GridDirection::ForwardRight:
            yaw = 45;
            break;
        case GridDirection::BackwardLeft:
            // 180 + 45, the same heading as -135.
            yaw = 225;
            break;
        case GridDirection::BackwardRight:
            yaw = 135;
            break;
        default:
            break;
    }
    co_await Turn(yaw, withFlip);
}

// Hops over the listed figures in order and then leaves. Its first landing releases the figure
// landed on, whose own JumpCoro has been waiting, so the group sets off one after another.
// jumpTime serves as a speed: a larger value makes a quicker hop.
Routine CharacterControl::JumpCoro(std::vector<Ref<CharacterControl>> characterControls,
                                   float jumpTime, bool lastOne, GridDirection currentDirection) {
    while (isWaitingToJump)
        co_await NextPhysicsStep{};
    if (IsCubeman()) {
        Vector3 p = transform().position();
        // Undoes the lowering of a selected cube person quickly, so hop heights are counted from
        // 0.
        co_await Glide(Vector3(p.x, 0, p.z), 100, GlideEnd::OnTarget);
    }
    if (characterType == CharacterType::VariousObjects) jumpTime *= 0.7f;
    // The last figure has nobody ahead to hop over, so it runs off as soon as it is released.
    if (lastOne) {
        StartCoroutine(LeaveCoro(currentDirection, true, 0));
        co_return;
    }
    const float lift = characterType == CharacterType::VariousObjects ? 0.5f : 1.0f;
    const float apexRaise =
        3 * lift + (characterType == CharacterType::VariousObjects ? 0.7f : 0.0f);
    bool isCalledNext = false;
    // The figures ahead are held by handle: one that is gone by the time of its hop is passed by.
    for (const Ref<CharacterControl>& next : characterControls) {
        if (!next) continue;
        Vector3 from = transform().position();
        // The figure's own height is added to that of the next one, so landings climb. A cube
        // person at 0 hopping to a figure at 0 lands at 1, with its apex at (0 + 1) / 2 + 3 = 3.5;
        // another figure at 0 then gives a landing at 2.
        Vector3 landing = next->transform().position() + kUp * (from.y + lift);
        Vector3 apex = (from + landing) * 0.5f + kUp * apexRaise;
        co_await Glide(apex, 2 * jumpTime, GlideEnd::AsStepped);
        co_await Glide(landing, 2 * jumpTime, GlideEnd::OnTarget);
        SoundManager::instance->PlaymatchSound(0);
        gameManager->PairOne();
        if (!isCalledNext) {
            GroupedEffect();
            isCalledNext = true;
            // The handle is tested again because the figure can be destroyed during the two
            // glides.
            if (next) next->isWaitingToJump = false;
        }
    }
    StartCoroutine(LeaveCoro(currentDirection, false, 0));
}

Routine CharacterControl::LeaveCoro(GridDirection currentDirection, bool lastOne, float delayTime) {
    co_await Seconds{delayTime};
    if (lastOne) {
        RunAnimation();
        if (walkingSmoke) walkingSmoke->SetActive(true);
    }
    // The exit is a world point, not an offset from the figure. An object whose forward is (0, 0,
    // 1) leaves towards z = 20 for Forward; the diagonals use 10 along each axis. Other families
    // keep this default.
    Vector3 exit(0, 0, -20);
    if (characterType == CharacterType::VariousObjects) {
        Vector3 f = transform().forward(), r = transform().right();
        switch (currentDirection) {
            case GridDirection::None:
            case GridDirection::Backward:
                exit = -20.0f * f;
                break;
            case GridDirection::Forward:
                exit = 20.0f * f;
                break;
            case GridDirection::Left:
                exit = -20.0f * r;
                break;
            case GridDirection::Right:
                exit = 20.0f * r;
                break;
            case GridDirection::ForwardRight:
                exit = 10.0f * (f + r);
                break;
            case GridDirection::BackwardLeft:
                exit = 10.0f * (-f - r);
                break;
            case GridDirection::BackwardRight:
                exit = 10.0f * (r - f);
                break;
            default:
                exit = 10.0f * (f - r);
                break;
        }
    }
    // Keeping the present height makes the exit level, even from the top of a row of hops.
    exit.y = transform().position().y;
    if (IsCubeman()) StartCoroutine(LookAtCoro_LineMatch(GridDirection::Backward, false, 0));
    co_await Glide(exit, gameManager->movingSpeed, GlideEnd::OnTarget);
    IdleAnimation();
}

Routine CharacterControl::CrashCoro(Vector3 tarPos, GridDirection direction, float walkingSpeed) {
    StartCoroutine(LookAtCoro_LineMatch(direction, false, 0));
    // The figure stops halfway, so one going from x = 0 towards x = 4 crashes at x = 2.
    Vector3 mid = (transform().position() + tarPos) * 0.5f;
    co_await Glide(mid, walkingSpeed, GlideEnd::OnTarget);
    SoundManager::instance->PlayVibration_Middle();
    CrashAnimation();
    co_await Seconds{1.5f};
    StartCoroutine(BackToOriCoro());
}

// Walks the figure home to its cell, which must still be assigned, then turns it to face backward.
Routine CharacterControl::BackToOriCoro() {
    WalkAnimation();
    Vector3 p = transform().position();
    Vector3 c = assignedGrid->transform().position();
    // z is compared before x, so a figure off on both axes faces along z: at (1, 0, 2) with its
    // cell at the origin it turns Backward.
    Direction facing = p.z > c.z   ? Direction::Backward
                       : p.z < c.z ? Direction::Forward
                       : p.x < c.x ? Direction::Right
                       : p.x > c.x ? Direction::Left
                                   : Direction::Backward;
    StartCoroutine(LookAtCoro(facing, false));
    Vector3 rest = c + assignedGrid->characterAppearPos;
    co_await Glide(rest, gameManager->movingSpeed, GlideEnd::OnTarget);
    IdleAnimation();
    StartCoroutine(LookAtCoro(Direction::Backward, false));
}

// Shakes the figure ten times by at most 0.1 in x and z. Each Glide ends back on the origin, so
// the shakes never drift. With a physics step of 0.02, 8 / 0.1 * 0.02 = 1.6 already exceeds 1, so
// each shake lasts a single step.
Routine CharacterControl::IncorrectReactionCoro() {
    SoundManager::instance->PlayVibration_Middle();
    const Vector3 origin = transform().position();
    int shakes = 10;
    do {
        Vector3 r = Random::insideUnitSphere();
        Vector3 target(origin.x + 0.1f * r.x, origin.y, origin.z + 0.1f * r.z);
        co_await Glide(target, 8, GlideEnd::Back, origin);
    } while (--shakes > 0);
}

Routine CharacterControl::StandOrSitCoro(bool isStand, float walkingSpeed) {
    Vector3 p = transform().position();
    // Both heights are absolute world values, so repeated calls do not sink the figure further.
    co_await Glide(Vector3(p.x, isStand ? 0.0f : -0.18f, p.z), walkingSpeed, GlideEnd::OnTarget);
}

Routine CharacterControl::MoveCoro(Vector3 tarPos, Direction direction, float walkingSpeed) {
    WalkAnimation();
    StartCoroutine(LookAtCoro(direction, false));
    co_await Glide(tarPos, walkingSpeed, GlideEnd::OnTarget);
    IdleAnimation();
}

Routine CharacterControl::MoveCoro_LineMatch(Vector3 tarPos, float walkingSpeed, float delayTime) {
    co_await Seconds{delayTime};
    // The recolouring waits for the delay so that it shows as the walk begins. With no model
    // passed, a rigid object gets only the burst.
    if (isRainbow) SetSkinColor(characterColor, nullptr);
    WalkAnimation();
    co_await Glide(tarPos, walkingSpeed, GlideEnd::OnTarget);
    StartCoroutine(LeaveCoro(GridDirection::None, false, 0));
}

}  // namespace ph
