#pragma once
#include <string>
#include <vector>

#include "platform/core/Core.h"

namespace ph {

class GridFloor;
class GridManagerQueue;
class PassengerHelp;
class RectTransform;
class Text;

// How the passenger mode is played, taught once: on the first passenger level a hand draws the
// first move of a way the help found to bring every passenger out (from the passenger over the
// floor to a queue's arrow) with one short line, until the first passenger walks. It steps aside
// while the screen is touched and comes back after `idleReturn` seconds without a touch. Once a
// passenger walked it never shows again ("Tutorial.passengerWalkDone" in the preference store);
// with tips off in the settings it does not show.
class PassengerTutorial : public Component {
    PH_COMPONENT(PassengerTutorial)
  public:
    Ref<GridManagerQueue> gridManager;  // the floor controller: its walks end the lesson
    Ref<PassengerHelp> help;            // its search of the floor gives the move shown
    Ref<RectTransform> hand;            // the hand that draws the move (its pivot the fingertip)
    Ref<GameObject> moveLine;           // the line shown with the hand
    Ref<Text> lineText;                 // the words of that line
    bool firstLevel = false;            // this is the first passenger level: the lesson is here
    float idleReturn = 6;               // seconds without a touch before the hand comes back
    float handCycle = 2.6f;             // seconds of one shown drawing, with its pause
    float handRaise = 0.35f;            // world units above a tile that the fingertip points at
    std::string line = "Drag a passenger to an arrow";  // the line with the hand
    bool isHandShown = false;                           // the hand shows the move
    std::vector<Ref<GridFloor>> drawing;  // the tiles the shown move draws over, passenger first
    float idleTime = 0;                   // seconds since the screen was last touched
    float handTime = 0;                   // where the hand is in its cycle, in seconds

    template <class V>
    void fields(V& v) {
        v("gridManager", gridManager);
        v("help", help);
        v("hand", hand);
        v("moveLine", moveLine);
        v("lineText", lineText);
        v("firstLevel", firstLevel);
        v("idleReturn", idleReturn);
        v("handCycle", handCycle);
        v("handRaise", handRaise);
        v("line", line);
        v("isHandShown", isHandShown);
        v("drawing", drawing);
        v("idleTime", idleTime);
        v("handTime", handTime);
    }

    void Awake() override;
    void Update() override;

  private:
    void ShowHand(bool show);
    void PlaceHand();

    bool done_ = false;  // a passenger walked once (also in an earlier run)
};

}  // namespace ph
