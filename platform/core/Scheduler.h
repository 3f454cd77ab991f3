#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace ph {

class Component;
struct MethodEntry;

// Runs the timed routines and the delayed calls of the frame loop. Every wait is stamped with the
// phase counter it was queued in, so a routine never resumes twice in one phase and a wait queued
// during Update resumes in the next frame.
class Scheduler {
  public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle routine);
    void StopAll(Component& owner);
    bool IsRunning(RoutineHandle routine) const;
    size_t RunningCount() const { return used_; }

    void Wait(uint32_t record, WaitKind kind, double seconds);

    // Frame phases.
    void BeginUpdatePhase() { ++updateCount_; }
    void ResumePhysicsStep();
    void ResumeFrame(double now);
    void ResumeEndOfFrame();

    // Delayed calls.
    void Invoke(Component& target, const MethodEntry& method, double now, double delay,
                double period, bool repeating);
    void CancelInvokes(const Component& target, const std::string_view* method);
    bool IsInvoking(const Component& target, std::string_view method) const;
    void RunDueInvokes(double now);

    void Clear();

  private:
    friend void SetActiveRoutine(uint32_t record, std::coroutine_handle<> active);
    struct Record {
        Routine::Handle handle;  // the outermost routine: owns the chain, tells when it ended
        std::coroutine_handle<> active;  // the innermost routine of the chain: the one to resume
        Component* owner = nullptr;
        uint32_t generation = 1;
        bool used = false;
        bool running = false;
        bool stopped = false;
    };
    struct Entry {
        uint32_t index;
        uint32_t generation;
        uint64_t stamp;
    };
    struct TimedEntry {
        Entry entry;
        double wake;
        uint64_t seq;
    };
    struct InvokeEntry {
        Handle target;
        const MethodEntry* method;
        double due;
        double period;
        uint64_t seq;
        bool repeating;
        bool cancelled;
    };

    void Resume(const Entry& e);
    void Free(uint32_t index);
    Entry EntryFor(uint32_t record, uint64_t stamp) const;

    std::vector<Record> records_;
    std::vector<uint32_t> freeRecords_;
    size_t used_ = 0;

    std::vector<Entry> nextFrame_, physics_, endOfFrame_, work_;
    std::vector<TimedEntry> timed_, timedWork_, timedDue_;
    std::vector<InvokeEntry> invokes_, invokesDue_;

    uint64_t updateCount_ = 0;
    uint64_t physicsCount_ = 0;
    uint64_t endOfFrameCount_ = 0;
    uint64_t seq_ = 0;
};

}  // namespace ph
