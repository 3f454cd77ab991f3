/*
 * Checks which graphics a point on the screen hits and in what order, topmost first. Each test
 * lays out overlapping elements and compares the full list of names, so an extra, missing or
 * misplaced hit fails. Order comes from the canvas's sorting order and then the hierarchy;
 * visibility, raycast flags and canvas groups decide what is in the list at all.
 */
#include "tests/platform/ui/UiTestKit.h"

namespace ph::test {
namespace {

using UiRaycastTest = UiTest;
using V = std::vector<std::string>;

TEST_F(UiRaycastTest, HigherSortingOrderIsHitFirstThenLaterInHierarchy) {
    // The popup canvas is made first, so creation order alone would put it below.
    GameObject* popup = MakeCanvas("Popup", 5);
    GameObject* hud = MakeCanvas("Hud", 0);
    MakeAt<Image>("Dialog", popup, {200, 200, 600, 600});
    MakeAt<Image>("Background", hud, {0, 0, 1080, 1920});
    auto* panel = MakeAt<Image>("Panel", hud, {100, 100, 500, 500});
    MakeAt<Image>("PanelIcon", &panel->gameObject(), {50, 50, 100, 100});  // child over parent
    MakeAt<Image>("Overlap", hud, {300, 300, 500, 500});  // later sibling over earlier

    // PanelIcon covers 150..250 on both axes, so it is missing here and present at (175, 175),
    // where Dialog, starting at 200, is not.
    EXPECT_EQ(HitNames({400, 400}), (V{"Dialog", "Overlap", "Panel", "Background"}));
    EXPECT_EQ(HitNames({175, 175}), (V{"PanelIcon", "Panel", "Background"}));
    EXPECT_EQ(HitNames({1000, 1800}), (V{"Background"}));
    EXPECT_EQ(HitNames({-1, 5}), V{});

    auto hits = RaycastUi({400, 400});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].sortingOrder, 5);
    EXPECT_EQ(hits[1].sortingOrder, 0);
    // Both belong to the HUD, where the sorting order is equal and the greater depth marks what
    // lies on top.
    EXPECT_GT(hits[1].depth, hits[2].depth);
    EXPECT_EQ(hits[1].graphic.get(), GameObject::Find("Overlap")->GetComponent<Graphic>());

    // Raising the HUD above the popup swaps them.
    hud->GetComponent<Canvas>()->sortingOrder = 9;
    // The HUD's elements move ahead of Dialog as a block and keep their order among themselves.
    EXPECT_EQ(HitNames({400, 400}), (V{"Overlap", "Panel", "Background", "Dialog"}));
}

TEST_F(UiRaycastTest, OnlyActiveEnabledTargetsCatchTouches) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeAt<Image>("Back", canvas, {0, 0, 1080, 1920});
    auto* glow = MakeAt<Image>("Glow", canvas, {0, 0, 500, 500});
    MakeAt<Text>("Label", canvas, {0, 0, 500, 500});
    auto* hidden = MakeAt<Image>("Hidden", canvas, {0, 0, 500, 500});
    auto* off = MakeAt<Image>("Off", canvas, {0, 0, 500, 500});
    auto* panel = MakeAt<RawImage>("Panel", canvas, {0, 0, 500, 500});
    MakeAt<Image>("InPanel", &panel->gameObject(), {0, 0, 500, 500});
    auto* popping = MakeAt<Image>("Popping", canvas, {0, 0, 500, 500});

    glow->raycastTarget = false;
    hidden->gameObject().SetActive(false);
    off->enabled = false;
    // Scaled to zero, it covers no area and cannot contain the point, although it is active,
    // enabled and last in the hierarchy.
    popping->transform().localScale = Vector3(0);  // a pop-in at its first frame
    EXPECT_EQ(HitNames({100, 100}), (V{"InPanel", "Panel", "Label", "Back"}));

    panel->gameObject().SetActive(false);  // an inactive parent hides its children too
    EXPECT_EQ(HitNames({100, 100}), (V{"Label", "Back"}));

    canvas->GetComponent<Canvas>()->enabled = false;
    EXPECT_EQ(HitNames({100, 100}), V{});
}

TEST_F(UiRaycastTest, CanvasGroupCanLetTouchesThrough) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeAt<Image>("Back", canvas, {0, 0, 1080, 1920});
    auto* panel = MakeAt<Image>("FadingPanel", canvas, {0, 0, 500, 500});
    MakeAt<Image>("Icon", &panel->gameObject(), {0, 0, 100, 100});
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();

    group->alpha = 0.25f;  // faded, still solid
    EXPECT_EQ(HitNames({50, 50}), (V{"Icon", "FadingPanel", "Back"}));
    // The group's alpha reaches the icon through its parent and shows up in the colour it is drawn
    // with.
    EXPECT_FLOAT_EQ(GameObject::Find("Icon")->GetComponent<Image>()->drawColor().a, 0.25f);

    // The group takes its own object out of the hits as well as the child, leaving only what is
    // behind the panel.
    group->blocksRaycasts = false;
    EXPECT_EQ(HitNames({50, 50}), (V{"Back"}));
    // Switching the group off cancels its effect even though blocksRaycasts is still false.
    group->enabled = false;
    EXPECT_EQ(HitNames({50, 50}), (V{"Icon", "FadingPanel", "Back"}));
}

TEST_F(UiRaycastTest, GraphicsOutsideACanvasAreNeverHit) {
    GameObject* loose = GameObject::Create("Loose");
    auto* rt = loose->AddComponent<RectTransform>();
    // Large enough to cover the tested point many times over, so the missing canvas is the only
    // reason for the empty result.
    rt->sizeDelta = Vector2(5000, 5000);
    loose->AddComponent<Image>();
    EXPECT_EQ(HitNames({0, 0}), V{});
}

}  // namespace
}  // namespace ph::test
