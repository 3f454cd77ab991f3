/*
 * Checks how DefaultDataDirectory picks its folder: an absolute XDG_DATA_HOME first, then
 * .local/share under HOME, and an empty string when neither is set. EnvVar sets both variables for
 * each case and restores them when the loop body ends.
 */
#include "platform/prefs/DataDirectory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

namespace ph {
namespace {

// Sets or unsets an environment variable for one scope.
class EnvVar {
  public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Not copied, so the name must outlive this object; the string literals used here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirectory, FollowsTheBaseDirectoryConvention) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/data", "/home/p", "/data/pairhop"},
        {nullptr, "/home/p", "/home/p/.local/share/pairhop"},
        {"", "/home/p", "/home/p/.local/share/pairhop"},
        {"relative/dir", "/home/p", "/home/p/.local/share/pairhop"},  // must be ignored
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(DefaultDataDirectory(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
}  // namespace ph
