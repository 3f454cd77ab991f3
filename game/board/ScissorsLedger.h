#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace ph {

class GridControl;

// The bookkeeping of a button board's scissors runs: which run still owns which figures (the
// cells it has not set out for yet), the undo entry each run cuts for, and the routine and
// scissors to stop when a run must end early. The board owns one and starts the routines; a
// figure taken by a later move leaves the earlier run, so each figure is cut by one move only.
class ScissorsLedger {
  public:
    // The undo entry of a run whose history is gone (the session was won).
    static constexpr size_t kNoEntry = static_cast<size_t>(-1);
    // The undo history the runs' entries index: the cells of each resolved group, oldest first.
    using Steps = std::vector<std::vector<Ref<GridControl>>>;

    // Records the run of `scissors` cutting `cells` in order, for undo entry `entry`; its routine
    // follows once started (SetRoutine).
    void Add(size_t entry, GameObject* scissors, std::vector<Ref<GridControl>> cells);
    // The routine of the run of `scissors`.
    void SetRoutine(const GameObject* scissors, RoutineHandle routine);

    // Takes `cells` away from the earlier runs that have not reached them: each leaves that run
    // and that run's undo entry in `steps`. Returns how many were taken (figures back on the
    // board's count until the new move takes them).
    int TakeOver(const std::vector<Ref<GridControl>>& cells, Steps& steps);
    // True when the run of `scissors` still owns `cell` (no run: it owns every cell); the cell
    // is then no longer pending.
    bool SetOutFor(const GameObject* scissors, const GridControl* cell);
    // True when the run of `scissors` has a cell left to cut.
    bool HasCellsLeft(const GameObject* scissors) const;

    // Forgets the run of `scissors` (it ended by itself), and every run whose scissors are gone.
    void Finish(const GameObject* scissors);
    // Runs still leaving belong to no undo entry now (the history was cleared).
    void ForgetEntries();
    // Stops the runs cutting for undo entry `entry`: their routines, started on `owner`, and
    // their scissors, taken off the board.
    void StopEntry(size_t entry, Component& owner);
    // Stops every run (the session was replaced: its scissors never cut the new one).
    void StopAll(Component& owner);

    // True while scissors are still cutting.
    bool empty() const { return runs_.empty(); }
    // The scissors of the first run still cutting, or null.
    GameObject* FirstScissors() const;

  private:
    // A run still cutting the group of one undo entry: the entry's index (or kNoEntry), the
    // routine, its scissors and the cells it has not set out for yet, in order.
    struct Run {
        size_t entry = kNoEntry;
        RoutineHandle routine;
        Ref<GameObject> scissors;
        std::vector<Ref<GridControl>> pending;
    };
    static void Stop(Run& run, Component& owner);

    std::vector<Run> runs_;
};

}  // namespace ph
