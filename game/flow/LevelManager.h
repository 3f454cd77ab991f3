#pragma once
#include <vector>

#include "game/flow/SessionDic.h"
#include "platform/core/Core.h"

namespace ph {

class GameManager;
class GridManager;

// The most figures of a random colour a session may hold: boardcheck proves every colour draw of
// them (6 to the power of this many), and a level with more is refused by the content check.
inline constexpr int kMostRandomColorFigures = 3;

// Plays a level's sessions in turn: the solved one slides away, the next slides in, the camera
// eases to the new size, and the board is pointed at the new cells.
class LevelManager : public Component {
    PH_COMPONENT(LevelManager)
  public:
    std::vector<SessionDic> sessionDics;  // the level's sessions in play order (at least one)
    int totalSessionsCount = 0;           // how many sessions the level has (set at creation)
    // The session being played, counted from 1; past the last once won.
    int currentSessionCount = 0;
    Ref<GameObject> currentSessionObj;  // the live copy of the current session
    int CurrentLevel = 0;               // the level number the HUD shows after "LEVEL "
    // Seconds a slide and a camera ease take, and before touches come back.
    float sessionTransitionTime = 2.0f;
    float sessionMoveAwayDistance = 15.0f;  // how far a session slides, in world units along x
    Ref<GameManager> gameManager;           // the level's flow controller (found at creation)
    // The board controller that plays the current session (found at creation).
    Ref<GridManager> gridManager;

    template <class V>
    void fields(V& v) {
        v("sessionDics", sessionDics);
        v("totalSessionsCount", totalSessionsCount);
        v("currentSessionCount", currentSessionCount);
        v("currentSessionObj", currentSessionObj);
        v("CurrentLevel", CurrentLevel);
        v("sessionTransitionTime", sessionTransitionTime);
        v("sessionMoveAwayDistance", sessionMoveAwayDistance);
        v("gameManager", gameManager);
        v("gridManager", gridManager);
    }
    // A written list of no sessions is a content error: a level needs one to start.
    void CheckLoaded(const Json& in, LoadContext& ctx) const {
        if (in.contains("sessionDics") && in["sessionDics"].is_array() && sessionDics.empty())
            ctx.ErrorAt("sessionDics", "a level needs at least one session");
    }
    template <class M>
    static void methods(M& m) {
        m("SessionPassed", &LevelManager::SessionPassed);
        m("RestartCurrentSession", &LevelManager::RestartCurrentSession);
        m("DebugChangeSession", &LevelManager::DebugChangeSession);
        m("LevelCompleted", &LevelManager::LevelCompleted);
        m("SetCurrentSession", &LevelManager::SetCurrentSession);
        m("ChangeSession", &LevelManager::ChangeSession);
        m("NextSessionStart", &LevelManager::NextSessionStart);
    }

    void Awake() override;
    void Start() override;

    void SessionPassed();
    void RestartCurrentSession();
    void DebugChangeSession(int newSession);
    void LevelCompleted();
    void SetCurrentSession();
    void ChangeSession();
    void NextSessionStart();
    Routine MoveSessionObjCoro(Ref<GameObject> sessionObj, bool isNewSession);
    Routine CamSizeCoro(float oldSize, float newSize, float time);

  private:
    const SessionDic& Current() const;
    // Logs a warning (which the content check fails on) for a session with more random-colour
    // figures than can be proven in every draw.
    static void WarnOfUnprovenDraws(const GameObject& session);

    // The live copy's slide-in and the camera ease under way: a newer session change replaces
    // them, so two routines never move one copy or the camera at once.
    RoutineHandle slideIn_;
    RoutineHandle camEase_;
};

}  // namespace ph
