#pragma once
#include <vector>

#include "platform/core/Layers.h"
#include "platform/gl/SceneSnapshot.h"

namespace ph {

// A soft dark patch lying on the top face of whatever stands under a casting body.
struct ShadowBlob {
    Vector3 center;   // on the receiving face
    Vector2 radii;    // along x and z
    float strength;   // darkness at the middle, 0..1
    Vector2 clipMin;  // the receiving face's x-z extent: the blob never hangs over its edge
    Vector2 clipMax;
};

// The blobs of the bodies a camera sees: each casting body throws one onto the highest body top at
// or just below its bottom that lies under its centre; bodies that overlap on the same ground at
// about the same height (the parts of one figure) throw one together. The blob is a little wider
// than the body, grows and fades as the body rises (a jump), and is gone once the body is 1.5
// units up. A body with nothing below it (flying off the board) throws none.
std::vector<ShadowBlob> FindShadowBlobs(const std::vector<ShadowBody>& bodies, LayerMask mask);

}  // namespace ph
