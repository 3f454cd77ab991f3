#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the engine's frame.
//
//   Routine GridManager::BlinkCoro(float period) {   // parameters by value
//       while (true) { Toggle(); co_await Seconds{period}; }
//   }
//   StartCoroutine(BlinkCoro(0.5f));
//
// A routine runs at once up to its first wait. Stopping it (StopAllCoroutines, deactivating or
// destroying the owner) tears it down at a suspension point, never in the middle of its own code.
// A routine may `co_await` another routine: the inner one runs as part of the outer (same owner,
// same waits) and the outer goes on when the inner ends.
#if __has_include(<coroutine>)  // a library with coroutines elsewhere gets them from a shim
#include <coroutine>
#endif
#include <cstdint>
#include <exception>

namespace ph {

// Identifies one started routine (for StopCoroutine); reads as finished once it has ended.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool IsNull() const { return generation == 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Tells the scheduler which coroutine of a nested chain runs next for a record.
void SetActiveRoutine(uint32_t record, std::coroutine_handle<> active);

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            Handle parent = h.promise().parent;
            if (!parent) return std::noop_coroutine();
            SetActiveRoutine(h.promise().record, parent);
            return parent;
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        uint32_t record = UINT32_MAX;  // the scheduler's record, set when started
        Handle parent;                 // the routine awaiting this one, if any
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    // Awaiting a routine runs it inside the awaiting one.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().parent = parent;
            child.promise().record = parent.promise().record;
            SetActiveRoutine(parent.promise().record, child);
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    NestedAwaiter operator co_await() & noexcept { return {handle_}; }
    NestedAwaiter operator co_await() && noexcept { return {handle_}; }

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();  // never started
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

enum class WaitKind { NextFrame, NextPhysicsStep, EndOfFrame, Seconds };

// Called by the awaitables below; queues the routine's record for the given wake-up.
void QueueRoutineWait(uint32_t record, WaitKind kind, double seconds);

template <WaitKind Kind>
struct WaitFor {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { QueueRoutineWait(h.promise().record, Kind, 0); }
    void await_resume() const noexcept {}
};

// Resume after the next Update phase.
using NextFrame = WaitFor<WaitKind::NextFrame>;
// Resume after the next physics step.
using NextPhysicsStep = WaitFor<WaitKind::NextPhysicsStep>;
// Resume after rendering, at the end of the frame.
using EndOfFrame = WaitFor<WaitKind::EndOfFrame>;

// Resume once this many seconds of scaled game time have passed.
struct Seconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        QueueRoutineWait(h.promise().record, WaitKind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

}  // namespace ph
