/*
 * Runs the passenger lesson as a check made afresh each frame. Update first looks for a walk that
 * ends the lesson, then counts idle time, then asks PassengerHelp for a move, and either hides the
 * hand or poses it through HandStroke. The finished state is read from Prefs once in Awake and
 * kept in done_ afterwards.
 */
#include "game/tutorial/PassengerTutorial.h"

#include "game/flow/DataManager.h"
#include "game/passenger/GridFloor.h"
#include "game/passenger/GridManagerQueue.h"
#include "game/passenger/PassengerHelp.h"
#include "game/tutorial/HandStroke.h"
#include "game/tutorial/Tutorial.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"

namespace ph {

PH_DEFINE_COMPONENT(PassengerTutorial)

namespace {
constexpr const char* kWalkDoneKey = "Tutorial.passengerWalkDone";
}  // namespace

void PassengerTutorial::Awake() {
    // References already set are kept; the scene is searched only for missing ones.
    if (!gridManager) gridManager = FindObjectOfType<GridManagerQueue>();
    if (!help) help = FindObjectOfType<PassengerHelp>();
    done_ = Prefs::GetInt(kWalkDoneKey, 0) != 0;
    idleTime = idleReturn;  // a new player sees the hand at once
    ShowHand(false);
}

void PassengerTutorial::Update() {
    const GridManagerQueue* floor = gridManager.get();
    // Tested before the hand is handled, so the frame that sees the walk also hides the hand.
    // Walks on other levels do not end the lesson.
    if (!done_ && firstLevel && floor && floor->isWalking) {
        done_ = true;
        Prefs::SetInt(kWalkDoneKey, 1);
        DataManager::FlushLogged();
    }
    const bool touching =
        Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0);
    idleTime = touching ? 0 : idleTime + Time::deltaTime();
    std::vector<Ref<GridFloor>> move;
    // FirstDrawing comes last so that the help is asked only when the other conditions hold. It
    // supplies the tiles in move.
    const bool known = !done_ && firstLevel && Tutorial::TipsOn() && floor && !floor->isWalking &&
                       help && help->FirstDrawing(move);
    if (!known || touching || idleTime < idleReturn) {
        ShowHand(false);
        return;
    }
    // A newly shown hand or a different move starts from the press instead of partway through a
    // slide. The comparison has to precede the assignment to drawing below.
    if (!isHandShown || move != drawing) handTime = 0;
    drawing = std::move(move);
    ShowHand(true);
    handTime = AdvanceCycle(handTime, Time::deltaTime(), handCycle);
    PlaceHand();
}

void PassengerTutorial::ShowHand(bool show) {
    // Clearing the time on hiding makes the next showing begin a fresh cycle.
    if (!show) handTime = 0;
    isHandShown = show;
    if (show && lineText) lineText->text = line;
    ShowHandAndLine(hand.get(), moveLine.get(), show);
}

// The hand over the drawing, where it is in its cycle: its fingertip on the screen point above
// each tile in turn.
void PassengerTutorial::PlaceHand() {
    Camera* cam = Camera::main();
    // Without a camera there are no screen points, so the hand stays where it was.
    if (!cam || !hand) return;
    std::vector<Vector3> stroke;
    // Tiles that no longer exist are skipped and the stroke joins the rest; if none remain,
    // HandAlong returns a pose with alpha 0.
    for (const Ref<GridFloor>& tile : drawing)
        if (tile)
            stroke.push_back(
                cam->WorldToScreenPoint(tile->transform().position() + Vector3{0, handRaise, 0}));
    PoseHand(*hand, stroke, handTime);
}

}  // namespace ph
