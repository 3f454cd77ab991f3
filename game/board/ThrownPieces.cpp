/*
 * Moves each piece out of its old parent first, so the caller can destroy that parent while the
 * pieces fly on.
 */
#include "game/board/ThrownPieces.h"

#include "platform/physics/Rigidbody.h"

namespace ph {

void ThrowPieces(std::vector<Transform*> pieces, Transform* parent) {
    for (Transform* piece : pieces) {
        piece->SetParent(parent);
        float r = Random::Range(1.0f, 1.5f);
        // Pieces without a body still get destroyed.
        if (auto* body = piece->GetComponent<Rigidbody>())
            body->AddForce(r * 8.0f * Random::insideUnitSphere(), ForceMode::Impulse);
        Destroy(&piece->gameObject(), Random::Range(0.5f, 1.5f));
    }
}

}  // namespace ph
