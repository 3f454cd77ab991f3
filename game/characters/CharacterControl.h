#pragma once
#include <vector>

#include "game/GameTypes.h"
#include "platform/core/Core.h"

namespace ph {

class Animator;
class SkinnedMeshRenderer;
class MeshFilter;
class MeshRenderer;
class Outline;
class GridControl;
class GameManager;
class BombControl;

// A figure on the board: its look (colour, rainbow look, bomb darkening), its selection highlight,
// its animation triggers, its bursts, and the timed routines that jump, walk, crash and turn it.
class CharacterControl : public Component {
    PH_COMPONENT(CharacterControl)
  public:
    CharacterColor characterColor = CharacterColor::Red;
    Ref<GameObject> characterObj;
    Ref<Animator> animator;
    Ref<SkinnedMeshRenderer> SkinMeshRenderer;
    Ref<MeshRenderer> meshRenderer;
    Ref<Outline> outline;
    Ref<GameObject> walkingSmoke;
    Ref<GridControl> assignedGrid;
    Ref<GameManager> gameManager;
    bool isRainbow = false;
    bool isSelected = false;
    bool isWaitingToJump = false;
    bool withBomb = false;
    Ref<BombControl> Bomb;
    bool withKey = false;
    bool withCage = false;
    CharacterType characterType = CharacterType::VariousObjects;
    Ref<GameObject> cloneRainbowObj;
    // The shape that stands for the figure's colour where colours cannot be told apart (a cube
    // person's hat, a button's outline); a rainbow figure in a group wears its group colour's.
    Ref<MeshFilter> colorMark;

    template <class V>
    void fields(V& v) {
        v("characterColor", characterColor);
        v("characterObj", characterObj);
        v("animator", animator);
        v("SkinMeshRenderer", SkinMeshRenderer);
        v("meshRenderer", meshRenderer);
        v("outline", outline);
        v("walkingSmoke", walkingSmoke);
        v("assignedGrid", assignedGrid);
        v("gameManager", gameManager);
        v("isRainbow", isRainbow);
        v("isSelected", isSelected);
        v("isWaitingToJump", isWaitingToJump);
        v("withBomb", withBomb);
        v("Bomb", Bomb);
        v("withKey", withKey);
        v("withCage", withCage);
        v("characterType", characterType);
        v("cloneRainbowObj", cloneRainbowObj);
        v("colorMark", colorMark);
    }
    template <class M>
    static void methods(M& m) {
        m("SetSelected", &CharacterControl::SetSelected);
        m("SetUnSelected", &CharacterControl::SetUnSelected);
        m("ChangeColorEffect", &CharacterControl::ChangeColorEffect);
        m("GroupedEffect", &CharacterControl::GroupedEffect);
        m("BombAnimation", &CharacterControl::BombAnimation);
        m("CrashAnimation", &CharacterControl::CrashAnimation);
        m("RiseHandAnimation", &CharacterControl::RiseHandAnimation);
        m("RunAnimation", &CharacterControl::RunAnimation);
        m("WalkAnimation", &CharacterControl::WalkAnimation);
        m("IdleAnimation", &CharacterControl::IdleAnimation);
        m("HelpAnimation", &CharacterControl::HelpAnimation);
        m("AngryAnimation", &CharacterControl::AngryAnimation);
        m("BackToOriPos", &CharacterControl::BackToOriPos);
        m("Killed", &CharacterControl::Killed);
    }

    void SetBomb(GridControl* gridControl, int step);
    void SetSelected();
    void SetUnSelected(bool lightOnly);
    void SetSkinColor(CharacterColor color, GameObject* _cloneRainbowObj);
    void ChangeColorEffect();
    void GroupedEffect();
    void BombAnimation();
    float CrashAnimation();
    void RiseHandAnimation();
    void RunAnimation();
    void WalkAnimation();
    void IdleAnimation();
    void HelpAnimation();
    void AngryAnimation();
    void BackToOriPos();
    void Killed();

    // Timed routines (parameters by value: each routine owns what it was given).
    Routine JumpCoro(std::vector<Ref<CharacterControl>> characterControls, float jumpTime,
                     bool lastOne, GridDirection currentDirection);
    Routine LeaveCoro(GridDirection currentDirection, bool lastOne, float delayTime);
    Routine CrashCoro(Vector3 tarPos, GridDirection direction, float walkingSpeed);
    Routine IncorrectReactionCoro();
    Routine BackToOriCoro();
    Routine StandOrSitCoro(bool isStand, float walkingSpeed);
    Routine LookAtCoro(Direction direction, bool withFlip);
    Routine LookAtCoro_LineMatch(GridDirection direction, bool withFlip, float delayTime);
    Routine MoveCoro(Vector3 tarPos, Direction direction, float walkingSpeed);
    Routine MoveCoro_LineMatch(Vector3 tarPos, float walkingSpeed, float delayTime);

    // How a glide ends: exactly on its target, where its last step left it, or back on a point.
    enum class GlideEnd { OnTarget, AsStepped, Back };
    // The constant-speed move from the current position to `target`, one step per physics step.
    Routine Glide(Vector3 target, float speed, GlideEnd end, Vector3 backTo = Vector3(0));
    // Turns to yaw `yaw` (and -180 pitch with flip), one step per frame at the end of the frame.
    Routine Turn(float yaw, bool withFlip);

  private:
    bool IsCubeman() const { return characterType == CharacterType::Cubeman; }
    void Trigger(const char* reset1, const char* reset2, const char* set);
    void SpawnBurst(const TemplateRef<GameObject>& effect, float raise);
    // Wears the colour mark of `figure`'s template (nothing without a mark on either side).
    void WearMarkOf(const TemplateRef<GameObject>& figure);
};

}  // namespace ph
