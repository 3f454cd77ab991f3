/*
 * Runs components' coroutines and delayed method calls from the engine's frame. Start puts a
 * routine in a reusable record and runs it to its first wait; a wait queues an entry with the
 * record's index, generation and a stamp, and the matching resume method wakes it. Freeing a
 * record raises its generation, so leftover entries and handles go stale and stopping need not
 * search the queues. A routine stopped while it runs is only marked, and Resume frees it
 * afterwards.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Method.h"
#include "platform/core/TypeInfo.h"

namespace ph {
namespace {
// Game time is a sum of frame times; a wait that is due within this margin is due now.
constexpr double kTimeEpsilon = 1e-7;

std::string Describe(const Component& c) {
    return c.type().name + " on '" + c.gameObject().name + "'";
}
}  // namespace

void QueueRoutineWait(uint32_t record, WaitKind kind, double seconds) {
    Engine::Get().scheduler().Wait(record, kind, seconds);
}

void SetActiveRoutine(uint32_t record, std::coroutine_handle<> active) {
    Scheduler& s = Engine::Get().scheduler();
    // Called as a routine awaits another or a nested one ends; without it the next wake-up would
    // resume the wrong coroutine.
    if (record < s.records_.size()) s.records_[record].active = active;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!owner.gameObject().activeInHierarchy() || owner.markedForDestroy()) {
        Log::Error("Routine could not be started because the object '" + owner.gameObject().name +
                   "' is inactive");
        h.destroy();
        return {};
    }
    uint32_t index;
    if (!freeRecords_.empty()) {
        index = freeRecords_.back();
        freeRecords_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.push_back({});
    }
    Record& r = records_[index];
    r.handle = h;
    r.active = h;
    r.owner = &owner;
    r.used = true;
    r.running = false;
    r.stopped = false;
    ++used_;
    ++owner.routineCount_;
    // Must be set before the first resume, because the routine's waits read their record from the
    // promise.
    h.promise().record = index;
    // Built before Resume, which may free this record and raise its generation, or grow the vector
    // and leave `r` dangling.
    RoutineHandle result{index, r.generation};
    Resume({index, r.generation, 0});
    return result;
}

void Scheduler::Resume(const Entry& e) {
    if (e.index >= records_.size()) return;
    {
        Record& r = records_[e.index];
        // Skips entries left by a routine that has since ended: one queued at generation 3 does
        // nothing once the record is at 4.
        if (!r.used || r.generation != e.generation || r.running) return;
        if (r.stopped) {
            Free(e.index);
            return;
        }
        r.running = true;
    }
    Routine::Handle h = records_[e.index].handle;
    {
        Engine::CallbackScope inside(Engine::Get());
        // Resumes the innermost routine of a nested chain, while `h` stays the outermost, whose
        // end finishes the record.
        records_[e.index].active.resume();
    }
    Record& r = records_[e.index];  // the vector may have grown while the routine ran
    r.running = false;
    if (h.done()) {
        // An inner routine's exception is rethrown at its co_await, so only what the outermost
        // leaves uncaught arrives here.
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& ex) {
                Log::Error("Exception in a routine of " + Describe(*r.owner) + ": " + ex.what());
            } catch (...) {
                Log::Error("Exception in a routine of " + Describe(*r.owner));
            }
        }
        Free(e.index);
    } else if (r.stopped) {
        Free(e.index);
    }
}

void Scheduler::Free(uint32_t index) {
    Record& r = records_[index];
    Routine::Handle h = r.handle;
    Component* owner = r.owner;
    r.handle = {};
    r.active = {};
    r.owner = nullptr;
    r.used = false;
    r.stopped = false;
    if (++r.generation == 0) r.generation = 1;
    freeRecords_.push_back(index);
    --used_;
    if (owner) --owner->routineCount_;
    // Destroyed last, because destructors in the coroutine's frame may call back into the
    // scheduler and must find the record already released. Nested routines held in the frame go
    // with it.
    if (h) h.destroy();
}

void Scheduler::Stop(RoutineHandle routine) {
    if (routine.index >= records_.size()) return;
    Record& r = records_[routine.index];
    if (!r.used || r.generation != routine.generation) return;
    // A coroutine must not be destroyed while it is executing, so this only leaves a mark for
    // Resume.
    if (r.running)
        r.stopped = true;
    else
        Free(routine.index);
}

void Scheduler::StopAll(Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (uint32_t i = 0; i < records_.size() && owner.routineCount_ > 0; ++i) {
        Record& r = records_[i];
        if (!r.used || r.owner != &owner) continue;
        if (r.running)
            r.stopped = true;
        else
            Free(i);
    }
}

bool Scheduler::IsRunning(RoutineHandle routine) const {
    if (routine.index >= records_.size()) return false;
    const Record& r = records_[routine.index];
    return r.used && r.generation == routine.generation && !r.stopped;
}

Scheduler::Entry Scheduler::EntryFor(uint32_t record, uint64_t stamp) const {
    return {record, records_[record].generation, stamp};
}

void Scheduler::Wait(uint32_t record, WaitKind kind, double seconds) {
    if (record >= records_.size() || !records_[record].used) return;
    switch (kind) {
        case WaitKind::NextFrame:
            nextFrame_.push_back(EntryFor(record, updateCount_));
            break;
        case WaitKind::NextPhysicsStep:
            physics_.push_back(EntryFor(record, physicsCount_));
            break;
        case WaitKind::EndOfFrame:
            endOfFrame_.push_back(EntryFor(record, endOfFrameCount_));
            break;
        case WaitKind::Seconds:
            // Stamped with the frame: even a wait of 0 s resumes in a later frame.
            timed_.push_back({EntryFor(record, static_cast<uint64_t>(Engine::Get().frameCount())),
                              Engine::Get().gameTime() + seconds, seq_++});
            break;
    }
}

void Scheduler::ResumePhysicsStep() {
    // Counting first separates old waits from new: a wait stamped 4 resumes when the count becomes
    // 5, and if that routine waits again it is stamped 5 and holds until the next step.
    ++physicsCount_;
    work_.swap(physics_);
    for (const Entry& e : work_) {
        if (e.stamp < physicsCount_)
            Resume(e);
        else
            physics_.push_back(e);
    }
    work_.clear();
}

void Scheduler::ResumeFrame(double now) {
    work_.swap(nextFrame_);
    for (const Entry& e : work_) {
        // updateCount_ is not advanced here, so a wait stamped with the current count goes back in
        // the queue.
        if (e.stamp < updateCount_)
            Resume(e);
        else
            nextFrame_.push_back(e);
    }
    work_.clear();

    const auto frame = static_cast<uint64_t>(Engine::Get().frameCount());
    // Due waits are set aside before they are resumed, because resuming can append to timed_.
    timedWork_.swap(timed_);
    for (const TimedEntry& t : timedWork_) {
        if (t.entry.stamp < frame && now + kTimeEpsilon >= t.wake)
            timedDue_.push_back(t);
        else
            timed_.push_back(t);
    }
    timedWork_.clear();
    // Waits due at 2.0 and 2.1 that both wake in a frame at 2.15 resume in that order; equal times
    // go by queueing order.
    std::sort(timedDue_.begin(), timedDue_.end(), [](const TimedEntry& a, const TimedEntry& b) {
        return a.wake != b.wake ? a.wake < b.wake : a.seq < b.seq;
    });
    for (const TimedEntry& t : timedDue_)
        Resume(t.entry);
    timedDue_.clear();
}

void Scheduler::ResumeEndOfFrame() {
    ++endOfFrameCount_;
    work_.swap(endOfFrame_);
    for (const Entry& e : work_) {
        if (e.stamp < endOfFrameCount_)
            Resume(e);
        else
            endOfFrame_.push_back(e);
    }
    work_.clear();
}

void Scheduler::Invoke(Component& target, const MethodEntry& method, double now, double delay,
                       double period, bool repeating) {
    // A negative delay counts as 0. `method` is kept by address, so it has to stay in place while
    // the call is pending.
    invokes_.push_back(
        {target.handle(), &method, now + std::max(0.0, delay), period, seq_++, repeating, false});
}

// A null `method` matches every pending call of the target.
void Scheduler::CancelInvokes(const Component& target, const std::string_view* method) {
    auto matches = [&](const InvokeEntry& e) {
        return e.target == target.handle() && (!method || e.method->name == *method);
    };
    std::erase_if(invokes_, matches);
    // RunDueInvokes may be walking this list by index, so its entries are marked rather than
    // erased.
    for (InvokeEntry& e : invokesDue_)
        if (matches(e)) e.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& target, std::string_view method) const {
    for (const InvokeEntry& e : invokes_)
        if (e.target == target.handle() && e.method->name == method) return true;
    for (const InvokeEntry& e : invokesDue_)
        if (!e.cancelled && e.target == target.handle() && e.method->name == method) return true;
    return false;
}

void Scheduler::RunDueInvokes(double now) {
    // Calls scheduled while these run are appended after `n` and wait for a later frame.
    size_t n = invokes_.size(), kept = 0;
    for (size_t i = 0; i < n; ++i) {
        if (now + kTimeEpsilon >= invokes_[i].due)
            invokesDue_.push_back(invokes_[i]);
        else
            invokes_[kept++] = invokes_[i];
    }
    if (invokesDue_.empty()) return;
    invokes_.erase(invokes_.begin() + static_cast<std::ptrdiff_t>(kept),
                   invokes_.begin() + static_cast<std::ptrdiff_t>(n));
    std::sort(invokesDue_.begin(), invokesDue_.end(),
              [](const InvokeEntry& a, const InvokeEntry& b) {
                  return a.due != b.due ? a.due < b.due : a.seq < b.seq;
              });
    for (size_t i = 0; i < invokesDue_.size(); ++i) {
        if (invokesDue_[i].cancelled) continue;
        auto* target = static_cast<Component*>(ObjectTable::Resolve(invokesDue_[i].target));
        if (!target) continue;  // dead targets are dropped silently
        const MethodEntry* method = invokesDue_[i].method;
        Engine::Get().Guard(*target, method->name.c_str(),
                            [&] { method->call(*target, MethodArg{}); });
        InvokeEntry& e = invokesDue_[i];
        // Checked again after the call, which may have cancelled itself or destroyed its target.
        if (e.repeating && !e.cancelled && ObjectTable::Resolve(e.target)) {
            InvokeEntry next = e;
            // Counts from the due time, not from now, to avoid drift: a call due at 1.0 with
            // period 0.5 that runs at 1.02 is next due at 1.5. A period of 0 or less repeats on
            // the next pass.
            next.due = e.period > 0 ? e.due + e.period : now;
            invokes_.push_back(next);
        }
    }
    invokesDue_.clear();
}

void Scheduler::Clear() {
    // Routines go first, as destructors in their frames could still queue work, which the clears
    // below then drop. The records stay allocated with raised generations, so old handles do not
    // match the routines that reuse them.
    for (uint32_t i = 0; i < records_.size(); ++i)
        if (records_[i].used) Free(i);
    nextFrame_.clear();
    physics_.clear();
    endOfFrame_.clear();
    timed_.clear();
    invokes_.clear();
    invokesDue_.clear();
}

}  // namespace ph
