#pragma once
#include <vector>

#include "platform/core/Core.h"

namespace ph {

class Renderer;

// The colour mark that tells a player which key opens which cage: a key and the cage it claims
// show the same colour, taken from `colors` by the pair's place in its session. A key that
// found no cage keeps its authored (neutral) look.
class PairTag : public Component {
    PH_COMPONENT(PairTag)
  public:
    std::vector<Ref<Renderer>> tagRenderers;  // the parts that wear the pair's colour
    std::vector<Color> colors;                // one colour per pair of a session, in order
    int pairIndex = -1;                       // the pair shown; -1 before a key claimed a cage

    template <class V>
    void fields(V& v) {
        v("tagRenderers", tagRenderers);
        v("colors", colors);
        v("pairIndex", pairIndex);
    }
    template <class M>
    static void methods(M& m) {
        m("SetPair", &PairTag::SetPair);
    }

    // Shows pair `index` (colours repeat past the end of the list) on this renderer's own copies.
    void SetPair(int index);
};

}  // namespace ph
