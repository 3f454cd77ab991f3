#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Core.h"
#include "platform/visual/Render.h"

namespace ph::test {

// Resolves asset names from the asset store, objects and templates not at all.
class AssetContext : public LoadContext {
  public:
    GameObject* ResolveObject(const std::string& path) override { return GameObject::Find(path); }
    GameObject* ResolveTemplate(const std::string&) override { return nullptr; }
    std::shared_ptr<Asset> ResolveAsset(const char* kind, const std::string& name) override {
        return Assets::Find(kind, name);
    }
};

// Each test starts with an empty engine, no assets, a clean log, the render types registered
// and the default screen size.
class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Get().Reset();
        Assets::Clear();
        Log::Clear();
        RegisterCoreTypes();
        RegisterRenderTypes();
        Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        Engine::Get().Reset();
        Assets::Clear();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Get().Frame(1.0 / 60.0);
    }
    // Loads one asset through its kind's loader and stores it; null on errors (kept in ctx).
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name, const Json& definition) {
        const Assets::Loader* loader = Assets::LoaderFor(T::kAssetKind);
        if (!loader) return nullptr;
        auto asset = std::dynamic_pointer_cast<T>((*loader)(name, definition, ctx));
        if (asset) Assets::Add(T::kAssetKind, asset);
        return asset;
    }
    bool LoggedError(const std::string& part) const {
        for (const auto& line : Log::Lines())
            if (line.level == Log::Level::Error && line.text.find(part) != std::string::npos)
                return true;
        return false;
    }
    AssetContext ctx;
};

inline void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace ph::test
