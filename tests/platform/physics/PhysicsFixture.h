#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsWorld.h"

namespace ph::test {

// Layers the game's scenes use.
inline constexpr int kGridFloor = 8;
inline constexpr int kNonWalkable = 9;
inline constexpr int kSortPoint = 10;

// Each test starts with an empty engine and physics world, the game's layers and a clean log.
class PhysicsTest : public ::testing::Test {
  public:
    void SetUp() override {
        Engine::Get().Reset();
        Log::Clear();
        RegisterCoreTypes();
        RegisterPhysicsTypes();
        InstallPhysics();
        Layers::ResetToDefaults();
        Layers::Define(kGridFloor, "GridFloor");
        Layers::Define(kNonWalkable, "NonWalkable");
        Layers::Define(kSortPoint, "SortPoint");
    }
    void TearDown() override {
        Engine::Get().Reset();
        Layers::ResetToDefaults();
    }

    // Scene helpers, usable from small scene structs in the tests.
    // Frames of one physics step each (0.02 s).
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Get().Frame(0.02);
    }
    static PhysicsWorld& World() { return PhysicsWorld::Get(); }

    static GameObject* Box(const std::string& name, Vector3 position, int layer = 0,
                           bool trigger = false, Vector3 size = Vector3(1)) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform().localPosition = position;
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = trigger;
        box->size = size;
        return go;
    }
    static GameObject* Ball(const std::string& name, Vector3 position, float radius = 0.5f,
                            bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform().localPosition = position;
        auto* s = go->AddComponent<SphereCollider>();
        s->radius = radius;
        s->isTrigger = trigger;
        return go;
    }
    static size_t ErrorCount() {
        size_t n = 0;
        for (const auto& l : Log::Lines())
            if (l.level == Log::Level::Error) ++n;
        return n;
    }
};

}  // namespace ph::test
