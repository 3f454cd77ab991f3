#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Core.h"

namespace ph::test {

// Each test starts with an empty engine, a clean log and 1/60 s frames.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Get().Reset();
        Log::Clear();
        RegisterCoreTypes();
    }
    void TearDown() override { Engine::Get().Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Get().Frame(1.0 / 60.0);
    }
};

// A shared list of what happened, in order.
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

}  // namespace ph::test
