/*
 * Turns raw pointer events into per-frame touches and a mouse-like primary pointer. InputFeed only
 * queues events; Latch(), run through the engine system that InstallInput() adds, applies them and
 * rebuilds the touches and primary flags. The Input getters read that latched result, so answers
 * do not change between two latches unless the feed is reset.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace ph {
namespace {

struct PendingEvent {
    enum Kind { Down, Move, Up, Cancel } kind;
    int id;
    Vector2 position;
};

struct Pointer {
    int id;
    Vector2 position;
    // Where the pointer stood when the current latch began; the frame's delta is measured from
    // here.
    Vector2 lastLatched;
    bool began = false;  // went down since the last latch
    bool ended = false;  // went up since the last latch
    bool canceled = false;
};

struct State {
    std::vector<PendingEvent> pending;
    // Events held back by the last latch, which are applied ahead of newer ones to keep their
    // order.
    std::vector<PendingEvent> deferred;
    std::vector<Pointer> pointers;  // in the order they went down
    std::vector<Touch> touches;
    bool primaryDown = false, primaryHeld = false, primaryUp = false, primaryCanceled = false;
    // A value of -1 means none, so a pointer needs an id of 0 or more to stay primary across
    // latches.
    int primaryId = -1;
    Vector2 primaryPosition{0, 0};
};

// Never destroyed, so components that read the input while the engine's destructor tears them
// down at exit still find it.
State& S() {
    static auto* s = new State();
    return *s;
}

Pointer* FindPointer(int id) {
    for (auto& p : S().pointers)
        if (p.id == id) return &p;
    return nullptr;
}

// Turns this frame's events into touches. A pointer that goes down and up between two latches is
// seen down in this frame and up in the next, so game code always sees both edges.
void Latch() {
    State& s = S();
    // Finished pointers stay through one latch so their last touch can be reported, and go at the
    // start of the next.
    std::erase_if(s.pointers, [](const Pointer& p) { return p.ended || p.canceled; });
    for (auto& p : s.pointers) {
        p.began = false;
        p.lastLatched = p.position;
    }
    std::vector<PendingEvent> events;
    // The swap also empties the deferred list, which the loop below may fill again.
    events.swap(s.deferred);
    events.insert(events.end(), s.pending.begin(), s.pending.end());
    s.pending.clear();
    for (size_t i = 0; i < events.size(); ++i) {
        const PendingEvent& e = events[i];
        Pointer* p = FindPointer(e.id);
        if (e.kind == PendingEvent::Down) {
            // A repeated Down for a pointer that is still down is ignored, so it does not begin
            // twice.
            if (p && !p->ended) continue;
            s.pointers.push_back({e.id, e.position, e.position, true, false, false});
        } else if (!p) {
            // Moves and releases for an id that is not down are dropped, for instance after a
            // reset.
            continue;
        } else if (p->began && (e.kind == PendingEvent::Up || e.kind == PendingEvent::Cancel)) {
            // Keep the release (and whatever follows it) for the next frame.
            s.deferred.assign(events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
            // With Down, Move, Up queued for one pointer, the first two apply now and the Up
            // waits. The next latch clears began first, so the Up then passes. Other pointers'
            // later events wait too, which keeps the overall order.
            break;
        } else if (e.kind == PendingEvent::Move) {
            p->position = e.position;
        } else if (e.kind == PendingEvent::Up) {
            p->position = e.position;
            p->ended = true;
        } else {
            // A cancel event carries no position, so the last known one is kept.
            p->canceled = true;
        }
    }

    s.touches.clear();
    for (const auto& p : s.pointers) {
        Touch t;
        t.fingerId = p.id;
        t.position = p.position;
        // A new touch reports no movement even if it moved before this latch. Otherwise several
        // moves add up: from 100 to 130 to 150 gives 50.
        t.deltaPosition = p.began ? Vector2(0) : p.position - p.lastLatched;
        // The order decides: a cancel outranks a release, and both outrank movement in the same
        // frame.
        t.phase = p.began                         ? TouchPhase::Began
                  : p.canceled                    ? TouchPhase::Canceled
                  : p.ended                       ? TouchPhase::Ended
                  : t.deltaPosition != Vector2(0) ? TouchPhase::Moved
                                                  : TouchPhase::Stationary;
        s.touches.push_back(t);
    }

    // The primary touch follows the oldest pointer; it ends with that pointer.
    s.primaryDown = s.primaryUp = s.primaryCanceled = false;
    const Pointer* primary = s.primaryId >= 0 ? FindPointer(s.primaryId) : nullptr;
    if (!primary) {
        s.primaryId = -1;
        for (const auto& p : s.pointers) {
            // Only a pointer that went down in this latch can become primary. With fingers 1 and 2
            // held, lifting 1 does not promote 2, but a finger 3 pressed later is taken.
            if (p.began) {
                s.primaryId = p.id;
                primary = &p;
                break;
            }
        }
        if (primary) s.primaryDown = true;
    }
    if (primary) {
        s.primaryPosition = primary->position;
        if (primary->ended || primary->canceled) {
            // A cancel sets primaryUp as well, so code that must not treat it as a click has to
            // check primaryCanceled().
            s.primaryUp = true;
            s.primaryCanceled = primary->canceled;
            s.primaryHeld = false;
            s.primaryId = -1;
        } else {
            s.primaryHeld = true;
        }
    } else {
        s.primaryHeld = false;
    }
}

class InputSystem : public EngineSystem {
  public:
    void OnInputLatch() override { Latch(); }
    void OnReset() override { InputFeed::Reset(); }
};

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    // Touch stands in for the left button only; other buttons read as not pressed.
    return button == 0 && S().primaryDown;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && S().primaryHeld;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().primaryUp;
}
Vector3 Input::mousePosition() {
    return Vector3(S().primaryPosition, 0);
}
bool Input::primaryCanceled() {
    return S().primaryCanceled;
}
int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    // An index out of range gives a default Touch instead of failing.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)]
                                                            : Touch{};
}
const std::vector<Touch>& Input::touches() {
    return S().touches;
}

void InputFeed::PointerDown(int id, Vector2 position) {
    S().pending.push_back({PendingEvent::Down, id, position});
}
void InputFeed::PointerMove(int id, Vector2 position) {
    S().pending.push_back({PendingEvent::Move, id, position});
}
void InputFeed::PointerUp(int id, Vector2 position) {
    S().pending.push_back({PendingEvent::Up, id, position});
}
void InputFeed::PointerCancel(int id) {
    S().pending.push_back({PendingEvent::Cancel, id, {}});
}

void InputFeed::Reset() {
    State& s = S();
    // Held pointers and deferred events go too, so a finger still down stays unknown until its
    // next Down.
    s = State{};
}

void InstallInput() {
    // Static, because the engine is given a pointer that must outlive this call.
    static InputSystem system;
    Engine::Get().AddSystem(&system);
}

}  // namespace ph
