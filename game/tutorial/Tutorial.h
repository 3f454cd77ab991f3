#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Core.h"

namespace ph {

class Button;
class GridControl;
class GridManager;
class HintManager;
class LevelManager;
class RectTransform;
class SecondTapSearch;
class Text;

// One card of the tips: the obstacle it is about and the line it says.
struct TipCard {
    std::string obstacle;  // "bomb", "stone", "crate", "cage" or "scissors"
    std::string text;      // what the obstacle does, in one line

    template <class V>
    void fields(V& v) {
        v("obstacle", obstacle);
        v("text", text);
    }
};

// What the game teaches a new player, shown around the rules and never in their way (nothing of
// it takes a touch from the board, apart from a tap on a card).
// - The first move: on the first level's first session a hand shows the drag of the first move of
//   a solution of the live board, with one short line, until the player's first group; while the
//   player touches the screen it steps aside, and it comes back after `idleReturn` seconds without
//   a touch. Once a group was made it never shows again.
//   A first tap that waits for its second is helped the same way: after `idleReturn` seconds the
//   hand taps the figure whose tap makes a group of the waiting one that leaves a board still
//   to be cleared; when none does, it taps the waiting figure itself (a second tap on it lets it
//   go, as the touch rules say) with its own line, and once the tap is let go the drag shows.
// - The obstacles: the first time a bomb, a stone, a crate, a cage with its key or the scissors
//   are on the board, a card says in one line what they do, with rings round them, until the card
//   is tapped. Each card shows once.
// - Tips can be turned off in the settings: then neither shows.
// What was done and seen is saved in the preference store ("Tutorial.firstMoveDone",
// "Tutorial.seen.<obstacle>", the switch "Tips").
class Tutorial : public Component {
    PH_COMPONENT(Tutorial)
  public:
    Ref<GridManager> gridManager;    // the board controller, found at creation
    Ref<LevelManager> levelManager;  // the session controller, found at creation
    Ref<HintManager> hintManager;    // its search of the live board gives the first move
    Ref<RectTransform> hand;         // the hand that shows the first move (its pivot the fingertip)
    Ref<GameObject> moveLine;        // the line shown with the hand
    Ref<Text> lineText;              // the words of that line
    Ref<Button> card;                // the obstacle card; a tap on it puts it away
    Ref<Text> cardText;              // the card's line
    // Rings round what a card is about (a cage and its key take two).
    std::vector<Ref<RectTransform>> highlights;
    std::vector<TipCard> cards;  // the cards' lines, by obstacle
    float idleReturn = 6;        // seconds without a touch before the hand comes back
    float handCycle = 2.6f;      // seconds of one shown drag, with its pause
    float handRaise = 0.35f;     // world units above a cell that the fingertip points at
    float ringMargin = 24;       // canvas units a ring stands out round its object
    float ringPulseRate = 1.2f;  // the rings' pulses per second
    std::string dragLine = "Drag over figures of one colour";  // the line with the drag
    std::string secondTapLine = "Now tap its partner";  // with the tap that completes a first tap
    std::string releaseLine = "Tap it again to let it go";  // with the tap that lets one go
    bool isHandShown = false;                               // the hand shows the first move
    // The move the hand shows (or showed last, while it steps aside): from this figure...
    Ref<GridControl> moveFrom;
    Ref<GridControl> moveTo;  // ...over the line to this one
    // The hand taps moveTo instead (the second tap of a waiting first tap on moveFrom, or, when
    // moveTo is moveFrom, the tap that lets it go).
    bool handTaps = false;
    float idleTime = 0;     // seconds since the screen was last touched
    float handTime = 0;     // where the hand is in its cycle, in seconds
    std::string shownCard;  // the obstacle whose card shows, empty while none does

    template <class V>
    void fields(V& v) {
        v("gridManager", gridManager);
        v("levelManager", levelManager);
        v("hintManager", hintManager);
        v("hand", hand);
        v("moveLine", moveLine);
        v("lineText", lineText);
        v("card", card);
        v("cardText", cardText);
        v("highlights", highlights);
        v("cards", cards);
        v("idleReturn", idleReturn);
        v("handCycle", handCycle);
        v("handRaise", handRaise);
        v("ringMargin", ringMargin);
        v("ringPulseRate", ringPulseRate);
        v("dragLine", dragLine);
        v("secondTapLine", secondTapLine);
        v("releaseLine", releaseLine);
        v("isHandShown", isHandShown);
        v("moveFrom", moveFrom);
        v("moveTo", moveTo);
        v("handTaps", handTaps);
        v("idleTime", idleTime);
        v("handTime", handTime);
        v("shownCard", shownCard);
    }
    template <class M>
    static void methods(M& m) {
        m("DismissCard", &Tutorial::DismissCard);
    }

    Tutorial();
    ~Tutorial() override;
    void Awake() override;
    void Update() override;

    // The card's button: puts the card away (the next unseen card of the board may follow).
    void DismissCard();
    // True while the touch that is down went down on the card: that touch is the card's, and
    // the board leaves it alone from its press to its release.
    bool CardTookTouch() const;

    // Whether tips show (the settings switch; on for a new player).
    static bool TipsOn();
    static void SetTipsOn(bool on);

  private:
    // The first move.
    void UpdateHand(bool tipsOn);
    bool OnFirstSession() const;
    void ShowHand(bool show);
    void PlaceHand();
    // A first tap waiting for its second: the cell it waits on, or null.
    GridControl* WaitingCell() const;
    // Keeps the search of what completes the waiting tap up to date and running; the hand's
    // move once it is decided.
    bool WaitingTapMove(Ref<GridControl>& from, Ref<GridControl>& to);

    // The cards.
    void UpdateCards(bool tipsOn);
    void FindObstacles();
    bool ShowNextCard();
    void HideCard();
    void PlaceHighlights();
    const TipCard* CardFor(const std::string& obstacle) const;

    // An obstacle the board holds that has a card: its name and what the rings go round.
    struct Found {
        std::string obstacle;
        std::vector<Ref<GameObject>> targets;
    };
    std::vector<Found> waiting_;           // obstacles of the board whose cards are still to come
    std::vector<Ref<GameObject>> ringed_;  // what the shown card's rings go round
    Ref<GameObject> lookedAt_;             // the session copy whose obstacles were looked for
    bool lookedAtCut_ = false;             // the board's cutting was looked at for the scissors
    bool firstMoveDone_ = false;           // a group was made once (also in an earlier run)
    std::unique_ptr<SecondTapSearch> secondTap_;  // what completes the waiting tap
    Ref<GridControl> secondTapFor_;               // the cell of the tap that search is for
    bool releaseShown_ = false;                   // the hand showed how to let a waiting tap go
    float ringTime_ = 0;
};

}  // namespace ph
