#include "game/tutorial/Tutorial.h"

#include <algorithm>

#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/flow/DataManager.h"
#include "game/flow/LevelManager.h"
#include "game/solver/HintManager.h"
#include "game/solver/SecondTapSearch.h"
#include "game/tutorial/HandStroke.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"

namespace ph {

PH_DEFINE_COMPONENT(Tutorial)

namespace {
constexpr const char* kTipsKey = "Tips";
constexpr const char* kFirstMoveKey = "Tutorial.firstMoveDone";
}  // namespace

bool Tutorial::TipsOn() {
    return Prefs::GetInt(kTipsKey, 1) != 0;
}

void Tutorial::SetTipsOn(bool on) {
    Prefs::SetInt(kTipsKey, on ? 1 : 0);
    DataManager::FlushLogged();
}

Tutorial::Tutorial() = default;
Tutorial::~Tutorial() = default;

void Tutorial::Awake() {
    gridManager = FindObjectOfType<GridManager>();
    levelManager = FindObjectOfType<LevelManager>();
    hintManager = FindObjectOfType<HintManager>();
    firstMoveDone_ = Prefs::GetInt(kFirstMoveKey, 0) != 0;
    idleTime = idleReturn;  // a new player sees the hand at once
    ShowHand(false);
    HideCard();
}

void Tutorial::Update() {
    bool tipsOn = TipsOn();
    UpdateCards(tipsOn);
    UpdateHand(tipsOn);
}

// ---- The first move -----------------------------------------------------------------------

bool Tutorial::OnFirstSession() const {
    const LevelManager* levels = levelManager.get();
    return levels && levels->CurrentLevel == 1 && levels->currentSessionCount == 1;
}

void Tutorial::UpdateHand(bool tipsOn) {
    GridManager* board = gridManager.get();
    if (!firstMoveDone_ && board && !board->CompletedSteps.empty()) {
        firstMoveDone_ = true;
        moveFrom = nullptr;
        moveTo = nullptr;
        Prefs::SetInt(kFirstMoveKey, 1);
        DataManager::FlushLogged();
    }
    // The player touching the screen is on it: the hand steps aside, and waits for a pause.
    bool touching =
        Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0);
    idleTime = touching ? 0 : idleTime + Time::deltaTime();
    const bool teaching = tipsOn && !firstMoveDone_ && board && OnFirstSession();
    // The player let the waiting tap go as the hand showed: the drag follows at once.
    if (releaseShown_ && !touching && !WaitingCell()) {
        releaseShown_ = false;
        idleTime = idleReturn;
    }
    Ref<GridControl> from, to;
    const bool waiting = teaching && !touching && WaitingCell();
    const bool known = waiting ? WaitingTapMove(from, to)
                               : teaching && hintManager && hintManager->FirstMove(from, to);
    if (!waiting) secondTap_.reset();
    if (!known || !shownCard.empty() || touching || idleTime < idleReturn) {
        ShowHand(false);
        return;
    }
    if (!isHandShown || from != moveFrom || to != moveTo || waiting != handTaps) handTime = 0;
    moveFrom = from;
    moveTo = to;
    handTaps = waiting;
    if (waiting && from == to) releaseShown_ = true;
    ShowHand(true);
    handTime = AdvanceCycle(handTime, Time::deltaTime(), handCycle);
    PlaceHand();
}

void Tutorial::ShowHand(bool show) {
    if (!show) handTime = 0;
    isHandShown = show;
    if (show && lineText)
        lineText->text = !handTaps ? dragLine : moveFrom == moveTo ? releaseLine : secondTapLine;
    ShowHandAndLine(hand.get(), moveLine.get(), show);
}

// The hand over the move, where it is in its cycle: its fingertip on the screen point above
// each figure, pressing in, sliding over, lifting away (a tap presses and lifts on moveTo).
void Tutorial::PlaceHand() {
    Camera* cam = Camera::main();
    if (!cam || !hand || !moveFrom || !moveTo) return;
    const Vector3 up{0, handRaise, 0};
    const Vector3 b = cam->WorldToScreenPoint(moveTo->transform().position() + up);
    std::vector<Vector3> stroke{b};
    if (!handTaps)
        stroke.insert(stroke.begin(),
                      cam->WorldToScreenPoint(moveFrom->transform().position() + up));
    PoseHand(*hand, stroke, handTime);
}

bool Tutorial::CardTookTouch() const {
    return card && card->gameObject().activeInHierarchy() && card->isPressed();
}

}  // namespace ph
