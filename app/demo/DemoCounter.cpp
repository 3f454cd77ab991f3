/*
 * A press builds one line, such as "Pressed 1", for both log and label.
 */
#include "app/demo/DemoCounter.h"

#include "platform/core/Log.h"

namespace ph {

PH_DEFINE_COMPONENT(DemoCounter)

void DemoCounter::Press() {
    ++count;
    std::string line = message + " " + std::to_string(count);
    Log::Info(line);
    if (Text* t = label.get()) t->text = line;
}

}  // namespace ph
