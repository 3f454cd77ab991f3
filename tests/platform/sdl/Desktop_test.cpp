// The desktop's key bindings: the game's keys by name, never the desktop's own.
#include <gtest/gtest.h>

#include "platform/sdl/Desktop.h"

namespace ph {
namespace {

TEST(DesktopKeys, TheGameBindsKeysByNameButNotTheDesktopsOwn) {
    EXPECT_TRUE(Desktop::BindKey("Z", [] {}));
    EXPECT_TRUE(Desktop::BindKey("F9", [] {}));
    EXPECT_FALSE(Desktop::BindKey("NoSuchKey", [] {}));
    EXPECT_FALSE(Desktop::BindKey("F12", [] {}));
    EXPECT_FALSE(Desktop::BindKey("Escape", [] {}));
    Desktop::ClearKeyBindings();
}

}  // namespace
}  // namespace ph
