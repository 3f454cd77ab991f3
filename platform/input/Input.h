#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace ph {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as seen in this frame. Positions are pixels, y up from the bottom edge.
struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

// The touch state of the current frame, latched once per frame before Update. The primary touch is
// the mouse's left button or the first finger; its position is mousePosition().
class Input {
  public:
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonUp(int button);    // went up this frame
    static Vector3 mousePosition();              // z is 0

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
};

// Where touches come from: the desktop backend, the scenario runner or a test. Events queue up
// between frames; the frame's input latch turns them into the state above.
class InputFeed {
  public:
    // A pointer (finger id, or 0 for the mouse) goes down, moves or goes up at a pixel position.
    static void PointerDown(int id, Vector2 position);
    static void PointerMove(int id, Vector2 position);
    static void PointerUp(int id, Vector2 position);
    // The system took the pointer away (the app lost focus, for instance).
    static void PointerCancel(int id);
    // Clears every pointer and pending event.
    static void Reset();
};

// Adds the input latch to the engine's frame loop (idempotent).
void InstallInput();

}  // namespace ph
