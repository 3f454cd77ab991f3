#pragma once
#include <string>

#include "platform/core/Core.h"

namespace ph {

class Image;

// The lives test panel's result picture: a tick or a cross that shows at full strength and fades
// out after each consume.
class DemoResultDisplayController : public Component {
    PH_COMPONENT(DemoResultDisplayController)
  public:
    // The picture shown when a consume succeeded.
    std::string SuccessSprite;
    // The picture shown when a consume was refused.
    std::string FailSprite;
    // How fast the picture fades, in alpha per second.
    float FadeOutSpeed = 1;
    // The picture on this object; found before the first frame.
    Ref<Image> img;

    template <class V>
    void fields(V& v) {
        v("SuccessSprite", SuccessSprite);
        v("FailSprite", FailSprite);
        v("FadeOutSpeed", FadeOutSpeed);
        v("img", img);
    }
    template <class M>
    static void methods(M& m) {
        m("Show", &DemoResultDisplayController::Show);
    }

    void Start() override;

    // Shows the success or the failure picture and fades it out.
    void Show(bool result);
    // The fade: alpha from 1 down to 0 at `FadeOutSpeed` per second.
    Routine fadeOut();
};

}  // namespace ph
