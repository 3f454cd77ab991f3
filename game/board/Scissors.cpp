/*
 * Fires the cutting animation through `animator`, which must already be set.
 */
#include "game/board/Scissors.h"

#include "platform/visual/Animator.h"

namespace ph {

PH_DEFINE_COMPONENT(Scissors)

void Scissors::CutAction() {
    animator->ResetTrigger("Cut");
    animator->SetTrigger("Cut");
}

}  // namespace ph
