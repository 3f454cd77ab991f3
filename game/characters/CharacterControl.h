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
    // The figure's colour; picks its bursts (a rainbow in a cut takes the group's).
    CharacterColor characterColor = CharacterColor::Red;
    // The visible model, hidden while a rainbow object shows a borrowed one.
    Ref<GameObject> characterObj;
    Ref<Animator> animator;  // the cube person's animation triggers (other families have none)
    Ref<SkinnedMeshRenderer> SkinMeshRenderer;  // a cube person's body
    Ref<MeshRenderer> meshRenderer;             // the model of an object or a button
    Ref<Outline> outline;                       // the selection highlight
    Ref<GameObject> walkingSmoke;  // the dust shown while a group's last figure runs off
    // The cell the figure belongs to (set at spawn, cleared when it is killed).
    Ref<GridControl> assignedGrid;
    Ref<GameManager> gameManager;  // the level's flow controller, for speeds, effects and materials
    bool isRainbow = false;        // the wild-card figure that matches every colour
    bool isSelected = false;       // the figure is part of the selection under way
    bool isWaitingToJump = false;  // the figure waits for its turn in a group's hop
    bool withBomb = false;         // the figure carries a bomb
    Ref<BombControl> Bomb;         // its bomb (hidden until SetBomb)
    bool withKey = false;          // the figure's cell holds a key
    bool withCage = false;         // the figure is caged (set and cleared by its cell)
    // The figure family, authored on the template.
    CharacterType characterType = CharacterType::VariousObjects;
    // The model a rainbow object borrows in a group; empty otherwise.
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
