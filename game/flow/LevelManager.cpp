/*
 * Keeps one live copy of a session on the board and swaps it when a session is passed, restarted
 * or picked by number. Awake finds the managers and copies the first session; Start then reports
 * it to the game manager. A pass raises currentSessionCount and either finishes the level or runs
 * ChangeSession, which hands the new copy to the grid at once while both copies slide. Play stays
 * paused until the incoming slide ends in NextSessionStart.
 */
#include "game/flow/LevelManager.h"

#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "platform/visual/Camera.h"

namespace ph {

PH_DEFINE_COMPONENT(LevelManager)

const SessionDic& LevelManager::Current() const {
    // The count starts at 1 and the list at 0, so session 1 reads entry 0. The count must lie
    // within the list: after the last session is passed it is one too high, and at() would throw.
    return sessionDics.at(static_cast<size_t>(currentSessionCount - 1));
}

void LevelManager::Awake() {
    gameManager = FindObjectOfType<GameManager>();
    gridManager = FindObjectOfType<GridManager>();
    if (sessionDics.empty()) return;
    totalSessionsCount = static_cast<int>(sessionDics.size());
    currentSessionCount = 1;
    for (auto& s : sessionDics) {
        if (!s.session) continue;
        // The scene's own session objects serve as templates and stay inactive; play happens on
        // copies, so a restart gets an untouched board.
        s.session->SetActive(false);
        WarnOfUnprovenDraws(*s.session);
    }
    currentSessionObj = Instantiate(*sessionDics[0].session);
    SetCurrentSession();
}

void LevelManager::WarnOfUnprovenDraws(const GameObject& session) {
    int random = 0;
    // Inactive children are asked for as well, since Awake has just deactivated the session. Three
    // such figures mean 6 x 6 x 6 = 216 draws and pass; a fourth would mean 1296 and warns.
    for (const GridControl* cell : session.GetComponentsInChildren<GridControl>(true))
        if (cell->initalCharacter && cell->isRandomColor && !cell->isRainbow) ++random;
    if (random > kMostRandomColorFigures)
        Log::Warning("Session " + session.name + " has " + std::to_string(random) +
                     " figures of a random colour; a session may have at most " +
                     std::to_string(kMostRandomColorFigures) +
                     ", so that every colour draw can be proven");
}

void LevelManager::SetCurrentSession() {
    currentSessionObj->SetActive(true);
    gridManager->CheckNewSession(currentSessionObj.get());
    float size = sessionDics[0].camSize;
    if (size != 0)
        if (Camera* cam = Camera::main()) cam->orthographicSize = size;
}

void LevelManager::Start() {
    gameManager->GameStart();
    gameManager->SetCurrentLevel(CurrentLevel);
    gameManager->SetCurrentSession(currentSessionCount, Current().isHard);
    if (DataManager::instance) DataManager::instance->LevelStart();
}

void LevelManager::SessionPassed() {
    if (gameManager->isLevelWon) return;  // a won level has no session to pass or replay
    gameManager->isGamePaused = true;
    // The count goes up before the test: with 3 sessions, passing the third makes it 4, which
    // completes the level.
    currentSessionCount += 1;
    if (currentSessionCount > totalSessionsCount)
        LevelCompleted();
    else
        ChangeSession();
}

void LevelManager::LevelCompleted() {
    gameManager->GameFinish(true);
}

void LevelManager::ChangeSession() {
    Ref<GameObject> old = currentSessionObj;
    currentSessionObj = nullptr;
    currentSessionObj = Instantiate(*Current().session);
    currentSessionObj->SetActive(true);
    gridManager->CheckNewSession(currentSessionObj.get());
    // A copy still sliding in is replaced: it slides out from where it got to instead.
    StopCoroutine(slideIn_);
    StartCoroutine(MoveSessionObjCoro(old, false));
    slideIn_ = StartCoroutine(MoveSessionObjCoro(currentSessionObj, true));
    float size = Current().camSize;
    if (size != 0) {
        if (Camera* cam = Camera::main()) {
            StopCoroutine(camEase_);
            camEase_ =
                StartCoroutine(CamSizeCoro(cam->orthographicSize, size, sessionTransitionTime));
        }
    }
    // A change made during an earlier transition drops that one's pending call, so SessionReady
    // waits the full time for the newest session.
    gridManager->CancelInvoke("SessionReady");
    gridManager->Invoke("SessionReady", sessionTransitionTime);
}

// The copy is held by handle: one destroyed while it slides (its level left, say) ends the
// slide quietly.
Routine LevelManager::MoveSessionObjCoro(Ref<GameObject> sessionObj, bool isNewSession) {
    if (!sessionObj) co_return;
    Transform& t = sessionObj->transform();
    // The new copy is first shifted right by the distance, so its target is the place it was
    // created at. With a distance of 15 and x at 0, it runs from 15 to 0 while the old copy runs
    // from 0 to -15.
    if (isNewSession) t.SetPosition(t.position() + Vector3(sessionMoveAwayDistance, 0, 0));
    Vector3 startPos = t.position();
    Vector3 targetPos = startPos - Vector3(sessionMoveAwayDistance, 0, 0);
    float time = sessionTransitionTime;
    float elapsed = 0;
    while (elapsed <= time) {
        elapsed += Time::deltaTime();
        sessionObj->transform().SetPosition(math::Lerp(startPos, targetPos, elapsed / time));
        co_await NextFrame{};
        if (!sessionObj) co_return;
    }
    // The last frame rarely lands on the exact time, so the end position is set outright.
    sessionObj->transform().SetPosition(targetPos);
    if (isNewSession)
        NextSessionStart();
    else
        Destroy(sessionObj.get());
}

Routine LevelManager::CamSizeCoro(float oldSize, float newSize, float time) {
    float elapsed = 0;
    while (elapsed <= time) {
        elapsed += Time::deltaTime();
        if (Camera* cam = Camera::main())
            cam->orthographicSize =
                oldSize + (newSize - oldSize) * std::clamp(elapsed / time, 0.0f, 1.0f);
        co_await NextFrame{};
    }
    if (Camera* cam = Camera::main()) cam->orthographicSize = newSize;
}

void LevelManager::NextSessionStart() {
    // A session replayed just before the level was won arrives after the win: nothing to show.
    if (gameManager->isLevelWon) return;
    gameManager->SetCurrentSession(currentSessionCount, Current().isHard);
    gameManager->isGamePaused = false;
}

void LevelManager::RestartCurrentSession() {
    if (gameManager->isLevelWon) return;
    gameManager->StopAllCoroutines();
    gameManager->isInExecution = false;
    // SessionPassed adds the one taken off here, so session 2 goes to 1 and back to 2, and
    // ChangeSession makes a fresh copy of it.
    currentSessionCount -= 1;
    SessionPassed();
}

void LevelManager::DebugChangeSession(int newSession) {
    // Counted from 1 and not checked here: the number must be one of the level's sessions, or
    // Current() throws.
    currentSessionCount = newSession;
    gameManager->isGamePaused = true;
    ChangeSession();
}

}  // namespace ph
