#pragma once
// A small fixture for UI tests: a clean engine with the UI installed, a portrait screen at the
// reference resolution, and builders for canvases, graphics and touches.
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace ph::test {

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Get().Reset();
        RegisterCoreTypes();
        RegisterUiTypes();
        InstallUi();
        Screen::SetSize(1080, 1920);
        Screen::SetSafeInsets({});
        Log::Clear();
    }
    void TearDown() override {
        Engine::Get().Reset();
        Screen::SetSize(1080, 1920);
        Screen::SetSafeInsets({});
    }

    static void Frame() { Engine::Get().Frame(1.0 / 60); }

    GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return go;
    }

    // A UI element under `parent` anchored at the parent's lower-left corner: its rectangle in
    // the parent is (x, y, w, h) in canvas units.
    template <class T = RectTransform>
    T* MakeAt(const std::string& name, GameObject* parent, Rect r) {
        GameObject* go = GameObject::Create(name, &parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = Vector2(0, 0);
        rt->anchoredPosition = r.min();
        rt->sizeDelta = r.size();
        if constexpr (std::is_same_v<T, RectTransform>)
            return rt;
        else
            return go->AddComponent<T>();
    }

    EventSystem* MakeEventSystem() {
        return GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // One frame each, as a finger would: down, moves, up.
    static void Down(Vector2 p) {
        InputFeed::PointerDown(0, p);
        Frame();
    }
    static void Move(Vector2 p) {
        InputFeed::PointerMove(0, p);
        Frame();
    }
    static void Up(Vector2 p) {
        InputFeed::PointerUp(0, p);
        Frame();
    }
    static void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }
};

// Names of the hit objects, topmost first.
inline std::vector<std::string> HitNames(Vector2 p) {
    std::vector<std::string> names;
    for (const RaycastResult& r : RaycastUi(p))
        names.push_back(r.gameObject ? r.gameObject->name : "<dead>");
    return names;
}

inline void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

}  // namespace ph::test
