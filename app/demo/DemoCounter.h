#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Text.h"

namespace ph {

// The demo scene's button target: counts presses, logs each one and shows the count.
class DemoCounter : public Component {
    PH_COMPONENT(DemoCounter)
  public:
    int count = 0;
    std::string message = "Pressed";  // logged and shown as "<message> <count>"
    Ref<Text> label;                  // shows the count when set

    template <class V>
    void fields(V& v) {
        v("count", count);
        v("message", message);
        v("label", label);
    }
    template <class M>
    static void methods(M& m) {
        m("Press", &DemoCounter::Press);
        m("AddMany", &DemoCounter::AddMany);
    }

    void Press();
    void AddMany(int n) { count += n; }
};

}  // namespace ph
