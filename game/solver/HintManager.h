#pragma once
#include <memory>
#include <vector>

#include "platform/core/Core.h"

namespace ph {

class GridManager;
class GridControl;
class GameManager;
class LineRenderer;
class Text;
class BoardSearch;

// Help for a stuck player. It keeps a search of the board running in slices over the frames
// (after every move, undo or new session); the hint button then shows the solver's next move
// (both figures pulse and a guide line joins them) for `hintCost` money, free on the first
// `freeHintLevels` levels while the player has less; and when the board can no longer be
// cleared, a gentle "No more moves" message shows with the undo and restart buttons pulsing.
class HintManager : public Component {
    PH_COMPONENT(HintManager)
  public:
    Ref<GridManager> gridManager;            // the board controller, found at creation
    Ref<GameManager> gameManager;            // the level flow controller, found at creation
    Ref<Text> priceText;                     // the hint button's price: the cost, or "FREE"
    Ref<GameObject> noMovesMessage;          // shown while the board can no longer be cleared
    Ref<GameObject> priceNotice;             // shown a moment when a hint cannot be paid for
    std::vector<Ref<Transform>> stuckPulse;  // pulse while stuck: the undo and restart buttons
    int hintCost = 50;                       // money a hint costs
    int freeHintLevels = 3;                  // on levels up to this one, hints are free when poor
    int searchBudget = 250;                  // positions the search may expand in one frame
    float pulseRate = 1.5f;                  // pulses per second
    float pulseAmount = 0.15f;               // how much a pulse grows what it pulses
    float noticeTime = 2;                    // seconds the price notice stays
    Color lineColor{1, 0.7f, 0.2f, 1};       // the hint's guide line, brighter than the player's
    float lineWidth = 0.2f;
    bool isSearching = false;     // a search of the current board is under way
    bool isStuck = false;         // the current board can no longer be cleared
    bool isHintShown = false;     // a hint shows on the board
    Ref<GridControl> hintFrom;    // the shown hint: touch this figure...
    Ref<GridControl> hintTo;      // ...and drag to this one
    int hintsTaken = 0;           // hints shown in this level
    int lastSearchPositions = 0;  // positions the last finished search expanded
    int lastSearchFrames = 0;     // frames the last finished search was spread over

    template <class V>
    void fields(V& v) {
        v("gridManager", gridManager);
        v("gameManager", gameManager);
        v("priceText", priceText);
        v("noMovesMessage", noMovesMessage);
        v("priceNotice", priceNotice);
        v("stuckPulse", stuckPulse);
        v("hintCost", hintCost);
        v("freeHintLevels", freeHintLevels);
        v("searchBudget", searchBudget);
        v("pulseRate", pulseRate);
        v("pulseAmount", pulseAmount);
        v("noticeTime", noticeTime);
        v("lineColor", lineColor);
        v("lineWidth", lineWidth);
        v("isSearching", isSearching);
        v("isStuck", isStuck);
        v("isHintShown", isHintShown);
        v("hintFrom", hintFrom);
        v("hintTo", hintTo);
        v("hintsTaken", hintsTaken);
        v("lastSearchPositions", lastSearchPositions);
        v("lastSearchFrames", lastSearchFrames);
    }
    template <class M>
    static void methods(M& m) {
        m("ShowHint", &HintManager::ShowHint);
        m("HideHint", &HintManager::HideHint);
    }

    HintManager();
    ~HintManager() override;

    void Awake() override;
    void Update() override;

    // The hint button: shows the next move of a solution (paid, or free when it may be).
    void ShowHint();
    // Takes the shown hint off the board.
    void HideHint();
    // Whether a hint now would be free.
    bool HintIsFree() const;
    // The first move of a way to clear the board as it stands, once the search of it has found
    // one (shown or not, paid or not): false while searching, stuck or not in play.
    bool FirstMove(Ref<GridControl>& from, Ref<GridControl>& to) const;
    // What searching cost in real time (kept out of the fields, so runs stay alike): the last
    // finished search over all its frames, and the most one frame gave to searching.
    float lastSearchMilliseconds() const { return lastSearchMs_; }
    float longestSliceMilliseconds() const { return longestSliceMs_; }

  private:
    bool Settled(uint64_t* signature = nullptr) const;
    void BoardChanged();
    void SearchFinished();
    bool Pay();
    void Present();
    void ShowStuck(bool stuck);
    void Pulse(Transform& t);
    void StopPulses(bool stuckOnes);
    Routine PulseCoro(Ref<Transform> t, Vector3 rest);

    struct Pulsing {
        RoutineHandle routine;
        Ref<Transform> target;
        Vector3 rest;
        bool stuck;
    };
    std::unique_ptr<BoardSearch> search_;
    std::vector<Ref<GridControl>> searchCells_;  // the board's cells when the search began
    uint64_t signature_ = 0;
    bool known_ = false;  // signature_ describes the current board
    bool hintWanted_ = false;
    float searchMs_ = 0;
    float lastSearchMs_ = 0;
    float longestSliceMs_ = 0;
    int searchFrames_ = 0;
    Ref<LineRenderer> line_;
    std::vector<Pulsing> pulses_;
    double noticeUntil_ = 0;
};

}  // namespace ph
