#pragma once
#include "platform/core/Core.h"

namespace ph {

class GameManager;

// The question the house button asks before a level is left, since leaving costs a life: stay
// puts it away and the level goes on, leave goes home through GameManager.ButtonHomePresses. While
// it shows, the board takes no touches, so a tap on its buttons never moves a figure beneath.
class LeaveQuestion : public Component {
    PH_COMPONENT(LeaveQuestion)
  public:
    // The dimmed card with the question and its two buttons; hidden until asked.
    Ref<GameObject> question;
    // Leaves through its home operation (found at creation).
    Ref<::ph::GameManager> gameManager;
    // The question is showing.
    bool isAsking = false;
    // Leave was chosen; the scene is on its way out and a second press does nothing.
    bool isLeaving = false;

    template <class V>
    void fields(V& v) {
        v("question", question);
        v("gameManager", gameManager);
        v("isAsking", isAsking);
        v("isLeaving", isLeaving);
    }
    template <class M>
    static void methods(M& m) {
        m("Ask", &LeaveQuestion::Ask);
        m("Stay", &LeaveQuestion::Stay);
        m("Leave", &LeaveQuestion::Leave);
        m("ResumeBoard", &LeaveQuestion::ResumeBoard);
    }

    void Awake() override;
    void Update() override;

    // Shows the question (the house button); nothing once the level is won.
    void Ask();
    // Puts the question away; the board takes touches again from the next frame on.
    void Stay();
    // Leaves the level: a life is spent and the home scene opens.
    void Leave();
    // The board takes touches again (a frame after stay, so the tap on stay is not a touch of it).
    void ResumeBoard();

  private:
    void SetBoardTakesTouches(bool takes);
};

}  // namespace ph
