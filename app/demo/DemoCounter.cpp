#include "app/demo/DemoCounter.h"

#include "platform/core/Log.h"

namespace ph {

PH_DEFINE_COMPONENT(DemoCounter)

void DemoCounter::Press() {
    ++count;
    Log::Info(message + " " + std::to_string(count));
}

}  // namespace ph
