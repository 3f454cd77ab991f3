#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace ph {

// The demo scene's button target: counts presses and logs each one.
class DemoCounter : public Component {
    PH_COMPONENT(DemoCounter)
  public:
    int count = 0;
    std::string message = "Pressed";  // logged as "<message> <count>"

    template <class V>
    void fields(V& v) {
        v("count", count);
        v("message", message);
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
