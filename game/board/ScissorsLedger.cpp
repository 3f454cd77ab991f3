/*
 * Tracks which cells each scissors run has yet to cut, so that overlapping moves don't cut one
 * figure twice. A run enters through Add, then gets its routine from SetRoutine. Its cells leave
 * one by one, as the scissors set out (SetOutFor) or a later move claims them (TakeOver). Finish,
 * StopEntry and StopAll drop whole runs.
 */
#include "game/board/ScissorsLedger.h"

#include <algorithm>

#include "game/board/GridControl.h"
#include "platform/core/Engine.h"

namespace ph {

void ScissorsLedger::Add(size_t entry, GameObject* scissors, std::vector<Ref<GridControl>> cells) {
    runs_.push_back({entry, {}, scissors, std::move(cells)});
}

void ScissorsLedger::SetRoutine(const GameObject* scissors, RoutineHandle routine) {
    for (Run& run : runs_)
        if (run.scissors.get() == scissors) run.routine = routine;
}

int ScissorsLedger::TakeOver(const std::vector<Ref<GridControl>>& cells, Steps& steps) {
    int taken = 0;
    for (const auto& cell : cells) {
        for (Run& run : runs_) {
            auto at = std::find(run.pending.begin(), run.pending.end(), cell);
            if (at == run.pending.end()) continue;
            run.pending.erase(at);
            // A run marked kNoEntry fails this test, as its index is the largest size_t, so only
            // its pending list shrinks.
            if (run.entry < steps.size()) std::erase(steps[run.entry], cell);
            ++taken;
        }
    }
    return taken;
}

bool ScissorsLedger::SetOutFor(const GameObject* scissors, const GridControl* cell) {
    for (Run& run : runs_) {
        if (run.scissors.get() != scissors) continue;
        auto at = std::find(run.pending.begin(), run.pending.end(), cell);
        // No longer pending: a later move took the cell, or this run already set out for it.
        if (at == run.pending.end()) return false;
        run.pending.erase(at);
        return true;
    }
    return true;
}

bool ScissorsLedger::HasCellsLeft(const GameObject* scissors) const {
    for (const Run& run : runs_)
        if (run.scissors.get() == scissors) return !run.pending.empty();
    return false;
}

void ScissorsLedger::Finish(const GameObject* scissors) {
    std::erase_if(runs_,
                  [&](const Run& run) { return !run.scissors || run.scissors.get() == scissors; });
}

void ScissorsLedger::ForgetEntries() {
    for (Run& run : runs_)
        run.entry = kNoEntry;
}

void ScissorsLedger::StopEntry(size_t entry, Component& owner) {
    std::erase_if(runs_, [&](Run& run) {
        if (run.entry != entry) return false;
        // Stopped inside the predicate, while the record still holds the routine and scissors; the
        // erase then drops it.
        Stop(run, owner);
        return true;
    });
}

void ScissorsLedger::StopAll(Component& owner) {
    for (Run& run : runs_)
        Stop(run, owner);
    runs_.clear();
}

void ScissorsLedger::Stop(Run& run, Component& owner) {
    // The routine ends before its scissors are destroyed, so it can't resume with them gone.
    owner.StopCoroutine(run.routine);
    if (run.scissors) Destroy(run.scissors.get());
}

GameObject* ScissorsLedger::FirstScissors() const {
    for (const Run& run : runs_)
        if (GameObject* scissors = run.scissors.get()) return scissors;
    return nullptr;
}

}  // namespace ph
