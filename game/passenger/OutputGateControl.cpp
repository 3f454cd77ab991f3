/*
 * Plays the open or close clip only when the gate's state changes; isOpen flips even if no
 * Animation was found.
 */
#include "game/passenger/OutputGateControl.h"

namespace ph {

PH_DEFINE_COMPONENT(OutputGateControl)

void OutputGateControl::Awake() {
    ani = GetComponent<Animation>();
}

void OutputGateControl::Open() {
    if (isOpen) return;
    if (ani) ani->Play("GateOpen");
    isOpen = true;
}

void OutputGateControl::Close() {
    if (!isOpen) return;
    if (ani) ani->Play("GateClose");
    isOpen = false;
}

}  // namespace ph
