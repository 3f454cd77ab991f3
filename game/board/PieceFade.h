#pragma once
#include "platform/core/Core.h"

namespace ph {

// A piece flung from a broken stone, box or cage: it tumbles (a spin about a random axis, given
// to its rigid body when it has one) and shrinks away to nothing over `fadeTime`, so pieces
// vanish as they fly instead of popping out of sight when they are destroyed.
class PieceFade : public Component {
    PH_COMPONENT(PieceFade)
  public:
    float spin = 360;      // degrees per second of tumble
    float fadeTime = 1.5;  // seconds from full size to nothing

    template <class V>
    void fields(V& v) {
        v("spin", spin);
        v("fadeTime", fadeTime);
    }

    void Start() override;
    void Update() override;

  private:
    Vector3 axis_{0, 1, 0};
    Vector3 startScale_{1, 1, 1};
    float age_ = 0;
    bool bodySpins_ = false;
};

}  // namespace ph
